// The emulated tablet as a USB device of the kernel: a USB/IP server on one end of a socket pair
// whose other end is handed to vhci-hcd. The kernel enumerates the device (full speed), binds usbhid
// and makes a hidraw node; reading that node polls the interrupt-IN endpoint, writing it sends
// interrupt-OUT transfers, and libusb's string queries arrive as control transfers.
//
// The USB/IP wire format and the device's standard requests are TLUsbIpDevice's; this file is the
// tablet's HID function.

#include "platform/TLHidPath.h"
#include "tools/tablet-emulator/TLEmulatorLink.h"
#include "tools/tablet-emulator/TLUsbIpDevice.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kSpeedFull = TLUsbIpDevice::kSpeedFull;
// Endpoint numbers as the transfer header carries them, without the direction bit; the config
// descriptor ORs 0x80 into the IN one to give address 0x81, and submit compares t.endpoint against
// these numbers.
constexpr uint8_t kEndpointIn = 1;  // 0x81
constexpr uint8_t kEndpointOut = 2; // 0x02
// Written as wMaxPacketSize into both interrupt endpoint descriptors.
constexpr uint16_t kMaxPacket = 64; // full-speed interrupt endpoints
// Bound on reports waiting for an IN transfer; sendInputReport drops the oldest beyond it, so a
// host that polls slowly gets the newest 64.
constexpr size_t kMaxQueuedReports = 64;
// findHidraw accepts only hidraw devices whose resolved sysfs path lies under this directory.
const char kVhciDir[] = "/sys/devices/platform/vhci_hcd.0";

// Appends low byte then high byte (USB order): 0x0200 becomes 00 02.
void putLe16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

// Yields an empty string when resolution fails; findHidraw then skips the node, because an empty
// path cannot start with kVhciDir.
std::string realPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// HID Report Count item with a one-byte (0x95) or two-byte (0x96) payload: count 63 gives 95 3F,
// count 300 gives 96 2C 01.
void appendReportCount(std::vector<uint8_t>& d, unsigned count) {
    if (count <= 0xFF) {
        d.insert(d.end(), {0x95, static_cast<uint8_t>(count)});
    } else {
        d.push_back(0x96);
        putLe16(d, static_cast<uint16_t>(count));
    }
}

} // namespace

// One application collection on the description's usage page with report ID 9 and 8-bit fields of
// 0..255. Each report's count is its length minus the ID byte: inputReportLength 64 gives a Report
// Count of 63.
std::vector<uint8_t> tlEmulatorReportDescriptor(const TLUserHidDescription& d) {
    std::vector<uint8_t> r = {0x06,
                              static_cast<uint8_t>(d.usagePage),
                              static_cast<uint8_t>(d.usagePage >> 8),
                              0x09,
                              0x01,
                              0xA1,
                              0x01, // usage 1, application collection
                              0x85,
                              0x09, // report id 9
                              0x15,
                              0x00,
                              0x26,
                              0xFF,
                              0x00,
                              0x75,
                              0x08}; // bytes 0..255
    // A length of 0 or 1 leaves that report out, since the ID byte alone carries no data.
    if (d.inputReportLength > 1) {
        r.insert(r.end(), {0x09, 0x01});
        appendReportCount(r, d.inputReportLength - 1u);
        r.insert(r.end(), {0x81, 0x02}); // input: data, variable, absolute
    }
    if (d.outputReportLength > 1) {
        r.insert(r.end(), {0x09, 0x01});
        appendReportCount(r, d.outputReportLength - 1u);
        r.insert(r.end(), {0x91, 0x02}); // output
    }
    r.push_back(0xC0);
    return r;
}

// 18-byte device descriptor: class 0 (taken from the interface), 64-byte endpoint 0, the
// description's vendor and product ids, and bcdDevice 1.00.
std::vector<uint8_t> tlEmulatorDeviceDescriptor(const TLUserHidDescription& d) {
    std::vector<uint8_t> r = {18, 1};
    putLe16(r, 0x0200); // USB 2.0: no BOS, no device qualifier at full speed
    r.insert(r.end(), {0, 0, 0, 64});
    putLe16(r, d.vendorId);
    putLe16(r, d.productId);
    putLe16(r, 0x0100);
    // No manufacturer string, product string 2, no serial number, one configuration.
    r.insert(r.end(), {0, 2, 0, 1}); // product name: string 2; one configuration
    return r;
}

