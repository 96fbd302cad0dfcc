#include "app/RunningInstance.h"

#include <QLocalSocket>

RunningInstance::RunningInstance(QString name, int timeoutMs)
    : m_name(std::move(name))
    , m_timeoutMs(timeoutMs)
{
}

std::optional<QByteArray> RunningInstance::Ask(const QByteArray& request, unsigned* error) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(m_timeoutMs)) {
        if (error) {
            *error = static_cast<unsigned>(socket.error()) + 1;
        }
        return std::nullopt;
    }
    socket.write(request + "\n");
    socket.flush();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(m_timeoutMs)) {
            if (error) {
                *error = static_cast<unsigned>(socket.error()) + 1;
            }
            return std::nullopt;
        }
    }
    const QByteArray answer = socket.readLine(64).trimmed();
    if (!answer.startsWith("ok")) {
        if (error) {
            *error = 1;
        }
        return std::nullopt;
    }
    return answer.mid(2).trimmed();
}

std::optional<int64_t> RunningInstance::Find() const
{
    const auto answer = Ask("pid");
    if (!answer) {
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong pid = answer->toLongLong(&ok);
    return ok ? std::optional<int64_t>(pid) : std::nullopt;
}

bool RunningInstance::Raise() const
{
    return Ask("raise").has_value();
}

unsigned RunningInstance::Terminate() const
{
    unsigned error = 0;
    return Ask("quit", &error) ? 0 : (error ? error : 1);
}
