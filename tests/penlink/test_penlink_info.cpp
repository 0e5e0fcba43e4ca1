/*
 * Tests the library's info query, reached through the fake rig, against a table of category and
 * index cases in both the narrow and the wide form. For each case the test checks the size
 * returned with an output buffer and without one. It also checks the bytes written and that the
 * byte just past them is left alone. Further tests cover the whole default context record in both
 * forms and how the default output area depends on the process path and on whether a screen
 * exists. The remaining tests check that the first query starts the pipe client only once, and
 * that the status count follows the contexts this process opened.
 */
#include "tests/penlink/TLPenlinkFakes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Packs each value as four bytes, low byte first, so u32s({0x0400}) gives 00 04 00 00; every
// numeric expectation below assumes the answers are laid out little-endian.
Bytes u32s(std::initializer_list<uint32_t> values) {
    Bytes b;
    for (uint32_t v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return b;
}

// Copies exactly size bytes, zeros included: text("WINTAB", 7) keeps the terminator, and the
// button-names case keeps the zero after each name.
Bytes text(const char* s, size_t size) {
    Bytes b(s, s + size);
    return b;
}

// A text in a zero-filled field of the given size.
Bytes padded(const char* s, size_t size) {
    // The text is copied without its terminator and the rest of the field stays zero; the text
    // must be shorter than size or the copy runs past the buffer.
    Bytes b(size, 0);
    std::memcpy(b.data(), s, std::strlen(s));
    return b;
}

// The same bytes as UTF-16 code units (the texts are ASCII).
Bytes widened(const Bytes& narrow) {
    // Puts a zero after every byte, which for ASCII is little-endian UTF-16; the length doubles,
    // so the 7 narrow bytes of IFC_WINTABID become the 14 of its sizeW.
    Bytes b;
    for (uint8_t c : narrow) {
        b.push_back(c);
        b.push_back(0);
    }
    return b;
}

// Picks how the test turns a case's bytes into the expected output for each form.
enum Kind {
    Value,   // the bytes are written, the same in both forms
    Text,    // the bytes are a text: the wide form writes it as UTF-16
    Nothing, // nothing is written
    // The expected output is nullSizeA or nullSizeW zero bytes, even though the call returns 0:
    // DVC_Z returns 0 yet must clear 16 bytes.
    Zeroed,  // the output (null-output size) is zeroed
};

// One query and its expected answers; only the narrow bytes are stored, because the wide ones are
// derived from them for Text cases.
struct InfoCase {
    const char* what;
    UINT category;
    UINT index;
    UINT sizeA, sizeW;         // with an output
    UINT nullSizeA, nullSizeW; // without
    Kind kind;
    Bytes bytes; // the narrow form's output
};

// With no expected bytes, the check reduces to out[0] still holding kFill, which means nothing was
// written.
const Bytes kNone;

// Builds the larger expected buffers first, then lists every case; the sizes with and without an
// output can differ, as for IFC_WINTABID (7 written, 40 reported for a null output).
std::vector<InfoCase> infoCases() {
    // buttonMap holds 0 to 31, while sysMap is 32 zero bytes with only its first three set.
    Bytes buttonMap, sysMap(32, 0), response;
    for (uint32_t i = 0; i < 32; ++i)
        buttonMap.push_back(static_cast<uint8_t>(i));
    sysMap[0] = 1;
    sysMap[1] = 4;
    sysMap[2] = 7;
    // 256 words, each holding its own index, make the 1024 bytes that CSR_NPRESPONSE must return.
    for (uint32_t i = 0; i < 256; ++i) {
        const Bytes v = u32s({i});
        response.insert(response.end(), v.begin(), v.end());
    }
    // One four-word range shared by DVC_X and DVC_Y, 16 bytes each.
    const Bytes xAxis = u32s({0, 0x7FFF, 1, 0x13D80000});
    return {
        {"category 0", 0, 0, 2048, 2048, 2048, 2048, Nothing, kNone},
        {"interface size", 1, 0, 72, 112, 72, 112, Nothing, kNone},
        {"IFC_WINTABID", 1, 1, 7, 14, 40, 80, Text, text("WINTAB", 7)},
        {"IFC_SPECVERSION", 1, 2, 2, 2, 2, 2, Value, {0x04, 0x01}},
        {"IFC_IMPLVERSION (a WORD)", 1, 3, 2, 2, 2, 2, Value, {0x04, 0x01}},
        {"IFC_NDEVICES", 1, 4, 4, 4, 4, 4, Value, u32s({1})},
        {"IFC_NCURSORS", 1, 5, 4, 4, 4, 4, Value, u32s({2})},
        {"IFC_NCONTEXTS", 1, 6, 4, 4, 4, 4, Value, u32s({16})},
        {"IFC_CTXOPTIONS", 1, 7, 4, 4, 4, 4, Value, u32s({0xC00F})},
        {"IFC_CTXSAVESIZE", 1, 8, 0, 0, 4, 4, Nothing, kNone},
        {"IFC_NEXTENSIONS", 1, 9, 0, 0, 4, 4, Nothing, kNone},
        {"IFC_NMANAGERS", 1, 10, 4, 4, 4, 4, Value, u32s({1})},
        {"interface index 11", 1, 11, 0, 0, 0, 0, Nothing, kNone},
        {"status size", 2, 0, 32, 32, 32, 32, Nothing, kNone},
        {"STA_CONTEXTS", 2, 1, 4, 4, 4, 4, Value, u32s({0})},
        {"STA_SYSCTXS", 2, 2, 4, 4, 4, 4, Value, u32s({1})},
        {"STA_PKTRATE", 2, 3, 4, 4, 4, 4, Value, u32s({200})},
        {"STA_PKTDATA", 2, 4, 4, 4, 4, 4, Value, u32s({0x01C0})},
        {"STA_MANAGERS", 2, 5, 4, 4, 4, 4, Value, u32s({1})},
        {"STA_SYSTEM", 2, 6, 4, 4, 4, 4, Value, u32s({1})},
        {"STA_BUTTONUSE", 2, 7, 4, 4, 4, 4, Value, u32s({7})},
        {"STA_SYSBTNUSE", 2, 8, 4, 4, 4, 4, Value, u32s({7})},
        {"status index 9", 2, 9, 0, 0, 0, 0, Nothing, kNone},
        {"CTX_NAME", 3, 1, 40, 80, 40, 80, Text, padded("Default Context", 40)},
        {"CTX_OPTIONS", 3, 2, 4, 4, 4, 4, Value, u32s({1})},
        {"CTX_STATUS", 3, 3, 4, 4, 4, 4, Value, u32s({4})},
        {"CTX_MSGBASE", 3, 5, 4, 4, 4, 4, Value, u32s({0x7FF0})},
        {"CTX_PKTRATE", 3, 7, 4, 4, 4, 4, Value, u32s({200})},
        {"CTX_PKTDATA", 3, 8, 4, 4, 4, 4, Value, u32s({0x15C0})},
        {"CTX_PKTMODE", 3, 9, 4, 4, 4, 4, Value, u32s({0})},
        {"CTX_MOVEMASK", 3, 10, 4, 4, 4, 4, Value, u32s({0x05C0})},
        {"CTX_BTNUPMASK", 3, 12, 4, 4, 4, 4, Value, u32s({7})},
        {"CTX_INEXTY", 3, 17, 4, 4, 4, 4, Value, u32s({0x7FFF})},
        {"CTX_OUTORGX (virtual screen)", 3, 19, 4, 4, 4, 4, Value, u32s({static_cast<uint32_t>(-1280)})},
        {"CTX_OUTEXTY (virtual screen)", 3, 23, 4, 4, 4, 4, Value, u32s({1200})},
        {"CTX_SENSX", 3, 25, 4, 4, 4, 4, Value, u32s({0x10000})},
        {"CTX_SENSZ", 3, 27, 4, 4, 4, 4, Value, u32s({0})},
        {"CTX_SYSEXTX", 3, 31, 4, 4, 4, 4, Value, u32s({3200})},
        {"CTX_SYSSENSY", 3, 34, 4, 4, 4, 4, Value, u32s({0x10000})},
        {"context index 35", 3, 35, 0, 0, 0, 0, Nothing, kNone},
        {"WTI_DEFSYSCTX answers as the default context", 4, 8, 4, 4, 4, 4, Value, u32s({0x15C0})},
        {"devices size", 100, 0, 296, 336, 296, 336, Nothing, kNone},
        {"DVC_NAME", 100, 1, 15, 30, 40, 80, Text, padded("Generic Tablet", 40)},
        {"DVC_HARDWARE", 100, 2, 4, 4, 4, 4, Value, u32s({12})},
        {"DVC_NCSRTYPES", 100, 3, 4, 4, 4, 4, Value, u32s({2})},
        {"DVC_FIRSTCSR", 100, 4, 4, 4, 4, 4, Value, u32s({1})},
        {"DVC_PKTRATE", 100, 5, 4, 4, 4, 4, Value, u32s({200})},
        {"DVC_PKTDATA", 100, 6, 4, 4, 4, 4, Value, u32s({0x15C0})},
        {"DVC_PKTMODE", 100, 7, 4, 4, 4, 4, Value, u32s({0})},
        {"DVC_CSRDATA", 100, 8, 4, 4, 4, 4, Value, u32s({0x0400})},
        {"DVC_XMARGIN", 100, 9, 4, 4, 4, 4, Value, u32s({0})},
        {"DVC_YMARGIN", 100, 10, 4, 4, 4, 4, Value, u32s({125})},
        {"DVC_ZMARGIN", 100, 11, 4, 4, 4, 4, Value, u32s({1})},
        {"DVC_X", 100, 12, 16, 16, 16, 16, Value, xAxis},
        {"DVC_Y", 100, 13, 16, 16, 16, 16, Value, xAxis},
        {"DVC_Z", 100, 14, 0, 0, 16, 16, Zeroed, kNone},
        {"DVC_NPRESSURE", 100, 15, 16, 16, 16, 16, Value, u32s({0, 8191, 0, 0})},
        {"DVC_TPRESSURE", 100, 16, 0, 0, 0, 0, Nothing, kNone},
        {"DVC_ORIENTATION", 100, 17, 48, 48, 48, 48, Value,
         u32s({0, 3600, 3, 0x0E100000, 0, 900, 3, 0x0E100000, 0, 0, 0, 0})},
        {"DVC_ROTATION", 100, 18, 0, 0, 48, 48, Nothing, kNone},
        {"devices index 19", 100, 19, 0, 0, 0, 0, Nothing, kNone},
        {"second device", 101, 1, 0, 0, 0, 0, Nothing, kNone},
        {"category above 1000 answers as the devices", 1234, 2, 4, 4, 4, 4, Value, u32s({12})},
        {"cursor size", 200, 0, 2048, 2048, 2048, 2048, Nothing, kNone},
        {"cursor 0 CSR_NAME", 200, 1, 0, 0, 40, 80, Zeroed, kNone},
        {"cursor 1 CSR_NAME", 201, 1, 16, 32, 40, 80, Text, text("Pressure Stylus", 16)},
        {"cursor 2 CSR_NAME", 202, 1, 7, 14, 40, 80, Text, text("Eraser", 7)},
        {"CSR_ACTIVE", 202, 2, 4, 4, 4, 4, Value, u32s({1})},
        {"CSR_PKTDATA", 201, 3, 4, 4, 4, 4, Value, u32s({0x15FF})},
        {"CSR_BUTTONS", 201, 4, 1, 1, 1, 1, Value, {3}},
        {"CSR_BUTTONBITS", 200, 5, 1, 1, 1, 1, Value, {7}},
        {"CSR_BTNNAMES", 201, 6, 41, 82, 41, 82, Text,
         text("Lower Barrel Button\0Upper Barrel Button\0", 41)},
        {"CSR_BUTTONMAP", 201, 7, 32, 32, 32, 32, Value, buttonMap},
        {"CSR_SYSBTNMAP", 202, 8, 32, 32, 32, 32, Value, sysMap},
        {"cursor 1 CSR_NPBUTTON", 201, 9, 1, 1, 1, 1, Value, {0}},
        {"cursor 2 CSR_NPBUTTON", 202, 9, 0, 0, 0, 0, Nothing, kNone},
        {"cursor 1 CSR_NPBTNMARKS", 201, 10, 8, 8, 8, 8, Value, u32s({0, 1})},
        {"cursor 0 CSR_NPBTNMARKS", 200, 10, 0, 0, 0, 0, Nothing, kNone},
        {"CSR_NPRESPONSE", 200, 11, 1024, 1024, 1024, 1024, Value, response},
        {"CSR_TPBUTTON", 201, 12, 0, 0, 0, 0, Nothing, kNone},
        {"cursor 0 CSR_PHYSID", 200, 15, 4, 4, 4, 4, Value, u32s({0x0F00})},
        {"cursor 2 CSR_PHYSID", 202, 15, 4, 4, 4, 4, Value, u32s({0x0F02})},
        {"CSR_MODE", 201, 16, 0, 0, 0, 0, Nothing, kNone},
        {"cursor 1 CSR_TYPE", 201, 20, 4, 4, 4, 4, Value, u32s({0x0822})},
        {"cursor 2 CSR_TYPE", 202, 20, 4, 4, 4, 4, Value, u32s({0x082A})},
        {"cursor 0 CSR_TYPE", 200, 20, 0, 0, 0, 0, Nothing, kNone},
        {"cursor index 21", 201, 21, 0, 0, 0, 0, Nothing, kNone},
        {"cursor 3", 203, 1, 0, 0, 0, 0, Nothing, kNone},
    };
}

// A sentinel byte; any byte past the expected answer that no longer holds it shows an overwrite.
constexpr uint8_t kFill = 0xCC;

// Each case is queried twice in each form: once with a buffer and once with a null output, whose
// size is checked separately.
TEST(PenlinkInfo, EveryCategoryAndIndexInBothForms) {
    TLPenlinkRig rig;
    for (const InfoCase& c : infoCases()) {
        for (const bool wide : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (wide ? " (W)" : " (A)"));
            // 2048 bytes is the largest size in the table, so every answer fits with room left for
            // the sentinel check.
            Bytes out(2048, kFill);
            const UINT size = rig.lib->info(c.category, c.index, out.data(), wide);
            EXPECT_EQ(size, wide ? c.sizeW : c.sizeA);
            EXPECT_EQ(rig.lib->info(c.category, c.index, nullptr, wide), wide ? c.nullSizeW : c.nullSizeA);

            Bytes expected = c.bytes;
            // Only Text cases change between forms; Value bytes must be identical in both.
            if (c.kind == Text && wide)
                expected = widened(c.bytes);
            // Zeroed cases take their length from the null-output size, because the returned size
            // is 0.
            if (c.kind == Zeroed)
                expected.assign(wide ? c.nullSizeW : c.nullSizeA, 0);
            // Compares just the expected prefix; the cast is needed because iterator arithmetic
            // takes a signed offset.
            EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(expected.size())), expected);
            // Nothing beyond the answer is touched.
            EXPECT_EQ(out[expected.size()], kFill);
        }
    }
}

