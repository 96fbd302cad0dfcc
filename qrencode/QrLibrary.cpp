/*
 * Loads the QR library once, resolving its two functions through dlsym, and keeps the outcome in a
 * function-local static whose initialisation runs once.
 */
#include "qrencode/QrLibrary.h"

#include <dlfcn.h>
#include <optional>

const QrLibrary* QrLibrary::Get()
{
    static const std::optional<QrLibrary> library = []() -> std::optional<QrLibrary> {
        // Kept loaded for the life of the process.
        void* handle = ::dlopen(DADOVIZUD_QRENCODE_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return std::nullopt;
        }
        QrLibrary loaded;
        loaded.m_encodeData
            = reinterpret_cast<decltype(&QRcode_encodeData)>(::dlsym(handle, "QRcode_encodeData"));
        loaded.m_free = reinterpret_cast<decltype(&QRcode_free)>(::dlsym(handle, "QRcode_free"));
        // If either function is missing, the handle is closed and the library counts as absent for
        // good.
        if (loaded.m_encodeData == nullptr || loaded.m_free == nullptr) {
            ::dlclose(handle);
            return std::nullopt;
        }
        return loaded;
    }();
    return library ? &*library : nullptr;
}
