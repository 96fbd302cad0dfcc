#pragma once

#include "ui/framework/KdFrameBase.h"

#include <string>

namespace DuiLib {
class CLabelUI;
}

// The repair report by QR code: when it opens, the window gathers the device
// ID, the device and contact data of the local device file and the current
// alarms into one JSON text, writes its QR code to "deviceinf.bmp" in the
// adapter's data folder and shows it, for a phone to scan. Opening it again
// makes the code anew.
class KdOnlineFixPostByCodeFrame final : public KdFrameBase {
public:
    // The QR bitmap, a drive path (overwritten at every opening).
    static constexpr const char* kImagePath = "C:\\ProgramData\\KdCloudAdapter\\deviceinf.bmp";
    // The module size of the QR bitmap, in pixels.
    static constexpr int kModuleSize = 6;

    KdOnlineFixPostByCodeFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdOnlineFixPostByCodeFrame"; }
    void InitWindow() override;

    // Whether this opening made a code, and the text it holds (empty before
    // a payload was built).
    bool Generated() const { return m_generated; }
    const std::string& Payload() const { return m_payload; }

private:
    // Builds the payload and writes the bitmap. Returns whether both worked.
    bool Generate();
    void ShowCode();
    // The image area says why there is no code; nothing of an earlier
    // opening stays in it.
    void ShowFailure();

    bool m_generated = false;
    std::string m_payload;
    DuiLib::CLabelUI* m_image = nullptr;
};