// The narrow record is 172 bytes and the wide one 212: the 40-character name field grows from 40
// to 80 bytes, and everything after it keeps its layout.
TEST(PenlinkInfo, WholeDefaultContextInBothForms) {
    TLPenlinkRig rig;
    LOGCONTEXTA a;
    ASSERT_EQ(rig.lib->info(WTI_DEFCONTEXT, 0, &a, false), 172u);
    EXPECT_STREQ(a.lcName, "Default Context");
    EXPECT_EQ(a.lcPktData, 0x15C0u);
    EXPECT_EQ(a.lcSysOrgX, -1280);
    EXPECT_EQ(a.lcSysExtY, 1200);

    LOGCONTEXTW w;
    // Filling with 0xCC first means lcName[39] reading zero proves the call cleared the name's
    // tail rather than leaving stale memory.
    std::memset(&w, 0xCC, sizeof w);
    ASSERT_EQ(rig.lib->info(WTI_DEFCONTEXT, 0, &w, true), 212u);
    EXPECT_EQ(std::u16string(w.lcName), u"Default Context");
    EXPECT_EQ(w.lcName[39], 0); // the rest of the name field is zero
    // After the name, 212 - 80 = 172 - 40 = 132 bytes remain in each form, and they must match
    // exactly.
    EXPECT_EQ(std::memcmp(reinterpret_cast<uint8_t*>(&w) + 80, reinterpret_cast<uint8_t*>(&a) + 40, 132), 0);
}

