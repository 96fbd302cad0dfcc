#pragma once

#include <string>

// A window that wants the adapter's pushed messages. Called on the listener
// thread with the listener table locked: an implementation copies what it
// needs and posts it to its own window, and never registers or removes
// listeners from there.
class ZmqRepListenerImpl {
public:
    virtual ~ZmqRepListenerImpl() = default;

    // Returns the answer to send back to the adapter, or the empty text when
    // this listener does not answer the message (the next one is asked).
    // May throw on a malformed message.
    virtual std::string HandleRequest(const std::string& message) = 0;
};
