#pragma once

#include <qrencode.h>

// The QR encoding library, loaded the first time a code is made. Only the
// binding and repair windows make codes, so the program does not load the
// library (and the threads library it brings) on every start.
class QrLibrary {
public:
    // Returns the library, or nullptr when it cannot be loaded (not
    // installed); every later call gives the same answer. Safe from any
    // thread.
    static const QrLibrary* Get();

    // The library's own QRcode_encodeData and QRcode_free.
    QRcode* EncodeData(int size, const unsigned char* data, int version, QRecLevel level) const
    {
        return m_encodeData(size, data, version, level);
    }
    void Free(QRcode* code) const { m_free(code); }

private:
    QrLibrary() = default;

    decltype(&QRcode_encodeData) m_encodeData = nullptr;
    decltype(&QRcode_free) m_free = nullptr;
};
