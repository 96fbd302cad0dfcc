#include "app/InstanceServer.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>

InstanceServer::InstanceServer(QString name, Handlers handlers, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_handlers(std::move(handlers))
    , m_server(new QLocalServer(this))
{
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::OnConnection);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::Listen()
{
    // Only the user who runs the program may command it.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
}

void InstanceServer::OnConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64) {
                    socket->abort();
                }
                return;
            }
            const QByteArray request = socket->readLine(64).trimmed();
            const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
            if (request == "raise") {
                if (m_handlers.raise) {
                    m_handlers.raise();
                }
                socket->write("ok\n");
            } else if (request == "pid") {
                socket->write("ok " + pid + "\n");
            } else if (request == "quit") {
                socket->write("ok " + pid + "\n");
                socket->flush();
                socket->waitForBytesWritten(1000);
                if (m_handlers.quit) {
                    m_handlers.quit();
                }
                return;
            } else {
                socket->write("error\n");
            }
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}
