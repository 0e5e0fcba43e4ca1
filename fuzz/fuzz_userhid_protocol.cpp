// The user-space HID device protocol on arbitrary packets: decoding never crashes, and whatever
// decodes encodes back to the same bytes. The socket-name parser gets the same bytes as a name.
#include "platform/TLUserHidProtocol.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TLUserHidMessage m;
    if (tlUserHidDecode(data, size, m)) {
        std::vector<uint8_t> again;
        switch (m.type) {
        case TLUserHidMessageType::Description:
            again = tlUserHidEncodeDescription(m.description);
            break;
        case TLUserHidMessageType::StringRequest:
            again = tlUserHidEncodeStringRequest(m.sequence, m.stringIndex);
            break;
        case TLUserHidMessageType::StringAnswer:
            again = tlUserHidEncodeStringAnswer(m.sequence, m.stringIndex, m.stringOk, m.data);
            break;
        case TLUserHidMessageType::OutputReport:
        case TLUserHidMessageType::InputReport:
            again = tlUserHidEncodeReport(m.type, m.data.data(), m.data.size());
            break;
        }
        if (again != std::vector<uint8_t>(data, data + size))
            std::abort();
    }
    const std::string name(reinterpret_cast<const char*>(data), size);
    uint16_t vid, pid;
    int iface;
    if (tlUserHidParseSocketName(name, vid, pid, iface)) {
        const std::string path = tlUserHidInterfacePath(name);
        if (path.empty() || path.compare(path.size() - name.size(), name.size(), name) != 0)
            std::abort();
    }
    return 0;
}
