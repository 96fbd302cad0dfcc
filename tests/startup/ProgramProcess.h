#pragma once

#include "StartupSandbox.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <optional>

// The operator program started as a real process in a sandbox. Every wait
// has a time limit; the destructor kills a process that still runs, so a
// failing test leaves nothing behind.
class ProgramProcess {
public:
    // Starts the program with args. Its standard error goes to a file in
    // the sandbox ("program-<n>.err"), named in failure messages.
    ProgramProcess(const StartupSandbox& sandbox, const QStringList& args);
    ~ProgramProcess();

    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    qint64 Pid() const { return m_pid; }

    // Waits up to timeoutMs for the program to have written `line` (a whole
    // line) on standard output at least `times` times. Returns whether it
    // has.
    bool WaitForLine(const QByteArray& line, int timeoutMs, int times = 1);

    // Waits up to timeoutMs for the process to end. Returns its exit code,
    // or nothing when it still runs (or was ended by a signal).
    std::optional<int> WaitForExit(int timeoutMs);

    // Whether the process still runs (notices an end that no wait has seen
    // yet).
    bool Running();

    // Standard error so far, for failure messages.
    QString ErrorOutput() const;

private:
    void ReadLines();

    QProcess m_process;
    QString m_errorFile;
    qint64 m_pid = 0;
    QList<QByteArray> m_lines;
};
