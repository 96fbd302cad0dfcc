/*
 * Keeps one process-wide table, guarded by a mutex, from generated handles to native windows; Add
 * issues a handle, and every lookup, removal and owner scan locks the same table. Handles come
 * from a counter that only grows, so a removed handle is never issued again.
 */
#include "toolkit/WindowRegistry.h"

#include "toolkit/NativeWindow.h"

#include <mutex>
#include <unordered_map>

namespace DuiLib {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<HWND, NativeWindow*> windows;
    // The counter starts at 1, so the first handle is 0x10 and no handle is null.
    std::uintptr_t next = 1;
};

Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

HWND WindowRegistry::Add(NativeWindow* window)
{
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    // Spaced like pointers so that a handle never collides with the special
    // values (-1, -2) that window positioning uses.
    HWND handle = reinterpret_cast<HWND>(table.next++ << 4);
    table.windows.emplace(handle, window);
    return handle;
}

void WindowRegistry::Remove(HWND hWnd)
{
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    table.windows.erase(hWnd);
}

NativeWindow* WindowRegistry::Find(HWND hWnd)
{
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    auto it = table.windows.find(hWnd);
    return it == table.windows.end() ? nullptr : it->second;
}

bool WindowRegistry::IsAlive(HWND hWnd)
{
    return Find(hWnd) != nullptr;
}

std::vector<HWND> WindowRegistry::OwnedBy(HWND hWnd)
{
    Table& table = TheTable();
    std::lock_guard lock(table.mutex);
    std::vector<HWND> result;
    // Visits every live window while holding the lock, so the cost grows with the number of
    // windows.
    for (const auto& [handle, window] : table.windows) {
        if (window->OwnerHandle() == hWnd) {
            result.push_back(handle);
        }
    }
    return result;
}

} // namespace DuiLib
