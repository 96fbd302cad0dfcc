#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

// The client side of InstanceServer: how a starting process finds the
// instance that already runs and asks it to come forward or to end.
class RunningInstance {
public:
    explicit RunningInstance(QString name, int timeoutMs = 2000);

    // Returns the running instance's process id, or nothing when no instance
    // answers.
    std::optional<int64_t> Find() const;

    // Asks the running instance to bring its windows to the front. Returns
    // false when it did not confirm.
    bool Raise() const;

    // Asks the running instance to end with exit code 4. Returns 0 when it
    // confirmed, otherwise a nonzero error code to show to the operator.
    unsigned Terminate() const;

private:
    std::optional<std::string> Ask(const std::string& request, unsigned* error = nullptr) const;

    QString m_name;
    int m_timeoutMs;
};
