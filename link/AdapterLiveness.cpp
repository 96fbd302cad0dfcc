/*
 * Keeps one liveness record per endpoint in a process-wide map of weak pointers, so a record lasts
 * only while some client holds it. It logs only at the moments the adapter turns silent or answers
 * again.
 */
#include "link/AdapterLiveness.h"

#include "platform/EventLog.h"

#include <map>
#include <utility>

std::shared_ptr<AdapterLiveness> AdapterLiveness::ForEndpoint(const std::string& endpoint)
{
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<AdapterLiveness>> records;
    std::lock_guard lock(mutex);
    // Dead entries are dropped on every call, so endpoints whose clients are all gone do not pile
    // up in the map.
    std::erase_if(records, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<AdapterLiveness>& slot = records[endpoint];
    std::shared_ptr<AdapterLiveness> record = slot.lock();
    if (!record) {
        record = std::make_shared<AdapterLiveness>();
        slot = record;
    }
    return record;
}

bool AdapterLiveness::IsSilent() const
{
    return Read().silent;
}

std::optional<LocalTime> AdapterLiveness::LastAnswer() const
{
    return Read().lastAnswer;
}

AdapterLiveness::State AdapterLiveness::Read() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

void AdapterLiveness::MarkSilent()
{
    bool wasSilent = false;
    {
        std::lock_guard lock(m_mutex);
        // exchange returns the old flag, so only the first of several time-outs in a row logs. The
        // logging happens after the lock is released.
        wasSilent = std::exchange(m_state.silent, true);
    }
    if (!wasSilent) {
        LogEvent("adapter lost: a request got no reply within its time-out");
    }
}

void AdapterLiveness::RecordAnswer()
{
    const LocalTime now = Clock().Now();
    bool wasSilent = false;
    {
        std::lock_guard lock(m_mutex);
        wasSilent = std::exchange(m_state.silent, false);
        m_state.lastAnswer = now;
    }
    if (wasSilent) {
        LogEvent("adapter found again: it answers");
    }
}
