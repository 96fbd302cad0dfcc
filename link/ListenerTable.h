#pragma once

#include "link/ZmqRepListenerImpl.h"

#include <map>
#include <mutex>
#include <string>

// The registered listeners of pushed messages, keyed by the listening
// window's class name. The main window, the permanent listener, is asked
// first; the others follow in ascending byte order of their keys.
// Thread-safe.
class ListenerTable {
public:
    static constexpr const char* kMainWindowKey = "VoDiviravEZUduru";

    // Registers `listener` under `key`, replacing one registered before.
    // The table does not own listeners; a null listener removes the key.
    void Add(const std::string& key, ZmqRepListenerImpl* listener);

    // Removes the listener registered under `key`, if any. Returns once no
    // call of that listener runs any more.
    void Remove(const std::string& key);

    // Asks the listeners in key order and returns the first non-empty
    // answer, or the empty text when none answers. A listener's exception
    // passes through to the caller.
    std::string Answer(const std::string& message);

private:
    struct AskingOrder {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    std::mutex m_mutex;
    std::map<std::string, ZmqRepListenerImpl*, AskingOrder> m_listeners;
};
