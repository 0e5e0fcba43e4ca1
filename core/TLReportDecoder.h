#pragma once

#include "config/TLDeviceConfig.h"
#include "core/TLDataPacket.h"
#include "core/TLTabletContext.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Report layout shared by the decoders: byte 0 report id, byte 1 class.
constexpr uint8_t kTabletReportId = 9;
constexpr uint8_t kReportClassPen = 0x41;
constexpr uint8_t kReportClassKey = 0x42;
constexpr uint8_t kReportClassTouch = 0x43;

// The fields of a pen report as read from the bytes, before the adjustments of pen processing.
struct TLPenSample {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t pressure = 0;
    int8_t tiltX = 0;
    int8_t tiltY = 0;
    bool button1 = false;
    bool button2 = false;
    uint32_t status = 0;
};

// The adjustments pen processing makes inside the pen decoder once the raw fields are read
// (pressure curve, tilt and pressure switches, edge calibration). It may change the sample in place.
using TLPenAdjustment =
    std::function<void(TLPenSample& sample, const TLTabletContext& tablet, const TLDeviceConfig& config)>;

// A view of one raw report.
struct TLReportBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
    TLReportBytes() = default;
    TLReportBytes(const uint8_t* d, size_t n) : data(d), size(n) {}
    TLReportBytes(const std::vector<uint8_t>& v) : data(v.data()), size(v.size()) {} // NOLINT
};

// Reads the raw pen fields; false when the report is too short for its coordinate width.
bool readPenSample(TLReportBytes report, const TLTabletContext& tablet, TLPenSample& out);

// Each decoder returns an empty pointer when the report gives no packet. `tablet` is the first
// tablet's context, or nullptr when no tablet is open.
TLDataPacketPtr decodePen(TLReportBytes report, const TLTabletContext* tablet, const TLDeviceConfig& config,
                          const TLPenAdjustment& adjust = {});
TLDataPacketPtr decodeKey(TLReportBytes report, const TLTabletContext* tablet);
TLDataPacketPtr decodeDial(TLReportBytes report, const TLTabletContext* tablet);
TLDataPacketPtr decodeTouch(TLReportBytes report);

// Checks id and class and hands the report to its decoder; touch reports only while the touch strip
// is enabled in the active configuration.
TLDataPacketPtr classifyReport(TLReportBytes report, const TLTabletContext* tablet,
                               const TLDeviceConfig& config, const TLPenAdjustment& adjust = {});
