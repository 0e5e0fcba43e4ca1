/*
 * Converts length-bounded text between UTF-8 and UTF-16, reading input only up to its first NUL.
 * tlWiden decodes each UTF-8 character with decodeUtf8 and writes one or two UTF-16 units.
 * tlNarrow joins surrogate pairs and writes each code point with encodeUtf8. Both keep one output
 * slot for the terminator and stop before a character that would not fit whole.
 */
#include "penlink/TLTextCodec.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 character from in[0..n) and returns the bytes it used (at least 1).
size_t decodeUtf8(const unsigned char* in, size_t n, char32_t& cp) {
    const unsigned char c = in[0];
    size_t len = 0;
    char32_t min = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        cp = kReplacement;
        return 1;
    }
    if (len > n) {
        cp = kReplacement;
        return 1;
    }
    for (size_t i = 1; i < len; ++i) {
        if ((in[i] & 0xC0) != 0x80) {
            cp = kReplacement;
            return 1;
        }
        cp = (cp << 6) | (in[i] & 0x3F);
    }
    // This rejects overlong forms (C0 80 gives 0, below min 0x80), values above U+10FFFF and
    // surrogates, but these still consume all len bytes.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    return len;
}

size_t encodeUtf8(char32_t cp, char* out) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

} // namespace

size_t tlWiden(const char* in, size_t inBytes, char16_t* out, size_t outUnits) {
    if (outUnits == 0)
        return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    size_t n = 0;
    while (n < inBytes && bytes[n] != 0)
        ++n;
    size_t written = 0;
    for (size_t i = 0; i < n;) {
        char32_t cp = 0;
        i += decodeUtf8(bytes + i, n - i, cp);
        // Code points from U+10000 need a surrogate pair, and the check keeps one unit for the
        // NUL. With outUnits 3, a pair fits only when nothing precedes it.
        const size_t need = cp >= 0x10000 ? 2 : 1;
        if (written + need > outUnits - 1)
            break;
        if (need == 2) {
            // Example: U+1F600 becomes 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the
            // low unit is 0xDC00 + 0x200 = 0xDE00.
            cp -= 0x10000;
            out[written++] = static_cast<char16_t>(0xD800 + (cp >> 10));
            out[written++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out[written++] = static_cast<char16_t>(cp);
        }
    }
    out[written] = 0;
    return written;
}

size_t tlNarrow(const char16_t* in, size_t inUnits, char* out, size_t outBytes) {
    if (outBytes == 0)
        return 0;
    size_t n = 0;
    while (n < inUnits && in[n] != 0)
        ++n;
    size_t written = 0;
    for (size_t i = 0; i < n;) {
        char32_t cp = in[i++];
        // A high surrogate followed by a low one is joined; any other surrogate, including a high
        // one at the end of the input, becomes '?'.
        if (cp >= 0xD800 && cp <= 0xDBFF && i < n && in[i] >= 0xDC00 && in[i] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i++] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = '?';
        }
        char buf[4];
        const size_t len = encodeUtf8(cp, buf);
        if (written + len > outBytes - 1)
            break;
        for (size_t k = 0; k < len; ++k)
            out[written++] = buf[k];
    }
    out[written] = 0;
    return written;
}
