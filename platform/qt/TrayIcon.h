#pragma once

#include <QIcon>
#include <functional>
#include <memory>
#include <string>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the desktop's tray: a tooltip with the gateway's
// status, a left click that brings the main window back, and a menu with the
// single entry "Exit".
//
// The tooltip is an ANSI (GBK) text cut to 127 bytes, as the Windows tray
// stores it. It stays readable through ToolTip() even where the desktop has no
// tray (offscreen, or a desktop without a tray host).
class TrayIcon {
public:
    static constexpr int kExitCommand = 1126;
    static constexpr size_t kMaxToolTipBytes = 127;

    explicit TrayIcon(const QIcon& icon);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Sets the tooltip and shows the icon.
    void Add(const std::string& toolTip);

    // Sets the tooltip; a removed icon stays removed.
    void Modify(const std::string& toolTip);

    // Takes the icon out of the tray.
    void Remove();

    bool IsAdded() const { return m_added; }

    // The tooltip as last set, after cutting.
    const std::string& ToolTip() const { return m_toolTip; }

    // Called on a left click on the icon.
    void SetOnLeftClick(std::function<void()> handler);

    // Called when the operator chooses "Exit", after the icon has been taken
    // out of the tray.
    void SetOnExit(std::function<void()> handler);

    // The Qt objects, for tests that click the icon or the menu.
    QSystemTrayIcon& NativeIcon() { return *m_icon; }
    QMenu& Menu() { return *m_menu; }

    // Returns the longest start of an ANSI (GBK) text that fits the tooltip's
    // 127 bytes without splitting a two-byte character.
    static std::string CutToolTip(const std::string& text);

private:
    void SetToolTip(const std::string& toolTip);

    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_icon;
    std::string m_toolTip;
    bool m_added = false;
    std::function<void()> m_onLeftClick;
    std::function<void()> m_onExit;
};

// Removes tray icons left behind by ended processes. On Windows such an icon
// stays until the mouse passes over it. On Linux the tray host (the
// StatusNotifier watcher or the XEmbed system tray) drops an icon as soon as
// its owner's connection closes, which happens when the process ends, so
// there is nothing to sweep and this does nothing.
void SweepDeadTrayIcons();
