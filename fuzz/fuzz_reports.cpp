// Report classification and decoding. The first three input bytes pick the tablet description
// (coordinate width, key count, dial-key count); the rest is one raw report, copied into a buffer of
// exactly its size so any read past its end is caught.
#include "core/TLReportDecoder.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    TLTabletContext tablet;
    tablet.coordBytes = data[0] % 5;
    tablet.keyCount = data[1];
    tablet.dialKeyCount = data[2];
    tablet.hasKeys = tablet.keyCount != 0;
    tablet.hasDialKeys = tablet.dialKeyCount != 0;
    data += 3;
    size -= 3;

    std::unique_ptr<uint8_t[]> copy(new uint8_t[size ? size : 1]);
    if (size)
        std::memcpy(copy.get(), data, size);
    const TLReportBytes report(copy.get(), size);

    TLDeviceConfig config;
    config.tablet.enableFlags = TLEnableTouch;
    const TLPenAdjustment adjust = [](TLPenSample& s, const TLTabletContext&, const TLDeviceConfig&) {
        s.pressure = uint16_t(s.pressure & 0x1FFF);
    };
    classifyReport(report, &tablet, config, adjust);
    classifyReport(report, nullptr, config);
    decodePen(report, &tablet, config);
    decodeKey(report, &tablet);
    decodeDial(report, &tablet);
    decodeTouch(report);
    return 0;
}
