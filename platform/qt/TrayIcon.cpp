#include "platform/qt/TrayIcon.h"

#include "platform/TextEncoding.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(const QIcon& icon)
    : m_menu(std::make_unique<QMenu>())
    , m_icon(std::make_unique<QSystemTrayIcon>(icon))
{
    QAction* exit = m_menu->addAction(QStringLiteral("Exit"));
    exit->setData(kExitCommand);
    QObject::connect(exit, &QAction::triggered, [this] {
        Remove();
        if (m_onExit) {
            m_onExit();
        }
    });
    m_icon->setContextMenu(m_menu.get());
    QObject::connect(
        m_icon.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger && m_onLeftClick) {
                m_onLeftClick();
            }
        });
}

TrayIcon::~TrayIcon()
{
    Remove();
}

void TrayIcon::Add(const std::string& toolTip)
{
    SetToolTip(toolTip);
    // Without a tray the icon stays hidden, keeping its tooltip: showing it
    // would make Qt watch for a tray through a signal only the X11 platform
    // has, and warn at every start elsewhere. On X11 the icon is shown even
    // before a panel's tray exists, as Qt puts it there once one appears.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")
        || QSystemTrayIcon::isSystemTrayAvailable()) {
        m_icon->show();
    }
    m_added = true;
}

void TrayIcon::Modify(const std::string& toolTip)
{
    SetToolTip(toolTip);
}

void TrayIcon::Remove()
{
    m_icon->hide();
    m_added = false;
}

void TrayIcon::SetOnLeftClick(std::function<void()> handler)
{
    m_onLeftClick = std::move(handler);
}

void TrayIcon::SetOnExit(std::function<void()> handler)
{
    m_onExit = std::move(handler);
}

std::string TrayIcon::CutToolTip(const std::string& text)
{
    return CutAnsiText(text, kMaxToolTipBytes);
}

void TrayIcon::SetToolTip(const std::string& toolTip)
{
    m_toolTip = CutToolTip(toolTip);
    m_icon->setToolTip(QString::fromStdString(AnsiToUtf8(m_toolTip)));
}

void SweepDeadTrayIcons() { }