// Config header (total length patched at the end, config value 1, attributes 0x80, 50 × 2 mA),
// placeholder interfaces, the HID interface with two endpoints, its HID descriptor and the
// interrupt IN and OUT endpoints.
std::vector<uint8_t> tlEmulatorConfigDescriptor(const TLUserHidDescription& d) {
    const std::vector<uint8_t> report = tlEmulatorReportDescriptor(d);
    const uint8_t number = static_cast<uint8_t>(std::max(d.interfaceNumber, 0));
    // bNumInterfaces is number + 1: interfaceNumber 2 gives placeholders 0 and 1, with the tablet
    // at 2 and a count of 3.
    std::vector<uint8_t> r = {9, 2, 0, 0, static_cast<uint8_t>(number + 1), 1, 0, 0x80, 50};
    // The interfaces before the tablet's are placeholders without endpoints (vendor class, so no
    // driver binds them); the tablet's interface is numbered as on the hardware.
    for (uint8_t i = 0; i < number; ++i)
        r.insert(r.end(), {9, 4, i, 0, 0, 0xFF, 0, 0, 0});
    r.insert(r.end(), {9, 4, number, 0, 2, 3, 0, 0, 0});
    // HID 1.11, country 0, one class descriptor of type 0x22 (report), whose length follows so the
    // host fetches exactly the descriptor that control() returns.
    r.insert(r.end(), {9, 0x21, 0x11, 0x01, 0, 1, 0x22});
    putLe16(r, static_cast<uint16_t>(report.size()));
    // Interrupt endpoints, 64-byte packets, interval 1 (one frame at full speed).
    r.insert(r.end(), {7, 5, static_cast<uint8_t>(0x80 | kEndpointIn), 3});
    putLe16(r, kMaxPacket);
    r.push_back(1);
    r.insert(r.end(), {7, 5, kEndpointOut, 3});
    putLe16(r, kMaxPacket);
    r.push_back(1);
    // wTotalLength is set only once everything is appended: interfaceNumber 0 gives 9+9+9+7+7 = 41
    // bytes.
    r[2] = static_cast<uint8_t>(r.size());
    r[3] = static_cast<uint8_t>(r.size() >> 8);
    return r;
}

namespace {

// The tablet's HID function on the generic USB/IP device core (TLUsbIpDevice).
class TLUsbIpLink : public TLEmulatorLink, private TLUsbIpDevice::Function {
public:
    // The device core gets this object as its Function, so its callbacks land in the overrides
    // below.
    explicit TLUsbIpLink(bool verbose) : m_verbose(verbose), m_device(*this, verbose) {}
    // Detaches in the body, while the mutex and queues the callbacks use still exist; m_device is
    // declared before them and so is destroyed after them.
    ~TLUsbIpLink() override { stop(); }

    void setStringHandler(StringHandler h) override { m_strings = std::move(h); }
    void setOutputHandler(OutputHandler h) override { m_outputs = std::move(h); }
    void setConnectionHandler(ConnectionHandler h) override { m_connections = std::move(h); }

    // A second start first stops the running device. The report descriptor is cached here for
    // control(), and the node is awaited for up to 600 × 50 ms = 30 s.
    bool start(const TLUserHidDescription& description) override {
        stop();
        m_description = description;
        m_hidraw.clear();
        m_reportDescriptor = tlEmulatorReportDescriptor(description);
        if (!m_device.attach(kSpeedFull))
            return false;
        // Kept so findHidraw and interfacePath know the root-hub port after attach.
        m_port = m_device.port();
        // Arrived once the kernel has made the hidraw node of the interface.
        for (int i = 0; i < 600 && m_hidraw.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            findHidraw();
        }
        if (m_hidraw.empty()) {
            std::fprintf(stderr, "the kernel made no hidraw node for the USB device\n");
            // Detaches the device again, so no half-enumerated device stays plugged in after a
            // failure.
            stop();
            return false;
        }
        return true;
    }

    // Does nothing when not attached, so calling it after a failed attach, an earlier stop or from
    // the destructor is harmless. Pending seqnums and queued reports belong to the ended
    // connection and are dropped.
    void stop() override {
        if (!m_device.attached())
            return;
        m_device.detach();
        setPolling(false);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingIn.clear();
        m_heldOut.clear();
        m_queued.clear();
    }

    bool running() const override { return m_device.attached(); }

