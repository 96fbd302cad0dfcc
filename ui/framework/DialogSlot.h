#pragma once

#include "toolkit/WinApi.h"
#include "toolkit/WinDefs.h"
#include "ui/framework/DialogGeometry.h"

#include <memory>
#include <optional>
#include <utility>

// The style of every modal dialog: pop-up, visible, clip siblings and
// children, caption and system menu.
inline constexpr DuiLib::DWORD kDialogStyle = 0x96C80000;
inline constexpr DuiLib::UINT kProgramIcon = 101;

// One kind of modal dialog that a window can open. While the dialog runs the
// slot holds it, which keeps a second copy from opening (a double click, or a
// key that arrives while the first dialog is being created).
template<typename Dialog> class DialogSlot {
public:
    bool IsOpen() const { return m_dialog != nullptr; }
    Dialog* Get() const { return m_dialog.get(); }

    // Creates the dialog from `args`, places it at `geometry` from the
    // opener's top-left corner, gives it the program icon on the "Normal"
    // model, runs it modally and destroys it. Returns the dialog's result, or
    // nothing when the slot was busy or the window could not be created.
    template<typename... Args>
    std::optional<DuiLib::UINT> Run(DuiLib::HWND opener, const char* windowName,
        const DialogGeometry& geometry, bool normalModel, Args&&... args)
    {
        return RunPrepared(
            opener, windowName, geometry, normalModel, [](Dialog&) {}, std::forward<Args>(args)...);
    }

    // The same, with `prepare` called on the new dialog before its window is
    // created (to hand it the data it shows from the start).
    template<typename Prepare, typename... Args>
    std::optional<DuiLib::UINT> RunPrepared(DuiLib::HWND opener, const char* windowName,
        const DialogGeometry& geometry, bool normalModel, Prepare&& prepare, Args&&... args)
    {
        if (m_dialog) {
            return std::nullopt;
        }
        m_dialog = std::make_unique<Dialog>(std::forward<Args>(args)...);
        prepare(*m_dialog);
        DuiLib::RECT openerRect {};
        // Placed by the frame, as windows are: the dialog lines up with its
        // opener's corner where the desktop draws frames.
        DuiLib::GetWindowFrameRect(opener, &openerRect);
        const DuiLib::HWND window = m_dialog->Create(opener, windowName, kDialogStyle, 0,
            openerRect.left + geometry.dx, openerRect.top + geometry.dy, geometry.width, geometry.height);
        if (window == nullptr) {
            m_dialog.reset();
            return std::nullopt;
        }
        if (normalModel) {
            m_dialog->SetIcon(kProgramIcon);
        }
        DuiLib::SetFocus(window);
        const DuiLib::UINT result = m_dialog->ShowModal();
        m_dialog.reset();
        return result;
    }

private:
    std::unique_ptr<Dialog> m_dialog;
};