// Where the default context maps its output, by application.
TEST(PenlinkInfo, DefaultOutputAreaFollowsTheApplication) {
    // Each case sets the executable path and screen presence, then gives the expected output
    // origin and extents of the default context.
    struct Case {
        const char* path;
        bool hasScreen;
        int32_t orgX, extX, extY;
    };
    const Case cases[] = {
        {"/usr/bin/sketcher", true, -1280, 3200, 1200},            // unknown: the virtual screen
        {"/opt/apps/Photoshop.exe", true, 0, 0x7FFF, 0x7FFF},      // known
        {"/opt/apps/2020/Photoshop.exe", true, -1280, 3200, 1200}, // known, but a year in the path
        {"/opt/2019/sai.exe", true, 0, 0x7FFF, 0x7FFF},            // sai keeps the full range
        {"/opt/CLIPStudioPaint.exe", true, -1280, 3200, 1200},     // no product version: not known
        {"/usr/bin/sketcher", false, 0, 0x7FFF, 0x7FFF},           // no display: the table values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A fresh rig per case, so neither the path nor any cached answer carries over to the next
        // case.
        TLPenlinkRig rig;
        rig.process->path = c.path;
        rig.windows->hasScreen = c.hasScreen;
        LOGCONTEXTA a;
        ASSERT_EQ(rig.lib->info(WTI_DEFCONTEXT, 0, &a, false), 172u);
        EXPECT_EQ(a.lcOutOrgX, c.orgX);
        EXPECT_EQ(a.lcOutExtX, c.extX);
        EXPECT_EQ(a.lcOutExtY, c.extY);
    }
}

