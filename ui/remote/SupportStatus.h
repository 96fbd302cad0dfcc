#pragma once

// The states the remote-support service reports: 0 offline, 1 online, 2
// logging in, 3 reconnecting.
class SupportStatus {
public:
    // Returns the text row of state `status`, or -1 for any other number
    // (the shown state then stays as it is).
    static int Row(int status);
};
