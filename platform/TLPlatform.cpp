/*
 * Gives the HID interfaces their out-of-line destructors, narrows the service's device list to one
 * vendor and product id, and writes report bytes as space-separated lower-case hex pairs.
 */
#include "platform/TLHidService.h"

ITLHidDevice::~ITLHidDevice() = default;
ITLHidService::~ITLHidService() = default;

std::vector<TLHidDeviceInfo> ITLHidService::enumerateMatching(uint16_t vendorId, uint16_t productId) {
    std::vector<TLHidDeviceInfo> matching;
    for (TLHidDeviceInfo& info : enumerate())
        if (info.vendorId == vendorId && info.productId == productId)
            matching.push_back(std::move(info));
    return matching;
}

std::string tlReportToHex(const uint8_t* data, size_t length) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    // Three characters per byte (two digits and a separator), one more than needed since the last
    // byte has no separator; for example {0x0A, 0xFF} gives "0a ff".
    s.reserve(length * 3);
    for (size_t i = 0; i < length; ++i) {
        if (i)
            s.push_back(' ');
        s.push_back(digits[data[i] >> 4]);
        s.push_back(digits[data[i] & 0xF]);
    }
    return s;
}
