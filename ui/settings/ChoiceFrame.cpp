/*
 * Binds the two option controls whose names the derived dialog passes in, plus the tip label and
 * four keyed buttons, then selects the option the derived class asks for at start. The up and down
 * buttons select an option, OK hands the selection to the derived Store, and cancel goes back.
 */
#include "ui/settings/ChoiceFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/COptionUI.h"
#include "ui/settings/ChoiceFrameSkin.h"

using namespace DuiLib;

ChoiceFrame::ChoiceFrame(std::string page, const char* firstOption, const char* secondOption)
    : KdFrameBase(std::move(page), SkinVariants::PanelOnly)
    , m_firstName(firstOption)
    , m_secondName(secondOption)
{
}

void ChoiceFrame::InitWindow()
{
    using namespace ChoiceDialog;
    using C = ControlBinding<ChoiceFrame>;
    // The option names come from the constructor, so this table is built on each call rather than
    // kept static like the fixed-name tables of the other dialogs.
    const C controls[] = {
        C(m_firstName).Into<&ChoiceFrame::m_first>(),
        C(m_secondName).Into<&ChoiceFrame::m_second>(),
        C(LabelTip).Into<&ChoiceFrame::m_tip>(),
        C(BtnUp).Key(VK_F1).OnClick(&ChoiceFrame::SelectFirst),
        C(BtnDown).Key(VK_F2).OnClick(&ChoiceFrame::SelectSecond),
        C(BtnOk).Key(VK_F5).OnClick(&ChoiceFrame::OnOk),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(controls);
    // This runs after binding so the option pointers are set. An option the skin lacks stays null
    // and is not selected.
    Select(FirstSelectedAtStart());
}

void ChoiceFrame::SelectFirst()
{
    Select(true);
}

void ChoiceFrame::SelectSecond()
{
    Select(false);
}

void ChoiceFrame::Select(bool first)
{
    // The options share a group, so selecting one clears the other.
    if (COptionUI* option = first ? m_first : m_second) {
        option->Selected(true);
    }
}

void ChoiceFrame::OnOk()
{
    // A skin without the second option still stores a definite choice.
    Store(m_second == nullptr || !m_second->IsSelected());
}
