#include "ui/settings/ChoiceFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/COptionUI.h"
#include "ui/framework/SkinTable.h"

using namespace DuiLib;

ChoiceFrame::ChoiceFrame(std::string page, const char* firstOption, const char* secondOption)
    : KdFrameBase(std::move(page), SkinVariants::PanelOnly)
    , m_firstName(firstOption)
    , m_secondName(secondOption)
{
}

void ChoiceFrame::InitWindow()
{
    m_first = Find<COptionUI>(m_firstName);
    m_second = Find<COptionUI>(m_secondName);
    m_tip = Find<CLabelUI>(ChoiceDialog::LabelTip);
    BindKey(VK_F1, ChoiceDialog::BtnUp, [this] { Select(true); });
    BindKey(VK_F2, ChoiceDialog::BtnDown, [this] { Select(false); });
    BindKey(VK_F5, ChoiceDialog::BtnOk, [this] { OnOk(); });
    BindBackKey(Find<CButtonUI>(ChoiceDialog::BtnCancel));
    Select(FirstSelectedAtStart());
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
