/*
 * Binds six keyed buttons: five open a dialog through its DialogSlot, and one goes back. Every
 * opening goes through Open, which runs the slot over this window with the current model's
 * geometry and the settings' normal flag. The slots stay members, so the open dialog can be looked
 * at from outside.
 */
#include "ui/settings/KdCloudSystemFrame.h"

#include "toolkit/CButtonUI.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/KdCloudSystemFrameSkin.h"

using namespace DuiLib;

KdCloudSystemFrame::KdCloudSystemFrame()
    : KdFrameBase("systemset", SkinVariants::PanelOnly)
{
}

DialogGeometry KdCloudSystemFrame::EntryGeometry(const std::string& model)
{
    // Every entry uses the same entry geometry from the model's profile.
    return ModelProfile::For(model).dialogs.entry;
}

void KdCloudSystemFrame::InitWindow()
{
    using namespace SystemMenu;
    using C = ControlBinding<KdCloudSystemFrame>;
    static constexpr C kControls[] = {
        C(BtnLang).Key(VK_F1).OnClick(&KdCloudSystemFrame::OpenLanguage),
        C(BtnIp).Key(VK_F2).OnClick(&KdCloudSystemFrame::OpenAddress),
        C(BtnData).Key(VK_F3).OnClick(&KdCloudSystemFrame::OpenPeriod),
        C(BtnAnalyse).Key(VK_F4).OnClick(&KdCloudSystemFrame::OpenAnalysis),
        C(BtnVersion).Key(VK_F5).OnClick(&KdCloudSystemFrame::OpenLock),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
}

void KdCloudSystemFrame::OpenLanguage()
{
    Open(m_language, "DataManageFrame");
}

void KdCloudSystemFrame::OpenAddress()
{
    Open(m_address, "FabrioFrame");
}

void KdCloudSystemFrame::OpenPeriod()
{
    Open(m_period, "dataSampleFrame");
}

void KdCloudSystemFrame::OpenAnalysis()
{
    Open(m_analysis, "setAnalyseFrame");
}

void KdCloudSystemFrame::OpenLock()
{
    Open(m_lock, "KdCloudSetLockFrame");
}

template<typename Dialog> void KdCloudSystemFrame::Open(DialogSlot<Dialog>& slot, const char* windowName)
{
    // The geometry is looked up at each opening from the model the settings hold at that moment.
    slot.Run(m_hWnd, windowName, EntryGeometry(m_settings->Model()), m_settings->IsNormal());
}
