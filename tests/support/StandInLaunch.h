#pragma once

#include "link/AdapterClient.h"
#include "support/ProgramSkins.h"

#include <QDir>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QThread>
#include <memory>

// Starts the stand-in adapter (model PX10) in `adapter` on a free port of
// its own, with `arguments` added, and waits until it answers. Returns a
// client that takes it (and its CNC) as running, or null when it did not
// answer. Its log goes to `logName` + the port + ".log" in the temporary
// folder.
inline std::unique_ptr<AdapterClient> LaunchStandIn(
    QProcess& adapter, const QStringList& arguments, const QString& logName)
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) {
        return nullptr;
    }
    const QString endpoint = QStringLiteral("tcp://127.0.0.1:%1").arg(probe.serverPort());
    const QString log
        = QDir::temp().filePath(QStringLiteral("%1-%2.log").arg(logName).arg(probe.serverPort()));
    probe.close();
    adapter.setProgram(QDir(QString::fromStdString(ProgramBinFolder())).filePath("KdCloudAdapter"));
    adapter.setArguments(
        QStringList {"--endpoint", endpoint, "--model", "PX10", "--log-file", log} + arguments);
    adapter.start();
    if (!adapter.waitForStarted(5000)) {
        return nullptr;
    }
    AdapterLinkOptions options;
    options.endpoint = endpoint.toStdString();
    options.receiveTimeoutMs = 3000;
    options.processCheck = [](std::string_view) { return true; };
    // The stand-in answers once it has bound its port. A probe waits for
    // it: an operator's client gives up at once after a time-out.
    AdapterClient waiter(options, AdapterRequestKind::Probe);
    for (int tries = 0; tries < 50 && waiter.CLIENT_REQ_GETINTERVAL() < 0; ++tries) {
        QThread::msleep(100);
    }
    auto client = std::make_unique<AdapterClient>(options);
    return client->CLIENT_REQ_GETINTERVAL() >= 0 ? std::move(client) : nullptr;
}
