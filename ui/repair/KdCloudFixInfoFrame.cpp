/*
 * Shows one repair record's date, repair ID, status, handler and problem; F7 goes back. The record
 * must be given through SetRecord before InitWindow runs, because InitWindow copies it into the
 * controls only once.
 */
#include "ui/repair/KdCloudFixInfoFrame.h"

#include "toolkit/CControlUI.h"
#include "ui/repair/KdCloudFixInfoFrameSkin.h"

using namespace DuiLib;

KdCloudFixInfoFrame::KdCloudFixInfoFrame()
    : KdFrameBase("fixinfo", SkinVariants::All)
{
}

void KdCloudFixInfoFrame::InitWindow()
{
    using namespace RepairDetails;
    using C = ControlBinding<KdCloudFixInfoFrame>;
    static constexpr C kControls[] = {
        C(TextDate).Into<&KdCloudFixInfoFrame::m_date>(),
        C(TextRepNo).Into<&KdCloudFixInfoFrame::m_repairId>(),
        C(TextState).Into<&KdCloudFixInfoFrame::m_state>(),
        C(TextHandler).Into<&KdCloudFixInfoFrame::m_handler>(),
        C(TextProblem).Into<&KdCloudFixInfoFrame::m_problem>(),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // Each control is paired with the record field it shows, so a control the skin lacks is
    // skipped.
    const std::pair<CControlUI*, const std::string*> shown[] = {
        {m_date, &m_record.date},
        {m_repairId, &m_record.repairId},
        {m_state, &m_record.status},
        {m_handler, &m_record.handler},
        {m_problem, &m_record.problem},
    };
    for (const auto& [control, text] : shown) {
        if (control != nullptr) {
            control->SetText(*text);
        }
    }
}
