/*
 * Builds the environment for processes started under test: a temporary folder holding the lock
 * folder and two drive folders, state files kept inside it, the offscreen platform and the
 * start-up report switched on. ServingPid asks the instance registered in that folder for its
 * process id.
 */
#include "StartupSandbox.h"

#include "app/RunningInstance.h"

#include <QDir>

StartupSandbox::StartupSandbox()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    const QDir root(m_folder.path());
    root.mkpath(QStringLiteral("c"));
    root.mkpath(QStringLiteral("d"));
    // The lock folder is the temporary root itself, the same folder where ServingPid looks for the
    // serving instance.
    m_environment.insert(QStringLiteral("DADOVIZUD_LOCK_DIR"), root.path());
    m_environment.insert(QStringLiteral("DADOVIZUD_DRIVE_C"), root.filePath(QStringLiteral("c")));
    m_environment.insert(QStringLiteral("DADOVIZUD_DRIVE_D"), root.filePath(QStringLiteral("d")));
    // The program's log stays in the sandbox too.
    m_environment.insert(QStringLiteral("XDG_STATE_HOME"), root.filePath(QStringLiteral("state")));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_environment.insert(QStringLiteral("DADOVIZUD_STARTUP_REPORT"), QStringLiteral("1"));
    m_environment.remove(QStringLiteral("DADOVIZUD_SCREENSHOT_DIR"));
}

std::optional<int64_t> StartupSandbox::ServingPid() const
{
    return RunningInstance(QDir(m_folder.path()).filePath(QStringLiteral("DaDovizud V4.1.3")), 1000).Find();
}
