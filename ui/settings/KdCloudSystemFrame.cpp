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
    BindKey(VK_F1, BtnLang, [this] { Open(m_language, "DataManageFrame"); });
    BindKey(VK_F2, BtnIp, [this] { Open(m_address, "FabrioFrame"); });
    BindKey(VK_F3, BtnData, [this] { Open(m_period, "dataSampleFrame"); });
    BindKey(VK_F4, BtnAnalyse, [this] { Open(m_analysis, "setAnalyseFrame"); });
    BindKey(VK_F5, BtnVersion, [this] { Open(m_lock, "KdCloudSetLockFrame"); });
    BindBackKey(Find<CControlUI>(BtnBack));
}

template<typename Dialog> void KdCloudSystemFrame::Open(DialogSlot<Dialog>& slot, const char* windowName)
{
    slot.Run(m_hWnd, windowName, EntryGeometry(m_settings->Model()), m_settings->IsNormal());
}
