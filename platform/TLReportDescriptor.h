#pragma once

#include <cstddef>
#include <cstdint>

// What the HID layer needs from a HID report descriptor.
struct TLReportDescriptorInfo {
    uint16_t usagePage = 0;           // usage page of the first top-level collection
    uint16_t usage = 0;               // usage of the first top-level collection
    bool usesReportIds = false;       // at least one Report ID item
    uint16_t inputReportLength = 0;   // longest input report in bytes, report id byte included
    uint16_t outputReportLength = 0;  // longest output report in bytes, report id byte included
    uint16_t featureReportLength = 0; // longest feature report in bytes, report id byte included
};

// Parses a report descriptor. Report lengths count one leading byte for the report id whether or
// not the device numbers its reports (a device without report ids is read with a 0 in byte 0); a
// direction without any report has length 0.
//
// False for a descriptor that cannot describe a device: a truncated item, a reserved item type,
// report id 0 or above 255, Pop without Push, unbalanced collections, a main item outside every
// collection, no collection at all, a report longer than 65534 bytes, push depth above 32.
bool tlParseReportDescriptor(const uint8_t* data, size_t size, TLReportDescriptorInfo& out);
