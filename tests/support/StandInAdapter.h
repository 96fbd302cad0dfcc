#pragma once

#include "link/AdapterClient.h"
#include "support/ProgramSkins.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

// The stand-in adapter as a real process on a port of its own, reached by a
// client that takes it (and its CNC) as running. The adapter is stopped
// after each test.
class StandInAdapter : public testing::Test {
protected:
    void SetUp() override
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        const QString endpoint = QStringLiteral("tcp://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        adapter.setProgram(QDir(QString::fromStdString(ProgramBinFolder())).filePath("KdCloudAdapter"));
        adapter.setArguments({"--no-push", "--endpoint", endpoint, "--model", "PX10", "--log-file",
            QDir::temp().filePath(QStringLiteral("settings-stand-in-%1.log").arg(probe.serverPort()))});
        adapter.start();
        ASSERT_TRUE(adapter.waitForStarted(5000));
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
        client = std::make_unique<AdapterClient>(options);
        ASSERT_GE(client->CLIENT_REQ_GETINTERVAL(), 0);
    }

    void TearDown() override
    {
        adapter.terminate();
        adapter.waitForFinished(3000);
    }

    QProcess adapter;
    std::unique_ptr<AdapterClient> client;
};
