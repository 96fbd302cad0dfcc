#include "platform/TextEncoding.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One iconv conversion descriptor, closed on scope exit. Opening one looks
// the code page up and loads its tables; each thread keeps one per direction.
class Converter {
public:
    Converter(const char* to, const char* from)
        : m_cd(iconv_open(to, from))
    {
    }
    ~Converter()
    {
        if (valid()) {
            iconv_close(m_cd);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input. Returns false on an invalid or incomplete
    // input sequence; with a replacement, characters the target cannot hold
    // are replaced instead of failing.
    bool convert(std::string_view input, std::string& output, const char* replacement)
    {
        // A conversion that failed half-way left the descriptor mid-way.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        output.clear();
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(m_cd, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<size_t>(out - buffer));
            if (result != static_cast<size_t>(-1)) {
                continue;
            }
            if (errno == E2BIG) {
                continue;
            }
            if (errno == EILSEQ && replacement && !StartsInvalidUtf8(in, inLeft)) {
                // The character is valid but has no GBK form: skip it.
                const size_t length = Utf8SequenceLength(static_cast<unsigned char>(*in));
                in += length;
                inLeft -= length;
                output += replacement;
                continue;
            }
            return false;
        }
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, &out, &outLeft);
        output.append(buffer, static_cast<size_t>(out - buffer));
        return true;
    }

private:
    static size_t Utf8SequenceLength(unsigned char lead)
    {
        if (lead >= 0xF0) {
            return 4;
        }
        if (lead >= 0xE0) {
            return 3;
        }
        if (lead >= 0xC0) {
            return 2;
        }
        return 1;
    }

    // True when the bytes at the position do not form one valid UTF-8
    // character, so the failure is the input's fault, not the target's.
    static bool StartsInvalidUtf8(const char* at, size_t left)
    {
        const auto lead = static_cast<unsigned char>(*at);
        if (lead < 0xC2 || lead > 0xF4) {
            return true;
        }
        const size_t length = Utf8SequenceLength(lead);
        if (length > left) {
            return true;
        }
        for (size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(at[i]) & 0xC0) != 0x80) {
                return true;
            }
        }
        return false;
    }

    iconv_t m_cd;
};

// Lead bytes of GBK's two-byte characters, and the bytes that may follow one.
bool IsGbkLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

bool IsGbkTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// ASCII is the same in both encodings.
bool IsAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string AnsiToUtf8(std::string_view ansi)
{
    if (IsAscii(ansi)) {
        return std::string(ansi);
    }
    thread_local Converter converter("UTF-8", "GBK");
    std::string result;
    if (!converter.valid() || !converter.convert(ansi, result, nullptr)) {
        return std::string(ansi);
    }
    return result;
}

std::string Utf8ToAnsi(std::string_view utf8)
{
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    thread_local Converter converter("GBK", "UTF-8");
    std::string result;
    if (!converter.valid() || !converter.convert(utf8, result, "?")) {
        return std::string(utf8);
    }
    return result;
}

std::string CutAnsiText(std::string_view ansi, size_t limit)
{
    size_t end = 0;
    while (end < ansi.size()) {
        const bool pair = IsGbkLeadByte(static_cast<unsigned char>(ansi[end])) && end + 1 < ansi.size()
            && IsGbkTrailByte(static_cast<unsigned char>(ansi[end + 1]));
        const size_t next = end + (pair ? 2 : 1);
        if (next > limit) {
            break;
        }
        end = next;
    }
    return std::string(ansi.substr(0, end));
}
