#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QThread>

// The stand-in adapter and its CNC, started for a run on the adapter's fixed
// port with the controller model `model`, and stopped with the object. Needs
// the port free: run under the lock of the stand-in tests, not beside the
// program.
class StandInProcess {
public:
    StandInProcess(const QString& binFolder, const QString& model, const QString& logName)
    {
        m_process.setProgram(QDir(binFolder).filePath(QStringLiteral("KdCloudAdapter")));
        m_process.setArguments({QStringLiteral("--corvane"), QStringLiteral("--no-push"),
            QStringLiteral("--model"), model, QStringLiteral("--log-file"), QDir::temp().filePath(logName)});
        m_process.start();
        m_process.waitForStarted();
        // The adapter binds and the CNC stand-in starts within a moment.
        QThread::msleep(500);
    }
    ~StandInProcess()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    bool Running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};
