// Opens the emulated monitor's EDID through the platform's DDC/CI backend and prints the outcome:
// "status: <name>", then "brightness: <current> <max>" when it could be read. Used by the kernel
// tests to try the backend as an ordinary user.
#include "TLEmulatedMonitor.h"
#include "platform/TLDdcBackend.h"

#include <cstdio>

namespace {
const char* name(TLDdcStatus s) {
    switch (s) {
    case TLDdcStatus::Ok:
        return "ok";
    case TLDdcStatus::NoBuses:
        return "no-buses";
    case TLDdcStatus::NoPermission:
        return "no-permission";
    case TLDdcStatus::NoDisplay:
        return "no-display";
    case TLDdcStatus::AmbiguousDisplay:
        return "ambiguous";
    case TLDdcStatus::NoReply:
        return "no-reply";
    case TLDdcStatus::Unavailable:
        return "unavailable";
    }
    return "?";
}
} // namespace

int main() {
    auto backend = tlCreateDdcBackend();
    const TLDdcStatus status = backend->open(TLEmulatedMonitor::makeEdid("TLV1560"));
    std::printf("status: %s\n", name(status));
    TLVcpValue value;
    if (status == TLDdcStatus::Ok && backend->getVcp(0x10, value))
        std::printf("brightness: %d %d\n", value.current, value.maximum);
    return 0;
}
