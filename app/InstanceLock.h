#pragma once

#include <string>

// The machine-wide "one instance" lock: a lock file that one process at a
// time holds for its whole life. It keeps the meanings of the named mutex
// it stands for: creating it reports 183 when another process holds it and
// 5 when the file may not be opened.
class InstanceLock {
public:
    static constexpr int kAlreadyExists = 183;
    static constexpr int kAccessDenied = 5;

    // The lock file of "Global\DaDovizudUI": DADOVIZUD_LOCK_DIR (default /tmp)
    // + "/DaDovizudUI.lock".
    static std::string DefaultPath();

    explicit InstanceLock(std::string path = DefaultPath());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Tries to take the lock. Returns 0 when this process holds it now,
    // kAlreadyExists when another process holds it, kAccessDenied when the
    // file cannot be opened, or another errno-based code.
    int Acquire();

    bool Held() const { return m_fd >= 0; }

private:
    std::string m_path;
    int m_fd = -1;
};
