#pragma once

#include "toolkit/WinDefs.h"

#include <type_traits>

namespace DuiLib {
class CControlUI;
}

// The events of a control that a window can bind to a member function.
enum class ControlEvent {
    None,
    Click, // "click"
    SelectChanged, // "selectchanged": an option or check box changed its state
    TextChanged, // "textchanged"
    ItemSelect, // "itemselect": a combo or list chose another item
};

// One row of a window's control table: the control's skin name, the typed
// member it is looked up into, the event that runs an action, and the
// function key of the panel models that runs the same action and shows its
// pictures on the control. Every part but the name is optional.
//
//     static constexpr ControlBinding<MyFrame> kControls[] = {
//         ControlBinding<MyFrame>("Lab_Tip").Into<&MyFrame::m_tip>(),
//         ControlBinding<MyFrame>("Btn_Ok").Key(DuiLib::VK_F1).OnClick(&MyFrame::OnOk),
//     };
//
// A window's table names each control once; ControlRouter carries it out.
template<typename Owner> struct ControlBinding {
    using OwnerType = Owner;
    using Action = void (Owner::*)();
    using Store = void (*)(Owner&, DuiLib::CControlUI*);

    const char* name = nullptr;
    Store store = nullptr;
    ControlEvent event = ControlEvent::None;
    Action action = nullptr;
    DuiLib::UINT key = 0;
    bool closes = false;

    constexpr explicit ControlBinding(const char* controlName)
        : name(controlName)
    {
    }

    // Looks the control up into `Member`, a pointer to a control class;
    // the member is null when the skin lacks the control or it is of another
    // class.
    template<auto Member> constexpr ControlBinding Into() const
    {
        ControlBinding row = *this;
        row.store = [](Owner& owner, DuiLib::CControlUI* control) {
            using Pointer = std::remove_reference_t<decltype(owner.*Member)>;
            owner.*Member = dynamic_cast<Pointer>(control);
        };
        return row;
    }

    constexpr ControlBinding OnClick(Action run) const { return On(ControlEvent::Click, run); }
    constexpr ControlBinding OnSelectChanged(Action run) const
    {
        return On(ControlEvent::SelectChanged, run);
    }
    constexpr ControlBinding OnTextChanged(Action run) const { return On(ControlEvent::TextChanged, run); }
    constexpr ControlBinding OnItemSelect(Action run) const { return On(ControlEvent::ItemSelect, run); }
    // A click (and the row's key) closes the dialog the way its back button
    // does: the owner's Back().
    constexpr ControlBinding OnClickBack() const
    {
        ControlBinding row = On(ControlEvent::Click, nullptr);
        row.closes = true;
        return row;
    }

    // Binds function key `vk` (VK_F1..VK_F7) on the panel models: the control
    // shows the key's pictures, and releasing the key runs the click action
    // (none: the key only shows its press).
    constexpr ControlBinding Key(DuiLib::UINT vk) const
    {
        ControlBinding row = *this;
        row.key = vk;
        return row;
    }

private:
    constexpr ControlBinding On(ControlEvent on, Action run) const
    {
        ControlBinding row = *this;
        row.event = on;
        row.action = run;
        return row;
    }
};
