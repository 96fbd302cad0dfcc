/*
 * Runs the remote-support dialog. On opening, it binds its controls, starts listening for the
 * plug-in's pushed updates and asks the adapter once for the current code, password and state.
 * Later updates arrive as window messages and pass through the same ShowSupport as the first
 * answer. The two buttons send requests through the window's adapter client. They report a failure
 * in the problem label, or clear an earlier one, in English or Chinese by the operator's language.
 */
#include "ui/remote/KdCloudOrayFrame.h"

#include "link/AdapterClient.h"
#include "link/KdZmqReceive.h"
#include "platform/RandomCode.h"
#include "platform/TextEncoding.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/UiSettings.h"
#include "ui/remote/KdCloudOrayFrameSkin.h"
#include "ui/remote/SupportNotice.h"
#include "ui/remote/SupportStatus.h"
#include "ui/settings/ClickGuard.h"

using namespace DuiLib;

namespace {

// Problems the dialog reports in its own place (Chinese in UTF-8).
constexpr const char* kNoAnswerEnglish
    = "The remote support service did not answer. Please check that KdCloudAdapter is running.";
// These are UTF-8 literals; ShowProblem converts them before they reach a label.
constexpr const char* kNoAnswerChinese = "远程协助服务无应答，请检查KdCloudAdapter是否正常运行。";
constexpr const char* kNoCodeEnglish = "The remote support service has not given a support code yet.";
constexpr const char* kNoCodeChinese = "远程协助服务尚未提供识别码。";
constexpr const char* kPasswordFailedEnglish
    = "The new password could not be set. Please check that KdCloudAdapter is running.";
constexpr const char* kPasswordFailedChinese = "无法设置新的验证码，请检查KdCloudAdapter是否正常运行。";
constexpr const char* kStopFailedEnglish
    = "The support connection could not be ended. Please check that KdCloudAdapter is running.";
constexpr const char* kStopFailedChinese = "无法断开远程协助连接，请检查KdCloudAdapter是否正常运行。";

// The command that ends the plug-in's support connection.
constexpr const char* kStopCommand = "stop_support_plugin";

} // namespace

// Uses the process-wide receiver; the other constructor lets a caller give its own.
KdCloudOrayFrame::KdCloudOrayFrame()
    : KdCloudOrayFrame(KdZmqReceive::Instance())
{
}

KdCloudOrayFrame::KdCloudOrayFrame(KdZmqReceive& receiver)
    : KdFrameBase("oray", SkinVariants::All)
    , m_receiver(receiver)
{
}

ClickGuard& KdCloudOrayFrame::PasswordGate()
{
    // A function-local static, made on the first call and kept for the rest of the process.
    static ClickGuard gate;
    return gate;
}

void KdCloudOrayFrame::InitWindow()
{
    using namespace OrayDialog;
    using C = ControlBinding<KdCloudOrayFrame>;
    static constexpr C kControls[] = {
        C(BtnRefresh).Key(VK_F1).OnClick(&KdCloudOrayFrame::NewPassword),
        C(BtnDisconnect).Key(VK_F2).OnClick(&KdCloudOrayFrame::EndSupport),
        C(BtnReturn).Key(VK_F7).OnClickBack(),
        C(TextId).Into<&KdCloudOrayFrame::m_code>(),
        C(TextVCode).Into<&KdCloudOrayFrame::m_password>(),
        C(TextStatus).Into<&KdCloudOrayFrame::m_status>(),
        C(LabProblem).Into<&KdCloudOrayFrame::m_problem>(),
    };
    BindControls(kControls);

    // Listening starts before the first request, so pushed updates can later replace what the
    // opening answer shows.
    m_listener.emplace(
        m_receiver, kListenerKey, SupportListener::Kind::SupportCodes, m_hWnd, kSupportUpdateMessage);

    const FastCodeResult codes = m_client->ADAPTERUI_REQ_FASTCODE();
    // A status of -1 with no code means the adapter did not answer, and nothing else is shown.
    if (codes.status == -1 && codes.fastcode.empty()) {
        ShowProblem(kNoAnswerEnglish, kNoAnswerChinese);
        return;
    }
    // An answer without a code still goes on to ShowSupport, which shows its password and state
    // but leaves this problem text in place.
    if (codes.fastcode.empty()) {
        ShowProblem(kNoCodeEnglish, kNoCodeChinese);
    }
    ShowSupport(SupportNotice {{}, codes.fastcode, codes.key, codes.status});
}

LRESULT KdCloudOrayFrame::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == kSupportUpdateMessage) {
        // A message without a readable payload is dropped, and this message never reaches the base
        // class.
        if (const SupportNotice* notice = PayloadOf<SupportNotice>(lParam)) {
            ShowSupport(*notice);
        }
        return 0;
    }
    return KdFrameBase::HandleMessage(uMsg, wParam, lParam);
}

void KdCloudOrayFrame::ShowSupport(const SupportNotice& notice)
{
    if (m_code != nullptr && !notice.fastcode.empty()) {
        // substr(1) drops the first character, so a code of seven characters shows as its last
        // six.
        m_code->SetText(notice.fastcode.substr(1));
    }
    if (m_password != nullptr && !notice.password.empty()) {
        m_password->SetText(notice.password);
    }
    // A notice without a state, or with a state that Row maps to a negative value, keeps the
    // current state text.
    const int row = notice.status ? SupportStatus::Row(*notice.status) : -1;
    if (m_status != nullptr && row >= 0) {
        m_status->SetText(m_settings->Text(row));
    }
    // The arrival of a code clears any earlier problem, such as the no-code text shown on opening.
    if (!notice.fastcode.empty() && m_problem != nullptr) {
        m_problem->SetText("");
    }
}

void KdCloudOrayFrame::NewPassword()
{
    // A press the gate refuses returns before any request is made.
    if (!PasswordGate().Pass()) {
        return;
    }
    // Drawn from the system's random source: a password made from the time
    // could be guessed by anyone who knows the minute it was made.
    if (m_client->ADAPTERUI_REQ_UPDATEFASTCODE(MakeRandomCode()) == -1) {
        ShowProblem(kPasswordFailedEnglish, kPasswordFailedChinese);
        return;
    }
    // Two empty texts clear a problem left by an earlier failed press.
    ShowProblem("", "");
}

void KdCloudOrayFrame::EndSupport()
{
    if (m_client->ADAPTERUI_REQ_STOPREMOTESUPPORT(kStopCommand) == -1) {
        ShowProblem(kStopFailedEnglish, kStopFailedChinese);
        return;
    }
    ShowProblem("", "");
}

void KdCloudOrayFrame::ShowProblem(const char* english, const char* chinese)
{
    if (m_problem != nullptr) {
        // English text goes in as it is; the Chinese UTF-8 literal is first converted to the ANSI
        // code page.
        m_problem->SetText(m_settings->IsEnglish() ? std::string(english) : Utf8ToAnsi(chinese));
    }
}
