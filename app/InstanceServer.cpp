#include "app/InstanceServer.h"

#include "platform/ThreadSignalStack.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace {

constexpr qint64 kMaxRequestLength = 64;
constexpr int kQuitAnswerWaitMs = 1000;

// The serving thread: an event loop that runs until the thread is told to
// quit, on an alternate signal stack of its own like every thread of the
// program.
QThread* CreateServingThread()
{
    QThread* thread = QThread::create([] {
        const ThreadSignalStack signalStack;
        QEventLoop loop;
        loop.exec();
    });
    thread->setObjectName(QStringLiteral("InstanceServer"));
    return thread;
}

} // namespace

InstanceServer::InstanceServer(
    QString name, Handlers handlers, std::chrono::milliseconds quitGrace, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_handlers(std::move(handlers))
    , m_quitGrace(quitGrace)
    , m_thread(CreateServingThread())
    , m_server(new QLocalServer)
{
    m_server->moveToThread(m_thread.get());
    connect(m_server, &QLocalServer::newConnection, m_server, [this] { OnConnection(); });
    m_thread->start();
}

InstanceServer::~InstanceServer()
{
    // A deferred deletion still pending when the loop ends is carried out as
    // the thread finishes, on the thread.
    m_server->deleteLater();
    m_thread->quit();
    m_thread->wait();
}

bool InstanceServer::Listen()
{
    bool listening = false;
    QMetaObject::invokeMethod(
        m_server,
        [this, &listening] {
            // Only the user who runs the program may command it.
            m_server->setSocketOptions(QLocalServer::UserAccessOption);
            QLocalServer::removeServer(m_name);
            listening = m_server->listen(m_name);
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

void InstanceServer::OnConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Answer(*socket); });
    }
}

void InstanceServer::Answer(QLocalSocket& socket)
{
    if (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kMaxRequestLength) {
            socket.abort();
        }
        return;
    }
    const QByteArray request = socket.readLine(kMaxRequestLength).trimmed();
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    if (request == "raise") {
        socket.write("ok\n");
        PostToWindowThread(m_handlers.raise);
    } else if (request == "pid") {
        socket.write("ok " + pid + "\n");
    } else if (request == "quit") {
        socket.write("ok " + pid + "\n");
        socket.flush();
        socket.waitForBytesWritten(kQuitAnswerWaitMs);
        // The window thread ends the process when it is free; when it is
        // stuck, this thread does after the grace period.
        PostToWindowThread([this] { Quit(); });
        QTimer::singleShot(m_quitGrace, m_server, [this] { Quit(); });
        return;
    } else {
        socket.write("error\n");
    }
    socket.flush();
    socket.disconnectFromServer();
}

void InstanceServer::PostToWindowThread(std::function<void()> work)
{
    if (work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    }
}

void InstanceServer::Quit()
{
    if (!m_quitting.exchange(true) && m_handlers.quit) {
        m_handlers.quit();
    }
}
