#pragma once

#include "ui/account/DataSwitchActions.h"
#include "ui/framework/KdFrameBase.h"

namespace DuiLib {
class CButtonUI;
class CLabelUI;
} // namespace DuiLib

// The data management dialog of the panel models: the state of the MTConnect
// and OPC UA servers and of the local backup, read on opening and every
// second, and their switches (F2, F3, F4, behind DataSwitchGate); F7 returns.
class KdCloudDataManageFrame final : public KdFrameBase {
public:
    static constexpr DuiLib::UINT kRefreshTimer = 1;
    static constexpr DuiLib::UINT kRefreshMs = 1000;

    KdCloudDataManageFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudDataManageFrame"; }
    void InitWindow() override;

protected:
    DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled) override;

private:
    void ReadStatus();
    void ShowServers();
    void ShowBackup();
    // Runs a switch when its button is enabled and the gate lets the press pass.
    void OnMtc();
    void OnOpcUa();
    void OnBackup();
    void Press(DuiLib::CButtonUI* button, void (KdCloudDataManageFrame::*action)());
    void SwitchMtc();
    void SwitchOpcUa();
    void SwitchBackup();
    void ShowBackupTip(int row, DuiLib::DWORD colour);

    void SetText(DuiLib::CControlUI* control, int row);
    void SetText(DuiLib::CControlUI* control, const std::string& text);
    static void SetTextColour(DuiLib::CLabelUI* label, DuiLib::DWORD colour);

    DataSwitchActions m_actions;
    bool m_mtcOn = false;
    bool m_opcUaOn = false;
    bool m_backupOn = false;

    DuiLib::CLabelUI* m_textMtc = nullptr;
    DuiLib::CLabelUI* m_mtcStatus = nullptr;
    DuiLib::CLabelUI* m_mtcNumber = nullptr;
    DuiLib::CLabelUI* m_textOpcUa = nullptr;
    DuiLib::CLabelUI* m_textBackup = nullptr;
    DuiLib::CLabelUI* m_labBackup = nullptr;
    DuiLib::CLabelUI* m_tipBackup = nullptr;
    DuiLib::CButtonUI* m_btnMtc = nullptr;
    DuiLib::CButtonUI* m_btnOpcUa = nullptr;
    DuiLib::CButtonUI* m_btnBackup = nullptr;
};
