#pragma once

#include "platform/TLDdcBackend.h"

#include <cstdint>
#include <memory>
#include <vector>

// VCP codes of the features the driver adjusts.
namespace TLVcp {
constexpr uint8_t FactoryColour = 0x08; // write 1: restore the factory colour defaults
constexpr uint8_t Brightness = 0x10;
constexpr uint8_t Contrast = 0x12;
constexpr uint8_t ColourPreset = 0x14;
constexpr uint8_t RedGain = 0x16;
constexpr uint8_t GreenGain = 0x18;
constexpr uint8_t BlueGain = 0x1A;
constexpr uint8_t SaveSettings = 0xB0; // write 1: store the current settings in the monitor
} // namespace TLVcp

// Capability flags that capabilities() reports.
enum TLDdcCaps : uint32_t {
    TLDdcCapBrightness = 0x2,
    TLDdcCapColourTemperature = 0x4,
    TLDdcCapContrast = 0x8,
};

// Colour temperature preset codes (as the dialog uses them) and the colour preset values of the monitor.
namespace TLColourPreset {
constexpr int SRGB = 1;
constexpr int K4000 = 2;
constexpr int K5000 = 4;
constexpr int K6500 = 8;
constexpr int K7500 = 16;
constexpr int K9300 = 32;
constexpr int User = 240;
// The VCP 0x14 value of a preset code; -1 for an unknown code.
int vcpValue(int code);
// The preset code of a VCP 0x14 value; 0 for a value we do not name.
int fromVcpValue(int value);
} // namespace TLColourPreset

// Control of one monitor over DDC/CI. Every call is a transaction with the monitor that runs on the
// DDC worker thread; the calling (GUI) thread waits in a local event loop, so windows keep painting.
class ITLDDCControl {
public:
    virtual ~ITLDDCControl();

    // Selects the monitor whose 128-byte EDID base block is `edid`. False when it cannot be reached;
    // status() says why.
    virtual bool selectMonitor(const std::vector<uint8_t>& edid) = 0;
    virtual TLDdcStatus status() const = 0;
    // TLDdcCaps of the features that read back; the argument is ignored. Logs "monitor err:".
    virtual uint32_t capabilities(int unused) = 0;
    virtual bool getBrightness(int& min, int& current, int& max) = 0;
    virtual bool getContrast(int& min, int& current, int& max) = 0;
    // Each array becomes {min, current, max}. True only when all three channels read.
    virtual bool getRgbGain(std::vector<int>& red, std::vector<int>& green, std::vector<int>& blue) = 0;
    // The current preset code; 0 when it cannot be read or is not one we name.
    virtual int colorTemperature() = 0;
    // Writes wait until they are done and report their real result. Values are limited to
    // 0..maximum as read from the monitor.
    virtual bool setBrightness(int value) = 0;
    virtual bool setContrast(int value) = 0;
    virtual bool setColorTemperature(int code) = 0;
    // Writes the non-zero gains; true when at least one was written and all writes succeeded.
    virtual bool setRgbGain(int red, int green, int blue) = 0;
    // Writes one gain (0 red, 1 green, 2 blue), 0 included.
    virtual bool setGain(int channel, int value) = 0;
    virtual bool resetFactory() = 0;
    virtual bool saveSettings() = 0;

    // Queues a write of a ranged feature and returns at once. Writes of one code coalesce to the
    // latest value and are at least 300 ms apart. False when the value cannot be queued (nothing
    // selected, or the feature's maximum is unknown because it never read).
    virtual bool post(uint8_t code, int value) = 0;
    // Waits until the queued writes are done; false when one of them failed.
    virtual bool flush() = 0;
    // Drops the queued writes that have not been sent.
    virtual void discard() = 0;
};

// A control on the process's DDC worker and the platform's backend.
std::shared_ptr<ITLDDCControl> createDDCControl();

// Tells the DDC worker that the monitor list changed: cached failures are forgotten and the
// displays are detected again on the next selection.
void tlDdcMonitorsChanged();
