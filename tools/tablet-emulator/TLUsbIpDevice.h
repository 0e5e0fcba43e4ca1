#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A USB device of the kernel served over USB/IP: one end of a socket pair is handed to vhci-hcd,
// this end answers the kernel's transfers. The core knows the wire format and the standard
// requests (descriptors, configuration, status); what the device does is its function's business.
//
// Every message starts with a 48-byte header of big-endian 32-bit words (command, seqnum, devid,
// direction, endpoint, then five command-specific words and 8 bytes: the setup packet of a submit,
// in USB byte order). OUT data follows a submit; IN data follows its reply.
class TLUsbIpDevice {
public:
    struct Transfer {
        uint32_t seqnum = 0;
        uint32_t endpoint = 0;
        bool in = false;
        size_t length = 0; // asked for (IN) or sent (OUT)
        uint8_t setup[8] = {};
        std::vector<uint8_t> data; // OUT data
    };

    // What the device does. Called on the device's thread.
    class Function {
    public:
        virtual ~Function() = default;
        virtual std::vector<uint8_t> deviceDescriptor() = 0;
        virtual std::vector<uint8_t> configDescriptor() = 0;
        // String `index` (not 0) as UTF-16LE bytes; false when there is none.
        virtual bool stringDescriptor(int index, std::vector<uint8_t>& bytes) = 0;
        // A control transfer the core does not answer itself: the IN answer, or false for a stall.
        virtual bool control(const Transfer& t, std::vector<uint8_t>& answer) = 0;
        // A transfer on another endpoint: complete it now or later with TLUsbIpDevice::complete;
        // the default stalls it.
        virtual void submit(TLUsbIpDevice& device, const Transfer& t);
        // The kernel gave up on a transfer; true when it was still pending (it must then never be
        // completed).
        virtual bool unlink(uint32_t /*seqnum*/) { return false; }
        // The connection ended (unplugged or the kernel closed it).
        virtual void ended() {}
    };

    static constexpr int kSpeedFull = 2;
    static constexpr int kStatusStall = -32; // -EPIPE

    explicit TLUsbIpDevice(Function& function, bool verbose = false);
    ~TLUsbIpDevice();

    // Plugs the device into the first free port of vhci-hcd; false with a message on stderr.
    bool attach(int speed = kSpeedFull);
    void detach();
    bool attached() const { return m_running; }
    // The root-hub port in use (0-based), -1 when detached.
    int port() const { return m_port; }
    // The device's name in sysfs once enumerated ("B-P" under vhci_hcd.0), "" before.
    std::string sysfsName() const;
    // Completes a transfer; thread-safe.
    bool complete(uint32_t seqnum, bool in, int status, const uint8_t* data, size_t length);

private:
    void serve();
    void handleSubmit(Transfer& t);
    bool standardControl(const Transfer& t, std::vector<uint8_t>& answer, bool& handled);

    Function& m_function;
    bool m_verbose;
    int m_port = -1;
    int m_fd = -1;
    int m_wakeFd = -1;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopping{false};
    std::mutex m_writeMutex; // one writer of the socket at a time
};
