/*
 * Shows the device number, the verification code and its QR picture for binding, and counts down
 * the code's life. InitWindow binds the controls and runs Refresh at once. Refresh asks the
 * adapter for values, writes the QR bitmap and restarts a one-second timer; each tick runs Tick
 * until the count reaches zero. The countdown and the refresh gate are process-wide statics, so a
 * reopened dialog shares them with earlier ones.
 */
#include "ui/binding/KdCloudBindFrame.h"

#include "link/AdapterClient.h"
#include "platform/Clock.h"
#include "platform/DriveMap.h"
#include "platform/QrFolder.h"
#include "qrencode/QrImage.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/binding/BindQrText.h"
#include "ui/binding/BindText.h"
#include "ui/binding/KdCloudBindFrameSkin.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/ClickGuard.h"

using namespace DuiLib;

KdCloudBindFrame::KdCloudBindFrame()
    : KdFrameBase("bind", SkinVariants::All)
{
}

int& KdCloudBindFrame::Countdown()
{
    // Created on the first call, this value outlives each dialog.
    static int secondsLeft = 0;
    return secondsLeft;
}

ClickGuard& KdCloudBindFrame::RefreshGate()
{
    static ClickGuard gate;
    return gate;
}

void KdCloudBindFrame::InitWindow()
{
    using namespace BindQrDialog;
    using C = ControlBinding<KdCloudBindFrame>;
    static constexpr C kControls[] = {
        C(LabFirst).Into<&KdCloudBindFrame::m_first>(),
        C(LabSecond).Into<&KdCloudBindFrame::m_second>(),
        C(TextDeviceNo).Into<&KdCloudBindFrame::m_deviceNo>(),
        C(TextCode).Into<&KdCloudBindFrame::m_code>(),
        C(LabTime).Into<&KdCloudBindFrame::m_time>(),
        C(ImgQrCode).Into<&KdCloudBindFrame::m_image>(),
        C(BtnRefresh).Key(VK_F1).OnClick(&KdCloudBindFrame::OnRefresh),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    for (CLabelUI* label : {m_first, m_second}) {
        if (label != nullptr) {
            label->SetMultiLine(true);
        }
    }
    if (m_time != nullptr && m_settings->IsEnglish()) {
        m_time->SetMultiLine(true);
    }
    Refresh();
}

void KdCloudBindFrame::OnRefresh()
{
    // Presses that the gate rejects are dropped.
    if (RefreshGate().Pass()) {
        Refresh();
    }
}

void KdCloudBindFrame::Refresh()
{
    if (!m_client->CLIENT_REQ_READ()) {
        ShowFailure();
        return;
    }
    const std::string deviceNo = m_client->uuid();
    const std::string code = m_client->verificationCode();
    // The code becomes part of the bitmap's file name, so a code that fails IsUsableBindCode is
    // never used.
    if (deviceNo.empty() || !IsUsableBindCode(code)) {
        ShowFailure();
        return;
    }
    if (m_image != nullptr) {
        // Removes the failure text and padding that ShowFailure may have left.
        m_image->SetText("");
        m_image->SetTextPadding({60, 15, 0, 0});
    }
    SetText(m_deviceNo, deviceNo);
    SetText(m_code, code);
    const IClock& clock = Clock();
    const std::string text = BindQrText(deviceNo, code, clock.Now(), clock.TimeZoneBiasMinutes());
    const std::string path = BindQrPath(code);
    EnsureQrFolder();
    const int modulePixels = kQrModulePixels;
    // CreateQRImage takes the module size by address, hence the local copy. If it fails, the
    // previous picture and countdown stay.
    if (!CreateQRImage(text.c_str(), &modulePixels, path.c_str())) {
        return;
    }
    if (m_image != nullptr) {
        m_image->SetBkImage(MapDrivePath(path));
    }
    // Killing the timer first restarts it, so the first tick comes a full second after the new
    // code, counting from 1800.
    KillTimer(m_hWnd, kCountdownTimer);
    SetTimer(m_hWnd, kCountdownTimer, kTickMs);
    Countdown() = kCodeLifeSeconds;
}

void KdCloudBindFrame::ShowFailure()
{
    // The ticking stops, but the shared count keeps its value.
    KillTimer(m_hWnd, kCountdownTimer);
    if (m_image != nullptr) {
        m_image->SetBkImage("");
        m_image->SetTextColor(kFailureColour);
        m_image->SetTextPadding({20, 70, 0, 0});
        m_image->SetMultiLine(true);
        m_image->SetText(m_settings->Text(TextRow::QrCodeFailed));
    }
    SetText(m_deviceNo, "");
    SetText(m_code, "");
    SetText(m_time, "");
}

LRESULT KdCloudBindFrame::OnTimer(UINT id, BOOL& bHandled)
{
    // Other timer ids go to the base class.
    if (id != kCountdownTimer) {
        return KdFrameBase::OnTimer(id, bHandled);
    }
    Tick();
    bHandled = TRUE;
    return 0;
}

void KdCloudBindFrame::Tick()
{
    int& secondsLeft = Countdown();
    const bool english = m_settings->IsEnglish();
    // The first tick after a refresh takes 1800 to 1799 and shows "29 min 59 sec". The tick that
    // reaches 0 shows the expired text at once. Since the timer keeps running, each later tick
    // rewrites that text.
    if (secondsLeft > 0) {
        --secondsLeft;
        SetText(m_time, BindCountdownText(secondsLeft, english));
    }
    if (secondsLeft == 0) {
        if (m_image != nullptr) {
            m_image->SetBkImage("");
        }
        SetText(m_time, BindTextOf(BindText::CodeExpired, english));
        SetText(m_code, "");
    }
}

void KdCloudBindFrame::SetText(CControlUI* control, const std::string& text)
{
    // Controls the skin lacks stay null and are skipped.
    if (control != nullptr) {
        control->SetText(text);
    }
}
