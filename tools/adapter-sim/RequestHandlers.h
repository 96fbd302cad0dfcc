#pragma once

class AdapterState;
class PushQueue;
class RequestDispatcher;

// Registration of the request handlers, grouped as the operator program's
// requests are: device, data interfaces, settings and charts; binding,
// repair and remote support; cloud drive. Handlers keep references to state
// and queue, which must outlive the dispatcher.
void RegisterDeviceHandlers(RequestDispatcher& dispatcher, AdapterState& state);
void RegisterBindingHandlers(RequestDispatcher& dispatcher, AdapterState& state, PushQueue& pushes);
void RegisterDriveHandlers(RequestDispatcher& dispatcher, AdapterState& state);

// All of the above, and the hook that moves time-driven state on before each
// request.
void RegisterAllHandlers(RequestDispatcher& dispatcher, AdapterState& state, PushQueue& pushes);
