/*
 * Keeps a per-thread stack of the payloads whose messages are being handled, so an LPARAM resolves
 * to a payload only during its delivery.
 */
#include "toolkit/MessagePayload.h"

#include <algorithm>
#include <vector>

namespace DuiLib {

namespace {

// The payloads of the messages being handled on this thread, innermost last.
thread_local std::vector<MessagePayload*> t_inDelivery;

} // namespace

MessagePayload::DeliveryScope::DeliveryScope(MessagePayload& payload)
    : m_payload(payload)
{
    t_inDelivery.push_back(&m_payload);
}

MessagePayload::DeliveryScope::~DeliveryScope()
{
    // Scopes end in reverse order of creation, so the back is this scope's own payload.
    t_inDelivery.pop_back();
}

LPARAM MessagePayload::DeliveryScope::Param() const
{
    return reinterpret_cast<LPARAM>(&m_payload);
}

MessagePayload* MessagePayload::InDelivery(LPARAM lParam)
{
    auto found = std::find_if(t_inDelivery.begin(), t_inDelivery.end(),
        [lParam](MessagePayload* payload) { return reinterpret_cast<LPARAM>(payload) == lParam; });
    return found != t_inDelivery.end() ? *found : nullptr;
}

} // namespace DuiLib
