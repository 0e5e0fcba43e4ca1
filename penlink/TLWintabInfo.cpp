/*
 * Builds the answers to the Wintab information queries for one generic tablet. answer routes each
 * category to a function that either reports a size or writes through Out into the caller's
 * buffer. For most indexes the same call serves both, depending on whether the buffer is null.
 * Context answers come from defaultContext, which is filled from the TLInfoSource. toWide and
 * toNarrow convert the name and copy the fields after it as one block.
 */
#include "penlink/TLWintabInfo.h"

#include "penlink/TLTextCodec.h"

#include <cstring>

namespace {

// These are the bytes after the name, 172 - 40, and they are laid out identically in both record
// forms.
constexpr uint32_t kFieldsSize = sizeof(LOGCONTEXTA) - LCNAMELEN; // 132
constexpr uint32_t kNameSizeA = LCNAMELEN;
constexpr uint32_t kNameSizeW = LCNAMELEN * 2;
constexpr FIX32 kOne = 0x00010000;
constexpr int32_t kFullExtent = 0x7FFF;

// Writes into the caller's buffer, or nowhere when it is null.
class Out {
public:
    explicit Out(void* p) : m_p(static_cast<uint8_t*>(p)) {}
    bool null() const { return m_p == nullptr; }
    // Returns n whether or not it writes, so a size query and a real write run the same code.
    uint32_t bytes(const void* data, uint32_t n) {
        if (m_p)
            std::memcpy(m_p, data, n);
        return n;
    }
    uint32_t u32(uint32_t v) { return bytes(&v, 4); }
    uint32_t u16(uint16_t v) { return bytes(&v, 2); }
    uint32_t u8(uint8_t v) { return bytes(&v, 1); }
    void zero(uint32_t n) {
        if (m_p)
            std::memset(m_p, 0, n);
    }
    // A text: narrow or wide, with its terminator; the size of what was written.
    uint32_t text(const char* s, bool wide) {
        return characters(s, static_cast<uint32_t>(std::strlen(s)) + 1, wide);
    }
    // n ASCII characters, terminators included: bytes, or UTF-16 code units in the wide form.
    uint32_t characters(const char* s, uint32_t n, bool wide) {
        if (!wide)
            return bytes(s, n);
        if (m_p) {
            for (uint32_t i = 0; i < n; ++i) {
                // Each byte is widened on its own to one code unit. "WINTAB" with its NUL gives 7
                // bytes narrow and 14 bytes wide.
                const char16_t c = static_cast<unsigned char>(s[i]);
                std::memcpy(m_p + 2 * i, &c, 2);
            }
        }
        return 2 * n;
    }

private:
    uint8_t* m_p;
};

uint32_t axis(Out& o, int32_t min, int32_t max, uint32_t units, uint32_t resolution) {
    const AXIS a{min, max, units, resolution};
    return o.bytes(&a, sizeof a);
}

uint32_t interfaceInfo(uint32_t index, Out& o, bool wide) {
    switch (index) {
    case 0:
        return wide ? 112 : 72;
    case IFC_WINTABID:
        // A null query reports the whole name field, 40 or 80 bytes, not the length of the text.
        if (o.null())
            return wide ? kNameSizeW : kNameSizeA;
        return o.text("WINTAB", wide);
    case IFC_SPECVERSION:
        return o.u16(0x0104);
    case IFC_IMPLVERSION:
        return o.u16(0x0104); // a WORD, like IFC_SPECVERSION
    case IFC_NDEVICES:
        return o.u32(1);
    case IFC_NCURSORS:
        return o.u32(2);
    case IFC_NCONTEXTS:
        return o.u32(16);
    case IFC_CTXOPTIONS:
        return o.u32(CXO_SYSTEM | CXO_PEN | CXO_MESSAGES | CXO_CSRMESSAGES | CXO_MGNINSIDE | CXO_MARGIN);
    case IFC_CTXSAVESIZE:
    case IFC_NEXTENSIONS:
        return o.null() ? 4 : 0;
    case IFC_NMANAGERS:
        return o.u32(1);
    default:
        return 0;
    }
}

uint32_t statusInfo(uint32_t index, Out& o, TLInfoSource& source) {
    switch (index) {
    case 0:
        return 32;
    case STA_CONTEXTS:
        // The source is asked for the context count only when there is a buffer to write it to.
        return o.u32(o.null() ? 0 : source.contextCount());
    case STA_SYSCTXS:
        return o.u32(1);
    case STA_PKTRATE:
        return o.u32(TLWintabInfo::kDefaultPktRate);
    case STA_PKTDATA:
        return o.u32(PK_BUTTONS | PK_X | PK_Y);
    case STA_MANAGERS:
    case STA_SYSTEM:
        return o.u32(1);
    case STA_BUTTONUSE:
    case STA_SYSBTNUSE:
        return o.u32(7);
    default:
        return 0;
    }
}

uint32_t contextInfo(uint32_t index, Out& o, bool wide, TLInfoSource& source) {
    // Valid indexes are 0 to 34: 0 is the whole record, 1 the name, and 2 to 34 the 33 four-byte
    // fields after it.
    if (index >= 35)
        return 0;
    if (o.null())
        return index == 0 ? (wide ? sizeof(LOGCONTEXTW) : sizeof(LOGCONTEXTA))
                          : (index == CTX_NAME ? (wide ? kNameSizeW : kNameSizeA) : 4);
    const LOGCONTEXTA ctx = TLWintabInfo::defaultContext(source);
    if (index == 0) {
        if (!wide)
            return o.bytes(&ctx, sizeof ctx);
        LOGCONTEXTW w;
        TLWintabInfo::toWide(ctx, w);
        return o.bytes(&w, sizeof w);
    }
    if (index == CTX_NAME) {
        if (!wide)
            return o.bytes(ctx.lcName, kNameSizeA);
        char16_t name[LCNAMELEN] = {};
        // The name is widened into a zeroed 40-unit buffer, so the 80 bytes written are zero past
        // the text.
        tlWiden(ctx.lcName, LCNAMELEN, name, LCNAMELEN);
        return o.bytes(name, kNameSizeW);
    }
    // The offset is 40 + (index - 2) * 4 in the narrow record. CTX_PKTRATE (7) reads offset 60,
    // and CTX_SYSSENSY (34) reads the last four bytes at 168; both forms answer from these same
    // bytes.
    return o.bytes(reinterpret_cast<const uint8_t*>(&ctx) + LCNAMELEN + (index - 2) * 4, 4);
}

uint32_t deviceInfo(uint32_t index, Out& o, bool wide) {
    switch (index) {
    case 0:
        return wide ? 336 : 296;
    case DVC_NAME:
        if (o.null())
            return wide ? kNameSizeW : kNameSizeA;
        // Zeroing the whole field first leaves its tail, after the name's terminator, zero.
        o.zero(wide ? kNameSizeW : kNameSizeA);
        return o.text("Generic Tablet", wide);
    case DVC_HARDWARE:
        return o.u32(HWC_HARDPROX | HWC_PHYSID_CURSORS);
    case DVC_NCSRTYPES:
        return o.u32(2);
    case DVC_FIRSTCSR:
        return o.u32(1);
    case DVC_PKTRATE:
        return o.u32(TLWintabInfo::kDefaultPktRate);
    case DVC_PKTDATA:
        return o.u32(TLWintabInfo::kDefaultPktData);
    case DVC_PKTMODE:
        return o.u32(0);
    case DVC_CSRDATA:
        return o.u32(0x0400);
    case DVC_XMARGIN:
        return o.u32(0);
    case DVC_YMARGIN:
        return o.u32(125);
    case DVC_ZMARGIN:
        return o.u32(1);
    case DVC_X:
    case DVC_Y:
        return axis(o, 0, kFullExtent, TU_INCHES, 0x13D80000);
    case DVC_Z:
        if (o.null())
            return sizeof(AXIS);
        o.zero(sizeof(AXIS));
        return 0;
    case DVC_NPRESSURE:
        return axis(o, 0, 8191, 0, 0);
    case DVC_TPRESSURE:
        return 0;
    case DVC_ORIENTATION: {
        // Three axes, 48 bytes: azimuth 0 to 3600 and altitude 0 to 900, in tenths of a degree as
        // in the header's packet layout, with twist all zero.
        const AXIS a[3] = {{0, 3600, TU_CIRCLE, 0x0E100000}, {0, 900, TU_CIRCLE, 0x0E100000}, {0, 0, 0, 0}};
        return o.bytes(a, sizeof a);
    }
    case DVC_ROTATION:
        return o.null() ? 3 * sizeof(AXIS) : 0;
    default:
        return 0;
    }
}

uint32_t cursorInfo(uint32_t cursor, uint32_t index, Out& o, bool wide) {
    // Indexed by cursor number 0 to 2, taken from the category offset; cursor 0 has no name.
    static const char* const kNames[3] = {"", "Pressure Stylus", "Eraser"};
    switch (index) {
    case 0:
        return 2048;
    case CSR_NAME:
        if (o.null())
            return wide ? kNameSizeW : kNameSizeA;
        if (cursor == 0) {
            o.zero(wide ? kNameSizeW : kNameSizeA);
            return 0;
        }
        return o.text(kNames[cursor], wide);
    case CSR_ACTIVE:
        return o.u32(1);
    case CSR_PKTDATA:
        return o.u32(0x15FF);
    case CSR_BUTTONS:
        return o.u8(3);
    case CSR_BUTTONBITS:
        return o.u8(7);
    case CSR_BTNNAMES: {
        // A list of names, each one terminated, the list ending with an empty one; wide text in
        // the wide form.
        static const char kButtonNames[41] = "Lower Barrel Button\0Upper Barrel Button\0";
        // 41 bytes: two 20-byte names plus the literal's own terminator, which is the empty name
        // ending the list. The wide form is 82 bytes.
        return o.characters(kButtonNames, sizeof kButtonNames, wide);
    }
    case CSR_BUTTONMAP: {
        uint8_t map[32];
        for (uint8_t i = 0; i < 32; ++i)
            map[i] = i;
        return o.bytes(map, sizeof map);
    }
    case CSR_SYSBTNMAP: {
        // Buttons 0, 1 and 2 map to left, right and middle click; the remaining 29 entries stay
        // SBN_NONE.
        uint8_t map[32] = {SBN_LCLICK, SBN_RCLICK, SBN_MCLICK};
        return o.bytes(map, sizeof map);
    }
    case CSR_NPBUTTON:
        // Only the stylus, cursor 1, has a pressure button; the other cursors answer 0 bytes.
        return cursor == 1 ? o.u8(0) : 0;
    case CSR_NPBTNMARKS: {
        if (cursor != 1)
            return 0;
        const uint32_t marks[2] = {0, 1};
        return o.bytes(marks, sizeof marks);
    }
    case CSR_NPRESPONSE: {
        uint32_t response[256];
        for (uint32_t i = 0; i < 256; ++i)
            response[i] = i;
        return o.bytes(response, sizeof response);
    }
    case CSR_PHYSID:
        return o.u32(0x0F00 + cursor);
    case CSR_TYPE:
        if (cursor == 0)
            return 0;
        return o.u32(cursor == 1 ? 0x0822 : 0x082A);
    default:
        return 0;
    }
}

} // namespace

