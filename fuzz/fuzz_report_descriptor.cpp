// The report descriptor parser on arbitrary bytes: no crash, no overread, and long items (which
// carry nothing the layer uses) never change the result.
#include "platform/TLReportDescriptor.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TLReportDescriptorInfo info;
    const bool ok = tlParseReportDescriptor(data, size, info);
    std::vector<uint8_t> longer(data, data + size);
    longer.insert(longer.begin(), {0xFE, 0x02, 0x10, 0xAA, 0xBB});
    TLReportDescriptorInfo info2;
    const bool ok2 = tlParseReportDescriptor(longer.data(), longer.size(), info2);
    if (ok != ok2 ||
        (ok && (info.usagePage != info2.usagePage || info.inputReportLength != info2.inputReportLength ||
                info.outputReportLength != info2.outputReportLength)))
        std::abort();
    return 0;
}
