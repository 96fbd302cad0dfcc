/*
 * Shows the repair ID given at construction in Text_Rid when the skin holds that label; F7 goes
 * back.
 */
#include "ui/repair/KdLocalPostResFrame.h"

#include "toolkit/CControlUI.h"
#include "ui/repair/KdLocalPostResFrameSkin.h"

using namespace DuiLib;

KdLocalPostResFrame::KdLocalPostResFrame(std::string repairId)
    : KdFrameBase("postid", SkinVariants::All)
    , m_repairId(std::move(repairId))
{
}

void KdLocalPostResFrame::InitWindow()
{
    using namespace RepairResult;
    using C = ControlBinding<KdLocalPostResFrame>;
    static constexpr C kControls[] = {
        C(TextRid).Into<&KdLocalPostResFrame::m_rid>(),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    if (m_rid != nullptr) {
        m_rid->SetText(m_repairId);
    }
}