namespace TLWintabInfo {

LOGCONTEXTA defaultContext(TLInfoSource& source) {
    LOGCONTEXTA c;
    // Zeroing first makes every field not set below 0. strncpy copies at most 39 bytes, so the
    // name always keeps a terminator.
    std::memset(&c, 0, sizeof c);
    std::strncpy(c.lcName, "Default Context", LCNAMELEN - 1);
    c.lcOptions = CXO_SYSTEM;
    c.lcStatus = CXS_ONTOP;
    c.lcMsgBase = WT_DEFBASE;
    c.lcPktRate = kDefaultPktRate;
    c.lcPktData = kDefaultPktData;
    c.lcPktMode = 0;
    c.lcMoveMask = PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE;
    c.lcBtnDnMask = 7;
    c.lcBtnUpMask = 7;
    c.lcInExtX = kFullExtent;
    c.lcInExtY = kFullExtent;
    c.lcOutExtX = kFullExtent;
    c.lcOutExtY = kFullExtent;
    c.lcSensX = kOne;
    c.lcSensY = kOne;
    c.lcSysSensX = kOne;
    c.lcSysSensY = kOne;
    TLScreenArea screen;
    // Without a known screen, the system area stays zero and the output stays 0 to 0x7FFF on both
    // axes.
    if (source.virtualScreen(screen)) {
        c.lcSysOrgX = screen.x;
        c.lcSysOrgY = screen.y;
        c.lcSysExtX = screen.width;
        c.lcSysExtY = screen.height;
        if (source.defaultOutputIsVirtualScreen()) {
            c.lcOutOrgX = screen.x;
            c.lcOutOrgY = screen.y;
            c.lcOutExtX = screen.width;
            c.lcOutExtY = screen.height;
        }
    }
    return c;
}

uint32_t answer(uint32_t category, uint32_t index, void* output, bool wide, TLInfoSource& source) {
    Out o(output);
    if (category == 0)
        return 2048;
    // Every category above 1000 is answered as WTI_DEVICES.
    if (category > 1000)
        category = WTI_DEVICES;
    switch (category) {
    case WTI_INTERFACE:
        return interfaceInfo(index, o, wide);
    case WTI_STATUS:
        return statusInfo(index, o, source);
    case WTI_DEFCONTEXT:
    case WTI_DEFSYSCTX:
        return contextInfo(index, o, wide, source);
    case WTI_DEVICES:
        return index < 19 ? deviceInfo(index, o, wide) : 0;
    case WTI_CURSORS:
    // Cursor categories 200 to 202 give cursors 0 to 2, the index into kNames. Indexes above 20
    // answer 0.
    case WTI_CURSORS + 1:
    case WTI_CURSORS + 2:
        return index <= 20 ? cursorInfo(category - WTI_CURSORS, index, o, wide) : 0;
    default:
        return 0;
    }
}

void toWide(const LOGCONTEXTA& in, LOGCONTEXTW& out) {
    std::memset(&out, 0, sizeof out);
    // tlWiden writes at most 39 units plus the terminator. The fields are copied raw, from offset
    // 40 in the narrow record to offset 80 in the wide one.
    tlWiden(in.lcName, LCNAMELEN, out.lcName, LCNAMELEN);
    std::memcpy(reinterpret_cast<uint8_t*>(&out) + kNameSizeW,
                reinterpret_cast<const uint8_t*>(&in) + kNameSizeA, kFieldsSize);
}

void toNarrow(const LOGCONTEXTW& in, LOGCONTEXTA& out) {
    std::memset(&out, 0, sizeof out);
    // tlNarrow keeps only whole UTF-8 characters, so a long name may lose its last characters to
    // fit in 39 bytes.
    tlNarrow(in.lcName, LCNAMELEN, out.lcName, LCNAMELEN);
    std::memcpy(reinterpret_cast<uint8_t*>(&out) + kNameSizeA,
                reinterpret_cast<const uint8_t*>(&in) + kNameSizeW, kFieldsSize);
}

} // namespace TLWintabInfo