    // Returns 1 when the report was queued (one reader) and 0 when no one polls; it is handed at
    // once to any IN transfer already waiting.
    size_t sendInputReport(const uint8_t* report, size_t len) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_polling)
            return 0; // nobody reads: the report is lost, as with a host that does not poll
        m_queued.emplace_back(report, report + len);
        if (m_queued.size() > kMaxQueuedReports)
            m_queued.pop_front();
        flushIn();
        return 1;
    }

    // At most one client: polling is inferred from IN transfers on the single hidraw node.
    size_t clientCount() const override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_polling ? 1 : 0;
    }

    // Before the node is found, only the port number identifies the device.
    std::string interfacePath() const override {
        if (m_hidraw.empty())
            return "usb port " + std::to_string(m_port);
        return tlHidInterfacePath(m_description.vendorId, m_description.productId,
                                  m_description.interfaceNumber, m_hidraw);
    }

    // After `after` more OUT transfers pass, later ones are held unanswered. Clearing the wedge
    // lets new ones through, but those already held stay held until the kernel unlinks them or
    // stop runs.
    bool setOutputWedged(bool wedged, int after) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wedged = wedged;
        m_passBeforeWedge = after;
        return true;
    }

private:
    // An IN transfer the kernel is waiting on: its seqnum for the completion and the length it
    // asked for.
    struct PendingIn {
        uint32_t seqnum;
        size_t length;
    };

    // Finds the hidraw node on this port from each node's resolved device path. For port 1, rhport
    // is "-2" because sysfs ports are 1-based; a path .../usb3/3-2/3-2:1.0/<hid> has "3-2" as its
    // third component from the end, which ends in "-2" and matches.
    void findHidraw() {
        const std::string rhport = "-" + std::to_string(m_port + 1);
        DIR* d = ::opendir("/sys/class/hidraw");
        if (!d)
            return;
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.compare(0, 6, "hidraw") != 0)
                continue;
            // .../vhci_hcd.0/usbB/B-P/B-P:1.I/<hid device>
            const std::string hid = realPath("/sys/class/hidraw/" + name + "/device");
            const size_t s1 = hid.rfind('/');
            // The zero guards keep rfind from being called with s - 1 wrapped around, which would
            // search the whole string again.
            const size_t s2 = s1 == std::string::npos || s1 == 0 ? std::string::npos : hid.rfind('/', s1 - 1);
            const size_t s3 = s2 == std::string::npos || s2 == 0 ? std::string::npos : hid.rfind('/', s2 - 1);
            // Nodes of real hardware or of paths too short to hold B-P are skipped.
            if (s3 == std::string::npos || hid.find(std::string(kVhciDir) + "/") != 0)
                continue;
            const std::string usbDevice = hid.substr(s3 + 1, s2 - s3 - 1);
            // The size check requires a bus number before the dash; the first match ends the scan.
            if (usbDevice.size() > rhport.size() &&
                usbDevice.compare(usbDevice.size() - rhport.size(), rhport.size(), rhport) == 0) {
                m_hidraw = name;
                break;
            }
        }
        ::closedir(d);
    }

    // The flag changes under the lock, but the connection handler runs after it is released, so
    // the handler may call back into the link without deadlocking. It fires only on a change, so
    // repeated IN submits report one client once; turning off drops queued reports.
    void setPolling(bool polling) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_polling == polling)
                return;
            m_polling = polling;
            if (!polling)
                m_queued.clear();
        }
        if (m_connections)
            m_connections(polling ? 1 : 0);
    }

    // Completes pending IN transfers with queued reports. Caller holds m_mutex.
    void flushIn() {
        // Pairs the oldest waiting transfer with the oldest report, cutting the report to the
        // length asked for: a 64-byte report for an 8-byte request sends its first 8 bytes.
        // Whatever is left unmatched waits for the other side.
        while (!m_pendingIn.empty() && !m_queued.empty()) {
            const PendingIn in = m_pendingIn.front();
            m_pendingIn.pop_front();
            const std::vector<uint8_t>& r = m_queued.front();
            m_device.complete(in.seqnum, true, 0, r.data(), std::min(r.size(), in.length));
            m_queued.pop_front();
        }
    }

    // The device core answers the device's own descriptors, its status and SET_CONFIGURATION.
    std::vector<uint8_t> deviceDescriptor() override { return tlEmulatorDeviceDescriptor(m_description); }
    std::vector<uint8_t> configDescriptor() override { return tlEmulatorConfigDescriptor(m_description); }
    // Without a string handler every string request fails, which the core answers as a stall.
    bool stringDescriptor(int index, std::vector<uint8_t>& bytes) override {
        return m_strings && m_strings(index, bytes);
    }

    // The interface's requests on endpoint 0: its report descriptor and the HID class requests.
    bool control(const TLUsbIpDevice::Transfer& t, std::vector<uint8_t>& answer) override {
        const uint8_t type = t.setup[0], request = t.setup[1];
        const uint16_t value = static_cast<uint16_t>(t.setup[2] | (t.setup[3] << 8));
        const uint16_t index = static_cast<uint16_t>(t.setup[4] | (t.setup[5] << 8));
        bool ok = false;
        answer.clear();
        // Type 0x81 is device-to-host, standard, to an interface; a report descriptor asked for on
        // another interface stalls.
        if (request == 6 && type == 0x81) { // GET_DESCRIPTOR of the interface
            if ((value >> 8) == 0x22 && index == m_description.interfaceNumber) {
                answer = m_reportDescriptor;
                ok = true;
            }
        } else if (request == 0 && (type & 0x80)) { // GET_STATUS
            answer = {0, 0};
            ok = true;
        } else if ((request == 1 && (type & 0x7F) <= 2) ||    // CLEAR_FEATURE
                   (request == 0x0A && type == 0x21) ||       // SET_IDLE
                   (request == 0x0B && (type & 0x7F) == 1)) { // SET_INTERFACE / SET_PROTOCOL
            ok = true;
        }
        if (ok && !t.in && (type & 0x60) == 0x20 && request == 9 && m_outputs)
            m_outputs(t.data); // SET_REPORT on the control pipe
        return ok;
    }

    // IN on endpoint 1 marks the node as read and waits for a report; OUT on endpoint 2 goes to
    // the output handler unless wedged; any other endpoint or direction stalls.
    void submit(TLUsbIpDevice& device, const TLUsbIpDevice::Transfer& t) override {
        if (t.endpoint == kEndpointIn && t.in) {
            // Called before taking m_mutex because setPolling takes the lock itself and may call
            // the connection handler.
            setPolling(true);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pendingIn.push_back({t.seqnum, t.length});
            flushIn();
            return;
        }
        if (t.endpoint == kEndpointOut && !t.in) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // With setOutputWedged(true, 2), two more OUT transfers pass and the third is
                // held.
                if (m_wedged && m_passBeforeWedge > 0) {
                    --m_passBeforeWedge;
                } else if (m_wedged) {
                    m_heldOut.push_back(t.seqnum); // never completed; only an unlink ends it
                    return;
                }
            }
            if (m_outputs)
                m_outputs(t.data);
            // An OUT completion carries no data, only the number of bytes accepted.
            device.complete(t.seqnum, false, 0, nullptr, t.data.size());
            return;
        }
        device.complete(t.seqnum, t.in, TLUsbIpDevice::kStatusStall, nullptr, 0);
    }

    // Searches both waiting lists; true tells the core that the transfer was still pending, so it
    // is never completed. A seqnum in neither list returns false.
    bool unlink(uint32_t target) override {
        if (m_verbose)
            std::printf("usb unlink %d\n", static_cast<int>(target));
        bool pending = false, inGone = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto in = std::find_if(m_pendingIn.begin(), m_pendingIn.end(),
                                   [&](const PendingIn& p) { return p.seqnum == target; });
            if (in != m_pendingIn.end()) {
                m_pendingIn.erase(in);
                pending = true;
                // Polling ends only when this removes the last waiting IN transfer; unlinking a
                // held OUT never changes it.
                inGone = m_pendingIn.empty();
            }
            auto out = std::find(m_heldOut.begin(), m_heldOut.end(), target);
            if (out != m_heldOut.end()) {
                m_heldOut.erase(out);
                pending = true;
            }
        }
        // Outside the lock, since setPolling takes m_mutex itself.
        if (inGone)
            setPolling(false); // the hidraw node was closed
        return pending;
    }

    // The end of the connection counts as the reader going away.
    void ended() override { setPolling(false); }

    bool m_verbose;
    TLUsbIpDevice m_device;
    StringHandler m_strings;
    OutputHandler m_outputs;
    ConnectionHandler m_connections;
    TLUserHidDescription m_description;
    std::vector<uint8_t> m_reportDescriptor;
    int m_port = -1;
    // Node name such as "hidraw3"; empty from start until findHidraw matches.
    std::string m_hidraw;
    mutable std::mutex m_mutex; // guards everything below
    // True from the first IN submit until the last one is unlinked, the connection ends or stop
    // runs.
    bool m_polling = false;
    bool m_wedged = false;
    // OUT transfers still let through while wedged; counts down to 0.
    int m_passBeforeWedge = 0;
    std::deque<PendingIn> m_pendingIn;
    // Seqnums of OUT transfers held by the wedge; left until unlinked or cleared by stop.
    std::deque<uint32_t> m_heldOut;
    // Reports waiting for an IN transfer; never more than kMaxQueuedReports.
    std::deque<std::vector<uint8_t>> m_queued;
};

} // namespace

std::unique_ptr<TLEmulatorLink> tlCreateUsbIpLink(bool verbose) {
    return std::make_unique<TLUsbIpLink>(verbose);
}
