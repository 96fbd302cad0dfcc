/*
 * Starts the program binary as a child process with the sandbox's environment, sends its standard
 * error to a numbered file and gathers standard output as trimmed lines in m_lines. WaitForLine
 * and WaitForExit both collect output through ReadLines. Running polls with a zero wait, so an end
 * is seen without blocking.
 */
#include "ProgramProcess.h"

#include "integration/SimProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

namespace {

// Shared by every instance, so each start in one run gets its own file: program-1.err,
// program-2.err.
int g_started = 0;

} // namespace

ProgramProcess::ProgramProcess(const StartupSandbox& sandbox, const QStringList& args)
    : m_errorFile(QDir(sandbox.Path()).filePath(QStringLiteral("program-%1.err").arg(++g_started)))
{
    m_process.setProcessEnvironment(sandbox.Environment());
    m_process.setStandardErrorFile(m_errorFile);
    m_process.setProgram(QString::fromStdString((SimProcess::BinDir() / "DaDovizud").string()));
    m_process.setArguments(args);
    m_process.start(QIODevice::ReadOnly);
    // If the start fails within five seconds, m_pid stays 0.
    if (m_process.waitForStarted(5000)) {
        m_pid = m_process.processId();
    }
}

ProgramProcess::~ProgramProcess()
{
    if (Running()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void ProgramProcess::ReadLines()
{
    while (m_process.canReadLine()) {
        m_lines.append(m_process.readLine().trimmed());
    }
}

bool ProgramProcess::Running()
{
    return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0);
}

bool ProgramProcess::WaitForLine(const QByteArray& line, int timeoutMs, int times)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        ReadLines();
        // Counts earlier lines too, so times asks for the nth occurrence over the process's whole
        // life.
        if (m_lines.count(line) >= times) {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        // Asking whether the process runs reads what it wrote, so the lines
        // are looked at again after that question.
        if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())) && !Running()) {
            // The process has ended, so what it wrote last is read once more before the final
            // count.
            ReadLines();
            return m_lines.count(line) >= times;
        }
    }
}

std::optional<int> ProgramProcess::WaitForExit(int timeoutMs)
{
    if (Running() && !m_process.waitForFinished(timeoutMs)) {
        return std::nullopt;
    }
    ReadLines();
    // A process ended by a signal gives no exit code.
    if (m_process.exitStatus() != QProcess::NormalExit) {
        return std::nullopt;
    }
    return m_process.exitCode();
}

QString ProgramProcess::ErrorOutput() const
{
    QFile file(m_errorFile);
    // A missing or unreadable file gives an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}
