#pragma once

#include "toolkit/WinApi.h"
#include "toolkit/WinDefs.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// Where a modal dialog opens, relative to its opener's top-left corner.
struct DialogGeometry {
    int dx = 0;
    int dy = 0;
    int width = 0;
    int height = 0;

    // The full-screen dialogs of the panel models: below the opener's title
    // row, 800 x 523 (PX10) or 1024 x 665 (PX20); any other model 800 x 525,
    // 75 pixels down.
    static DialogGeometry ForPanel(const std::string& model)
    {
        if (model == "PX10") {
            return {0, 77, 800, 523};
        }
        if (model == "PX20") {
            return {0, 103, 1024, 665};
        }
        return {0, 75, 800, 525};
    }
};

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
