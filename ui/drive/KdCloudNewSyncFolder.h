#pragma once

#include "ui/framework/KdFrameBase.h"

#include <string>

namespace DuiLib {
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// Adds a folder to the cloud drive: the local folder comes only from the
// platform's folder chooser (F1), the cloud name is typed (at most 40
// characters, trimmed when the field loses the focus) and checked before the
// request (F5); F7 cancels. The desktop reports in a message box and closes
// after a successful add; the panels report in "Lab_Warn" and stay.
class KdCloudNewSyncFolder final : public KdFrameBase {
public:
    KdCloudNewSyncFolder();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudNewSyncFolder"; }
    void InitWindow() override;

    // The local folder to start with (the desktop page chooses it before
    // the dialog opens). Call before the window is created.
    void SetPath(std::string path) { m_initialPath = std::move(path); }

protected:
    void Notify(DuiLib::TNotifyUI& msg) override;
    // F5 is this dialog's OK key: it reaches the soft keys from inside the
    // name field too, as F1 and F7 do, so that a name typed on the panel is
    // sent without leaving the field.
    DuiLib::LRESULT MessageHandler(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, bool& bHandled) override;

private:
    void OnChoose();
    void OnOk();
    // Reports an outcome; returns true when a desktop message box was
    // answered with OK.
    bool Report(const std::string& text, bool success);

    std::string m_initialPath;
    DuiLib::CEditUI* m_path = nullptr;
    DuiLib::CEditUI* m_name = nullptr;
    DuiLib::CLabelUI* m_warn = nullptr;
};