// The start counter reads 0 before any query and 1 after two queries, so the second query must not
// restart the pipe; a callback must also be registered.
TEST(PenlinkInfo, FirstQueryStartsThePipeOnce) {
    TLPenlinkRig rig;
    EXPECT_EQ(rig.pipe->starts, 0);
    EXPECT_EQ(rig.lib->info(0, 0, nullptr, false), 2048u);
    rig.lib->info(WTI_INTERFACE, IFC_WINTABID, nullptr, true);
    EXPECT_EQ(rig.pipe->starts, 1);
    EXPECT_TRUE(rig.pipe->callback != nullptr);
}

// Two contexts opened for different windows must be counted, whereas the table's STA_CONTEXTS
// case, with none open, expects 0.
TEST(PenlinkInfo, StatusCountsThisProcessesContexts) {
    TLPenlinkRig rig;
    LOGCONTEXTA c = tlRawXContext();
    ASSERT_NE(rig.lib->openA(0x100, &c, true), 0u);
    ASSERT_NE(rig.lib->openA(0x200, &c, true), 0u);
    UINT count = 0;
    ASSERT_EQ(rig.lib->info(WTI_STATUS, STA_CONTEXTS, &count, false), 4u);
    EXPECT_EQ(count, 2u);
}

} // namespace
