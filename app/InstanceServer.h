#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

// What a running instance does for a newer one: it listens on a local socket
// named after its main window title, so that a newer process can find it,
// bring it forward or end it. One request per connection, one line each way:
// "raise" -> "ok", "pid" -> "ok <pid>", "quit" -> "ok <pid>" then the
// instance ends with exit code 4.
class InstanceServer final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        // Brings the program's windows to the front.
        std::function<void()> raise;
        // Ends this process; called after the answer is sent.
        std::function<void()> quit;
    };

    InstanceServer(QString name, Handlers handlers, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Starts listening, replacing a socket left behind by a process that
    // ended without closing it. Call it only while holding the instance
    // lock. Returns false when the socket cannot be created.
    bool Listen();

private:
    void OnConnection();

    QString m_name;
    Handlers m_handlers;
    QLocalServer* m_server;
};
