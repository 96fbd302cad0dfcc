/*
 * Keeps the listener map under one mutex; the map's comparator fixes the order in which Answer
 * asks the listeners.
 */
#include "link/ListenerTable.h"

bool ListenerTable::AskingOrder::operator()(const std::string& a, const std::string& b) const
{
    const bool aFirst = a == kMainWindowKey;
    const bool bFirst = b == kMainWindowKey;
    // The main window key sorts before every other key, and the other keys compare bytewise: main,
    // "A", then "B".
    if (aFirst != bFirst) {
        return aFirst;
    }
    return a < b;
}

void ListenerTable::Add(const std::string& key, ZmqRepListenerImpl* listener)
{
    std::lock_guard lock(m_mutex);
    if (listener) {
        m_listeners[key] = listener;
    } else {
        m_listeners.erase(key);
    }
}

void ListenerTable::Remove(const std::string& key)
{
    std::lock_guard lock(m_mutex);
    m_listeners.erase(key);
}

std::string ListenerTable::Answer(const std::string& message)
{
    // The lock is held while listeners run, which is how Remove waits for a running call; a
    // listener that calls Add or Remove from here would lock this mutex a second time.
    std::lock_guard lock(m_mutex);
    for (const auto& [key, listener] : m_listeners) {
        std::string answer = listener->HandleRequest(message);
        if (!answer.empty()) {
            return answer;
        }
    }
    return {};
}
