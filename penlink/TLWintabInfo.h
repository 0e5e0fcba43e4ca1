#pragma once

#include "penlink/wintab.h"
#include "platform/TLPenlinkPlatform.h"

#include <cstdint>

// The answers of the Wintab information queries: one generic pen tablet with a pressure stylus and
// an eraser. The few answers that depend on the process come from a TLInfoSource.

class TLInfoSource {
public:
    virtual ~TLInfoSource() = default;
    // Number of contexts this process has open.
    virtual uint32_t contextCount() = 0;
    // The virtual screen; false when it is not known (no display).
    virtual bool virtualScreen(TLScreenArea& area) = 0;
    // Whether the default context's output area is the virtual screen for this application.
    virtual bool defaultOutputIsVirtualScreen() = 0;
};

namespace TLWintabInfo {

constexpr uint32_t kDefaultPktData = 0x15C0;
constexpr uint32_t kDefaultPktRate = 200;

// The default context as the library hands it out.
LOGCONTEXTA defaultContext(TLInfoSource& source);

// WTInfoA (wide = false) and WTInfoW (wide = true): the size of the answer in bytes, 0 when the
// category or index is not supported. With a null output nothing is written.
uint32_t answer(uint32_t category, uint32_t index, void* output, bool wide, TLInfoSource& source);

// The context record conversions between the narrow and the wide form.
void toWide(const LOGCONTEXTA& in, LOGCONTEXTW& out);
void toNarrow(const LOGCONTEXTW& in, LOGCONTEXTA& out);

} // namespace TLWintabInfo
