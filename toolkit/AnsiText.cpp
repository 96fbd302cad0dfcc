/*
 * Converts between GBK byte strings and QString, and from UTF-8 to GBK by way of QString. Pure
 * ASCII skips the codec and is copied byte for byte through Latin-1, which matches GBK on ASCII.
 * Other text uses one decoder or encoder per thread. Each is reset before use, so state left by an
 * earlier call, such as half a double-byte character, does not carry over. If the GBK codec is not
 * available, decoding falls back to Latin-1 and encoding falls back to UTF-8.
 */
#include "toolkit/AnsiText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace DuiLib {

namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QString AnsiToQString(std::string_view ansi)
{
    if (IsAscii(ansi)) {
        return QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
    }
    thread_local QStringDecoder decoder("GBK");
    decoder.resetState();
    if (!decoder.isValid()) {
        return QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
    }
    return decoder.decode(QByteArrayView(ansi.data(), static_cast<qsizetype>(ansi.size())));
}

std::string QStringToAnsi(const QString& text)
{
    // This is the same test as IsAscii, applied to UTF-16 units instead of bytes.
    bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        QByteArray latin = text.toLatin1();
        return std::string(latin.constData(), static_cast<size_t>(latin.size()));
    }
    thread_local QStringEncoder encoder("GBK", QStringConverter::Flag::Default);
    encoder.resetState();
    if (!encoder.isValid()) {
        QByteArray utf8 = text.toUtf8();
        return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
    }
    QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string Utf8ToAnsiText(std::string_view utf8)
{
    if (IsAscii(utf8)) {
        // ASCII UTF-8 is already valid GBK, so it is returned without a round trip through
        // QString.
        return std::string(utf8);
    }
    return QStringToAnsi(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace DuiLib
