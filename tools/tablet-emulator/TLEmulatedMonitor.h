#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// An emulated pen-display monitor as its I2C bus sees it: the EDID at address 0x50 (offset write,
// sequential read) and DDC/CI at 0x37 with the VESA framing. It keeps a set of ranged VCP registers
// and a time-stamped log of the writes it received. The bridge of the emulator serves it on a real
// kernel bus; tests drive it in-process through TLEmulatedDdcBackend. Thread-safe.
class TLEmulatedMonitor {
public:
    enum class Mode {
        Normal,
        Silent, // DDC/CI is switched off: 0x37 does not acknowledge; the EDID still answers
        Slow,   // replies are ready only 200 ms after the request
    };
    // Milliseconds on a monotonic clock.
    using Clock = std::function<int64_t()>;

    struct Write {
        int64_t timeMs = 0;
        uint8_t code = 0; // the VCP code; 0x0C for the save-settings command
        int value = 0;    // as sent, before the monitor clamps it
    };

    struct Register {
        int current = 0;
        int maximum = 0;
    };

    static constexpr uint8_t kEdidAddress = 0x50;
    static constexpr uint8_t kDdcAddress = 0x37;
    static constexpr int kSlowReplyMs = 200;

    // A valid 128-byte EDID base block (header, checksum) for the identity ("TLV1560": three
    // letters, four hex digits of the product code) with the serial number given.
    static std::vector<uint8_t> makeEdid(const std::string& identity, uint32_t serial = 1);

    explicit TLEmulatedMonitor(Clock clock = {});

    std::vector<uint8_t> edid() const;
    void setEdid(std::vector<uint8_t> edid);
    Mode mode() const;
    void setMode(Mode mode);
    // Sets a register and its factory value; a maximum of 0 removes it (the code becomes unsupported).
    void setRegister(uint8_t code, int current, int maximum);
    bool hasRegister(uint8_t code) const;
    Register reg(uint8_t code) const;
    std::vector<Write> writes() const;
    std::vector<Write> writesOf(uint8_t code) const;
    void clearWrites();
    int saves() const;
    // The write log, one line per write: "<ms> set 0x10 50" or "<ms> save".
    std::string logText() const;

    // Called (under the monitor's lock) with every write as it arrives.
    void setWriteListener(std::function<void(const Write&)> listener);

    // One I2C message. False when no device acknowledges the address.
    bool i2cWrite(uint8_t address, const uint8_t* data, size_t size);
    bool i2cRead(uint8_t address, uint8_t* data, size_t size);

private:
    int64_t now() const;
    void handleRequest(const uint8_t* payload, size_t size);
    void queueReply(std::vector<uint8_t> payload);
    void record(uint8_t code, int value);

    mutable std::mutex m_mutex;
    Clock m_clock;
    Mode m_mode = Mode::Normal;
    std::vector<uint8_t> m_edid;
    uint8_t m_edidOffset = 0;
    std::map<uint8_t, Register> m_registers;
    std::map<uint8_t, Register> m_factory;
    std::vector<Write> m_writes;
    std::function<void(const Write&)> m_listener;
    int m_saves = 0;
    std::vector<uint8_t> m_reply; // framed, empty when nothing is pending
    int64_t m_replyReadyAt = 0;
};
