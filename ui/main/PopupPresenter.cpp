/*
 * Present queues each notice and, unless a popup is already running, drains the queue through
 * Show. Show's modal loop can re-enter Present, and m_presenting limits those nested calls to
 * queuing.
 */
#include "ui/main/PopupPresenter.h"

#include "toolkit/WinApi.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

PopupPresenter::PopupPresenter(HWND mainWindow)
    : m_mainWindow(mainWindow)
{
}

RECT PopupPresenter::Placement(const std::string& model, const RECT& mainWindow)
{
    const DialogGeometry& popup = ModelProfile::For(model).dialogs.popup;
    const int left = mainWindow.left + popup.dx;
    // For "PX20" with the main window at (100, 50), this gives left 100, top 568, right 400 and
    // bottom 818.
    const int top = mainWindow.top + popup.dy;
    return RECT {left, top, left + popup.width, top + popup.height};
}

bool PopupPresenter::Centred(const std::string& model)
{
    return ModelProfile::For(model).popupCentred;
}

void PopupPresenter::Present(std::unique_ptr<PopupMessage> message)
{
    if (message == nullptr) {
        return;
    }
    m_waiting.push_back(std::move(message));
    if (m_presenting) {
        return;
    }
    m_presenting = true;
    while (!m_waiting.empty()) {
        std::unique_ptr<PopupMessage> next = std::move(m_waiting.front());
        m_waiting.pop_front();
        // The notice leaves the queue before it is shown, so a re-entrant Present can push onto
        // the deque while this one runs.
        Show(std::move(*next));
    }
    m_presenting = false;
}

void PopupPresenter::Show(PopupMessage message)
{
    const HWND previous = GetForegroundWindow();
    const UiSettings& settings = UiSettings::Shared();
    const std::string model = settings.Model();
    RECT mainRect {};
    GetWindowRect(m_mainWindow, &mainRect);
    const RECT place = Placement(model, mainRect);

    // Set before Create so that Current() returns the popup while its modal loop runs.
    m_current = std::make_unique<KdAdFrame>(std::move(message));
    const HWND popup = m_current->Create(nullptr, settings.Text(TextRow::Message).c_str(), kDialogStyle, 0,
        place.left, place.top, place.right - place.left, place.bottom - place.top);
    // If the window cannot be created, this notice is dropped and the loop moves on to the next
    // one.
    if (popup == nullptr) {
        m_current.reset();
        return;
    }
    if (Centred(model)) {
        m_current->CenterWindow();
    }
    m_current->SetIcon(kProgramIcon);
    SetFocus(popup);
    SetForegroundWindow(popup);
    SetWindowPos(popup, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // This blocks until the popup closes, and meanwhile the main window may call Present again.
    m_current->ShowModal();
    m_current.reset();

    // The earlier window may have closed while the popup ran, hence the IsWindow check.
    if (previous != nullptr && IsWindow(previous)) {
        SetForegroundWindow(previous);
        SetFocus(previous);
    }
}
