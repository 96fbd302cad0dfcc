#pragma once

#include "app/LocalSocket.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

// What a running instance does for a newer one: it listens on a local socket
// named after its main window title, so that a newer process can find it,
// bring it forward or end it. One request per connection, one line each way:
// "raise" -> "ok", "pid" -> "ok <pid>", "quit" -> "ok <pid>" then the
// instance ends with exit code 4.
//
// The socket is served on a thread of its own, so that a newer process gets
// its answer at once even while the window thread is busy (waiting for a slow
// adapter, say). The answer is sent first; the handlers then run as requests
// posted to the thread that created the server (the window thread). A quit
// that the window thread has not begun within the grace period is carried
// out on the serving thread, so that a blocked instance still gives way.
// Only processes of the same user are answered.
class InstanceServer final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        // Brings the program's windows to the front. Runs on the window
        // thread.
        std::function<void()> raise;
        // Ends this process. Runs at most once, on the window thread or,
        // when that is busy for longer than the grace period, on the serving
        // thread, so it must be safe on any thread (std::_Exit is).
        std::function<void()> quit;
    };

    static constexpr std::chrono::milliseconds kQuitGrace {500};

    // Nothing is served before Listen.
    InstanceServer(QString name, Handlers handlers, std::chrono::milliseconds quitGrace = kQuitGrace,
        QObject* parent = nullptr);
    // Stops serving and waits for the serving thread to end. Requests posted
    // to the window thread and not yet run are dropped.
    ~InstanceServer() override;

    // Starts listening, replacing a socket left behind by a process that
    // ended without closing it. Call it on the thread that created the
    // server, and only while holding the instance lock; it starts the
    // serving thread. Returns false when the socket cannot be created.
    bool Listen();

private:
    // These run on the serving thread.
    void Serve();
    // Answers one connection; returns true when it asked the instance to end.
    bool Answer(const LocalSocket& connection);
    // Waits for the stop signal; returns true when it came within `timeout`.
    bool WaitForStop(std::chrono::milliseconds timeout) const;
    void PostToWindowThread(std::function<void()> work);

    // Calls the quit handler unless it was called already.
    void Quit();

    QString m_name;
    Handlers m_handlers;
    std::chrono::milliseconds m_quitGrace;
    std::atomic<bool> m_quitting {false};
    LocalSocket m_listener;
    // Written once to end the serving thread.
    int m_stopFd = -1;
    std::thread m_thread;
};
