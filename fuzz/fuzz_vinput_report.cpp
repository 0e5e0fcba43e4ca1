// The virtual input device service's report decoder on arbitrary report sequences. The input is a
// series of records: one length byte, then that many report bytes (65 is a full report). Decoded
// actions also go through the uinput event translation.

#include "platform/TLVirtualInput.h"
#include "platform/linux/TLUinputDevices.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tlvi::State state;
    size_t at = 0;
    while (at < size) {
        const size_t len = data[at++];
        const size_t take = len < size - at ? len : size - at;
        // A copy of exactly the record's bytes, so any overread is caught.
        const std::vector<uint8_t> report(data + at, data + at + take);
        at += take;
        std::vector<tlvi::Action> actions;
        const tlvi::DecodeResult r = tlvi::decodeReport(report.data(), report.size(), state, actions);
        if (r != tlvi::DecodeResult::Ok && !actions.empty())
            __builtin_trap();
        for (const tlvi::Action& a : actions) {
            const bool absolute = a.type == tlvi::Action::PointerMove || a.type == tlvi::Action::PenMove;
            if (absolute && (a.x < 0 || a.x > tlvi::MaxCoordinate || a.y < 0 || a.y > tlvi::MaxCoordinate))
                __builtin_trap();
            if (a.pressure < 0 || a.pressure > tlvi::MaxPressure)
                __builtin_trap();
        }
        if (state.penTool == 0 && (state.penTouch || state.penButtons != 0))
            __builtin_trap();
        TLUinputDevices::translate(actions);
    }
    return 0;
}
