#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Why a monitor cannot be reached over DDC/CI, in the order the checks run.
enum class TLDdcStatus {
    Ok,
    NoBuses,          // the machine has no I2C device node (i2c-dev not loaded, or no display bus)
    NoPermission,     // I2C device nodes exist, but none can be opened for reading and writing
    NoDisplay,        // no display on the buses sends this EDID
    AmbiguousDisplay, // more than one display sends this EDID (cloned EDIDs); we refuse to guess
    NoReply,          // the display is there but does not answer DDC/CI (switched off in its menu)
    Unavailable,      // the DDC/CI library could not be loaded
};

// One VCP feature value as the monitor reports it.
struct TLVcpValue {
    int current = 0;
    int maximum = 0;
};

// The DDC/CI link to one monitor. Not thread-safe: one thread owns an instance and makes every call.
// Every call is one complete transaction with the monitor; pacing between transactions is the
// caller's business.
class ITLDdcBackend {
public:
    virtual ~ITLDdcBackend();
    // Finds the monitor whose EDID base block is exactly `edid` (128 bytes) and opens it, closing
    // any monitor opened before. The result says why not when it fails.
    virtual TLDdcStatus open(const std::vector<uint8_t>& edid) = 0;
    virtual void close() = 0;
    // Forgets what is known about the buses and displays; the next open looks again.
    virtual void redetect() = 0;
    virtual bool getVcp(uint8_t code, TLVcpValue& out) = 0;
    virtual bool setVcp(uint8_t code, int value) = 0;
    // The platform's number for the last failure (0 when none), for the log.
    virtual int lastError() const = 0;
};

using TLDdcBackendFactory = std::function<std::unique_ptr<ITLDdcBackend>()>;

// The real backend of this platform. Loads the DDC/CI library on first use: a program that never
// adjusts a monitor never loads it. Never null; when the library cannot be loaded every open
// reports Unavailable.
std::unique_ptr<ITLDdcBackend> tlCreateDdcBackend();
