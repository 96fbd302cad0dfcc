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
    m_softKeys.Bind(VK_F1, Find<CButtonUI>(ChoiceDialog::BtnUp), [this] { Select(true); });
    m_softKeys.Bind(VK_F2, Find<CButtonUI>(ChoiceDialog::BtnDown), [this] { Select(false); });
    m_softKeys.Bind(VK_F5, Find<CButtonUI>(ChoiceDialog::BtnOk), [this] { OnOk(); });
    BindBackKey(Find<CButtonUI>(ChoiceDialog::BtnCancel));
    Select(FirstSelectedAtStart());
}

void ChoiceFrame::Notify(TNotifyUI& msg)
{
    if (msg.sType != "click" || msg.pSender == nullptr) {
        return;
    }
    const std::string name = msg.pSender->GetName();
    if (name == ChoiceDialog::BtnUp) {
        Select(true);
    } else if (name == ChoiceDialog::BtnDown) {
        Select(false);
    } else if (name == ChoiceDialog::BtnOk) {
        OnOk();
    } else if (name == ChoiceDialog::BtnCancel) {
        Close(1);
    }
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
