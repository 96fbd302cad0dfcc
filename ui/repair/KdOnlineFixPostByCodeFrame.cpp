/*
 * Builds the QR code once, when the window opens, and shows either the bitmap or a reason in the
 * same image label. Generate writes the bitmap to a fixed path, and ShowCode loads it back from
 * there as the label's background.
 */
#include "ui/repair/KdOnlineFixPostByCodeFrame.h"

#include "link/AdapterClient.h"
#include "link/DeviceInfo.h"
#include "platform/DriveMap.h"
#include "platform/QrFolder.h"
#include "platform/TextEncoding.h"
#include "qrencode/QrImage.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/AlarmText.h"
#include "ui/repair/KdOnlineFixPostByCodeFrameSkin.h"
#include "ui/repair/RepairPayload.h"

using namespace DuiLib;

namespace {

constexpr DWORD kFailureColour = 0xFFFF2D2D;

} // namespace

KdOnlineFixPostByCodeFrame::KdOnlineFixPostByCodeFrame()
    : KdFrameBase("postcode", SkinVariants::All)
{
}

void KdOnlineFixPostByCodeFrame::InitWindow()
{
    using namespace RepairCode;
    using C = ControlBinding<KdOnlineFixPostByCodeFrame>;
    static constexpr C kControls[] = {
        C(ImgCode).Into<&KdOnlineFixPostByCodeFrame::m_image>(),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    m_generated = Generate();
    if (m_generated) {
        ShowCode();
    } else {
        ShowFailure();
    }
}

bool KdOnlineFixPostByCodeFrame::Generate()
{
    // This runs before any early return, so it happens even when no code is made.
    EnsureQrFolder();
    // The device ID is read only after the adapter answers; with no answer or an empty ID, no
    // payload is built and m_payload is left as it was.
    if (!m_client->CLIENT_REQ_DEVICEINFOLOCAL()) {
        return false;
    }
    const std::string deviceId = m_client->uuid();
    if (deviceId.empty()) {
        return false;
    }
    DeviceInfo record;
    DeviceInfo::Load(record);
    const bool english = m_settings->IsEnglish();
    const bool desktop = m_settings->IsNormal();
    const std::string content = AlarmText::Read(*m_client);
    m_payload = RepairPayload::QrText(
        deviceId, record, RepairPayload::ClassesOf(record, desktop, english), content);
    // CreateQRImage takes the module size by pointer, so it needs a named value rather than the
    // constant itself.
    const int setting = kModuleSize;
    return CreateQRImage(m_payload.c_str(), &setting, kImagePath);
}

void KdOnlineFixPostByCodeFrame::ShowCode()
{
    if (m_image == nullptr) {
        return;
    }
    // The text is cleared first so that a failure message cannot show over the code.
    m_image->SetText("");
    m_image->SetBkImage(MapDrivePath(kImagePath));
}

void KdOnlineFixPostByCodeFrame::ShowFailure()
{
    if (m_image == nullptr) {
        return;
    }
    m_image->SetBkImage("");
    m_image->SetTextColor(kFailureColour);
    m_image->SetMultiLine(true);
    const bool english = m_settings->IsEnglish();
    // The adapter is asked a second time only to choose the message. An answer with an empty
    // device ID also lands on the second text.
    if (!m_client->CLIENT_REQ_DEVICEINFOLOCAL()) {
        m_image->SetText(english ? std::string("Failed to generate QR Code. Please check running status of "
                                               "Corvane and KdCloudAdapter.")
                                 : Utf8ToAnsi("生成二维码失败。请检查Corvane和KdCloudAdapter是否正常运行。"));
        return;
    }
    // The adapter answers, so the code itself could not be made (a payload
    // too long for a QR code, or a bitmap that could not be written).
    m_image->SetText(m_settings->Text(TextRow::RepairQrFailed));
}
