#pragma once

// The emulated tablet: one model of the model table served as a user-space HID device or as a USB
// device of the kernel (USB/IP), and the command language that drives it (typed on standard input,
// in script files, built-in scripts).

#include "config/TLModelTable.h"
#include "tools/tablet-emulator/TLEmulatorLink.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct TLEmulatorOptions {
    std::string dir;  // device directory
    std::string tag;  // socket name tag
    bool usb = false; // a USB device of the kernel instead of a user-space device
    bool failString23 = false;
    int outputReportLength = 0; // 0: the model's
    std::string recordFile;     // mode commands, one hex line per report; empty: none
    bool verbose = false;
    // A known position error, as a pen display whose digitizer sits off its panel: every position
    // of a pen command is scaled by errorScale about the active area's centre and then moved by
    // (errorOffsetX, errorOffsetY) device units, limited to the active area.
    double errorOffsetX = 0.0;
    double errorOffsetY = 0.0;
    double errorScale = 1.0;
};

class TLEmulator {
public:
    TLEmulator(const TLModelInfo& model, const TLEmulatorOptions& options);
    ~TLEmulator();

    bool arrive();
    void leave();
    bool present() const { return m_device->running(); }
    std::string interfacePath() const { return m_device->interfacePath(); }
    // Number of mode commands received so far.
    int modeCommands() const { return m_modeCommands.load(); }
    // Waits up to timeoutMs for the first mode command; true once one has arrived.
    bool waitForModeCommand(int timeoutMs);

    // Runs one command line; false (with a message on stderr) for an unknown or malformed command.
    // "quit" sets quitRequested().
    bool execute(const std::string& line);
    // Runs every line of a script text; stops at the first failing line or when interrupted.
    bool runScript(const std::string& text);
    bool quitRequested() const { return m_quit.load(); }
    void interrupt() { m_interrupted = true; }

    // Built-in scripts for this model: names, and the script text of one ("" when unknown).
    static std::vector<std::string> builtinScriptNames();
    std::string builtinScript(const std::string& name) const;
    static std::string helpText();

    // Report builders (exposed for the built-in scripts and tests).
    std::vector<uint8_t> penReport(int status, uint32_t x, uint32_t y, uint16_t pressure, int tiltX,
                                   int tiltY) const;
    std::vector<uint8_t> keyReport(int kind, bool pressed, uint32_t maskOrValue) const;
    std::vector<uint8_t> touchReport(int gesture) const;

    // Status byte of pen reports: in range, tip down, barrel buttons, out of range.
    static constexpr int kPenInRange = 0xA0;
    static constexpr int kPenTip = 0x01;
    static constexpr int kBarrel1 = 0x02;
    static constexpr int kBarrel2 = 0x04;
    static constexpr int kPenOutOfRange = 0xC0;
    // Report id and the classes of input reports; kinds of key reports.
    static constexpr uint8_t kReportId = 9;
    static constexpr uint8_t kPenClass = 0x41;
    static constexpr uint8_t kKeyClass = 0x42;
    static constexpr uint8_t kTouchClass = 0x43;
    static constexpr int kKeyHard = 1;
    static constexpr int kKeySoft = 2;
    static constexpr int kKeyDial = 3;

private:
    struct Command {
        const char* name;
        bool locked; // runs under the command lock
        bool (*run)(TLEmulator& emulator, const std::vector<std::string>& args);
    };
    static const std::vector<Command>& commands();
    // The barrel-button bits of the status byte: button 1 wins when both are held.
    static int barrelStatus(int buttonBits);

    void send(const std::vector<uint8_t>& report);
    void onOutput(const std::vector<uint8_t>& report);
    // A pen report from arguments X Y [PRESSURE] [TILTX TILTY] starting at args[first]; refuses
    // arguments the command does not take.
    // The position the digitizer reports for a pen at (x, y), with the configured error.
    void applyPositionError(uint32_t& x, uint32_t& y) const;
    bool penCommand(int status, const std::vector<std::string>& args, size_t first, bool withPressure,
                    bool withTilt);
    bool keyCommand(int kind, const std::vector<std::string>& args);
    // Sends down and/or up for "press", "release" or "click"; false for another word.
    bool pressRelease(const std::string& how, const std::vector<uint8_t>& down,
                      const std::vector<uint8_t>& up);

    TLModelInfo m_model;
    TLEmulatorOptions m_options;
    std::unique_ptr<TLEmulatorLink> m_device;
    std::mutex m_commandMutex; // one command at a time: pen state, arrival and leaving
    std::mutex m_outMutex;
    FILE* m_record = nullptr;
    std::atomic<int> m_modeCommands{0};
    std::mutex m_modeMutex;
    std::condition_variable m_modeArrived;
    std::atomic<bool> m_quit{false};
    std::atomic<bool> m_interrupted{false};
    int m_buttonBits = 0; // 0x02 barrel button 1, 0x04 barrel button 2
    uint32_t m_lastX = 0, m_lastY = 0;
};
