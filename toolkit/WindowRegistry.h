#pragma once

#include "toolkit/WinDefs.h"

#include <vector>

namespace DuiLib {

class NativeWindow;

// The table of live windows by handle. Handles are never reused, so a stale
// handle finds nothing. Lookups of the native window are for the UI thread;
// IsAlive may be asked from any thread.
class WindowRegistry {
public:
    // Returns a new handle for `window`.
    static HWND Add(NativeWindow* window);
    static void Remove(HWND hWnd);
    static NativeWindow* Find(HWND hWnd);
    static bool IsAlive(HWND hWnd);
    // Returns the live windows whose owner is `hWnd`.
    static std::vector<HWND> OwnedBy(HWND hWnd);
};

} // namespace DuiLib
