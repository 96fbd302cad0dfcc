/*
 * Makes four-digit codes by rejection sampling: each byte below 250 gives one digit, its value
 * modulo 10, and other bytes are dropped. The default byte source reads getrandom and falls back
 * to random_device.
 */
#include "platform/RandomCode.h"

#include <array>
#include <cerrno>
#include <random>
#include <sys/random.h>

namespace {

constexpr int kDigits = 4;
constexpr unsigned kDigitRange = 10;
// 256 / 10 * 10 = 250, so byte 137 gives '7' and byte 252 is skipped.
constexpr unsigned kUnbiasedLimit = 256 / kDigitRange * kDigitRange;

// Bytes from getrandom(), refilled in blocks; falls back to std::random_device
// should the kernel call be unavailable.
class SystemBytes {
public:
    unsigned char operator()()
    {
        if (m_next == m_filled) {
            Refill();
        }
        return m_buffer[m_next++];
    }

private:
    void Refill()
    {
        ssize_t got;
        do {
            got = ::getrandom(m_buffer.data(), m_buffer.size(), 0);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            std::random_device device;
            for (unsigned char& byte : m_buffer) {
                byte = static_cast<unsigned char>(device());
            }
            got = static_cast<ssize_t>(m_buffer.size());
        }
        m_filled = static_cast<size_t>(got);
        m_next = 0;
    }

    std::array<unsigned char, 16> m_buffer {};
    size_t m_filled = 0;
    size_t m_next = 0;
};

} // namespace

std::string MakeRandomCode(const std::function<unsigned char()>& nextByte)
{
    std::string code;
    while (code.size() < kDigits) {
        const unsigned byte = nextByte();
        if (byte < kUnbiasedLimit) {
            code += static_cast<char>('0' + byte % kDigitRange);
        }
    }
    return code;
}

std::string MakeRandomCode()
{
    SystemBytes bytes;
    // std::ref makes the function call this local byte source in place, not a copy of it.
    return MakeRandomCode(std::ref(bytes));
}
