#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>

// A private world for the program's processes: their own lock folder (so
// they meet only each other, never the operator's program), data drives in
// a temporary folder, the offscreen platform and the start-up report on.
class StartupSandbox {
public:
    StartupSandbox();

    QString Path() const { return m_folder.path(); }

    QProcessEnvironment Environment() const { return m_environment; }

    // Adds or replaces a variable for the processes started from now on.
    void Set(const QString& name, const QString& value) { m_environment.insert(name, value); }

    // The process id that the instance serving this sandbox reports, or
    // nothing when none answers.
    std::optional<int64_t> ServingPid() const;

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
};
