#pragma once

#include "toolkit/WinDefs.h"

#include <memory>
#include <typeinfo>
#include <utility>

namespace DuiLib {

// One object of any type that a posted message owns on its way to a window.
// The queued delivery holds the payload and frees it when it is done with it:
// after the window has handled the message, when the window is gone before
// delivery, or when the application ends with the message still queued. So
// ownership never rests with a raw message parameter.
//
// While the message is being handled on the UI thread its LPARAM names the
// payload; the handler borrows it with PayloadOf<T>(lParam) (see WinApi.h).
class MessagePayload {
public:
    template<class T>
    explicit MessagePayload(std::unique_ptr<T> value)
        : m_value(value.release(), [](void* object) { delete static_cast<T*>(object); })
        , m_type(&typeid(T))
    {
    }

    // Returns the object when it is of type T (exactly, not a base of it),
    // otherwise null; null too for a null object.
    template<class T> T* Get() const
    {
        return *m_type == typeid(T) ? static_cast<T*>(m_value.get()) : nullptr;
    }

    // Marks the payload as the one of a message being handled on this thread
    // for as long as the scope lives, so that InDelivery finds it by the
    // message's LPARAM. Scopes nest, as deliveries do inside modal loops.
    class DeliveryScope {
    public:
        explicit DeliveryScope(MessagePayload& payload);
        ~DeliveryScope();
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

        // The LPARAM the message carries to the window.
        LPARAM Param() const;

    private:
        MessagePayload& m_payload;
    };

    // Returns the payload whose message with this LPARAM is being handled on
    // this thread, or null (a plain message, or a payload already delivered).
    static MessagePayload* InDelivery(LPARAM lParam);

private:
    std::unique_ptr<void, void (*)(void*)> m_value;
    const std::type_info* m_type;
};

} // namespace DuiLib
