#include "ui/settings/KdCloudSystemFrame.h"

#include "toolkit/CButtonUI.h"
#include "ui/framework/SkinTable.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdCloudSystemFrame::KdCloudSystemFrame()
    : KdFrameBase("systemset", SkinVariants::PanelOnly)
{
}

DialogGeometry KdCloudSystemFrame::EntryGeometry(const std::string& model)
{
    if (model == "PX10") {
        return {0, 0, 792, 523};
    }
    if (model == "PX20") {
        return {0, 0, 1024, 673};
    }
    return {0, 0, 794, 528};
}

void KdCloudSystemFrame::InitWindow()
{
    using namespace SystemMenu;
    m_entries = {
        {BtnLang, VK_F1, [this] { Open(m_language, "DataManageFrame"); }},
        {BtnIp, VK_F2, [this] { Open(m_address, "FabrioFrame"); }},
        {BtnData, VK_F3, [this] { Open(m_period, "dataSampleFrame"); }},
        {BtnAnalyse, VK_F4, [this] { Open(m_analysis, "setAnalyseFrame"); }},
        {BtnVersion, VK_F5, [this] { Open(m_lock, "KdCloudSetLockFrame"); }},
        {BtnBack, VK_F7, [this] { Close(1); }},
    };
    for (const Entry& entry : m_entries) {
        m_softKeys.Bind(entry.key, Find<CButtonUI>(entry.button), entry.action);
    }
}

void KdCloudSystemFrame::Notify(TNotifyUI& msg)
{
    if (msg.sType != "click" || msg.pSender == nullptr) {
        return;
    }
    const std::string name = msg.pSender->GetName();
    for (const Entry& entry : m_entries) {
        if (name == entry.button) {
            entry.action();
            return;
        }
    }
}

template<typename Dialog> void KdCloudSystemFrame::Open(DialogSlot<Dialog>& slot, const char* windowName)
{
    slot.Run(m_hWnd, windowName, EntryGeometry(m_settings->Model()), m_settings->IsNormal());
}
