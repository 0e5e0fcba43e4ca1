// The emulated tablet as a USB device of the kernel: a USB/IP server on one end of a socket pair
// whose other end is handed to vhci-hcd. The kernel enumerates the device (full speed), binds usbhid
// and makes a hidraw node; reading that node polls the interrupt-IN endpoint, writing it sends
// interrupt-OUT transfers, and libusb's string queries arrive as control transfers.
//
// The wire format: every message starts with a 48-byte header of big-endian 32-bit words (command,
// seqnum, devid, direction, endpoint, then five command-specific words and 8 bytes: the setup packet
// of a submit, in USB byte order). OUT data follows a submit; IN data follows its reply.

#include "platform/TLHidPath.h"
#include "tools/tablet-emulator/TLEmulatorLink.h"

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

constexpr uint32_t kCmdSubmit = 1;
constexpr uint32_t kCmdUnlink = 2;
constexpr uint32_t kRetSubmit = 3;
constexpr uint32_t kRetUnlink = 4;
constexpr uint32_t kDirOut = 0;
constexpr uint32_t kDirIn = 1;
constexpr size_t kHeaderSize = 48;
constexpr int kStatusStall = -32;     // -EPIPE
constexpr int kStatusUnlinked = -104; // -ECONNRESET
constexpr int kSpeedFull = 2;
constexpr uint8_t kEndpointIn = 1;  // 0x81
constexpr uint8_t kEndpointOut = 2; // 0x02
constexpr uint16_t kMaxPacket = 64; // full-speed interrupt endpoints
constexpr size_t kMaxQueuedReports = 64;
constexpr size_t kMaxTransfer = 65536;
constexpr uint16_t kLanguageEnglishUs = 0x0409;
const char kVhciDir[] = "/sys/devices/platform/vhci_hcd.0";

void putBe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

uint32_t getBe32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void putLe16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

bool readFull(int fd, uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t r = ::read(fd, p, n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

bool writeFull(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t n = ::write(fd, text.data(), text.size());
    ::close(fd);
    return n == static_cast<ssize_t>(text.size());
}

std::string realPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// The first free high-speed port of the virtual host controller, -1 when there is none. Status
// lines: "hs  0000 004 000 00000000 000000 0-0" (hub, port, state 4 = free, ...).
int freeVhciPort() {
    std::ifstream f(std::string(kVhciDir) + "/status");
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream in(line);
        std::string hub, port, state;
        if (in >> hub >> port >> state && hub == "hs" && state == "004")
            return std::atoi(port.c_str());
    }
    return -1;
}

void appendReportCount(std::vector<uint8_t>& d, unsigned count) {
    if (count <= 0xFF) {
        d.insert(d.end(), {0x95, static_cast<uint8_t>(count)});
    } else {
        d.push_back(0x96);
        putLe16(d, static_cast<uint16_t>(count));
    }
}

} // namespace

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

std::vector<uint8_t> tlEmulatorDeviceDescriptor(const TLUserHidDescription& d) {
    std::vector<uint8_t> r = {18, 1};
    putLe16(r, 0x0200); // USB 2.0: no BOS, no device qualifier at full speed
    r.insert(r.end(), {0, 0, 0, 64});
    putLe16(r, d.vendorId);
    putLe16(r, d.productId);
    putLe16(r, 0x0100);
    r.insert(r.end(), {0, 2, 0, 1}); // product name: string 2; one configuration
    return r;
}

std::vector<uint8_t> tlEmulatorConfigDescriptor(const TLUserHidDescription& d) {
    const std::vector<uint8_t> report = tlEmulatorReportDescriptor(d);
    const uint8_t number = static_cast<uint8_t>(std::max(d.interfaceNumber, 0));
    std::vector<uint8_t> r = {9, 2, 0, 0, static_cast<uint8_t>(number + 1), 1, 0, 0x80, 50};
    // The interfaces before the tablet's are placeholders without endpoints (vendor class, so no
    // driver binds them); the tablet's interface is numbered as on the hardware.
    for (uint8_t i = 0; i < number; ++i)
        r.insert(r.end(), {9, 4, i, 0, 0, 0xFF, 0, 0, 0});
    r.insert(r.end(), {9, 4, number, 0, 2, 3, 0, 0, 0});
    r.insert(r.end(), {9, 0x21, 0x11, 0x01, 0, 1, 0x22});
    putLe16(r, static_cast<uint16_t>(report.size()));
    r.insert(r.end(), {7, 5, static_cast<uint8_t>(0x80 | kEndpointIn), 3});
    putLe16(r, kMaxPacket);
    r.push_back(1);
    r.insert(r.end(), {7, 5, kEndpointOut, 3});
    putLe16(r, kMaxPacket);
    r.push_back(1);
    r[2] = static_cast<uint8_t>(r.size());
    r[3] = static_cast<uint8_t>(r.size() >> 8);
    return r;
}

namespace {

struct Header {
    uint32_t command = 0, seqnum = 0, devid = 0, direction = 0, ep = 0;
    uint32_t word[5] = {};
    uint8_t setup[8] = {};
};

class TLUsbIpLink : public TLEmulatorLink {
public:
    explicit TLUsbIpLink(bool verbose) : m_verbose(verbose) {}
    ~TLUsbIpLink() override { stop(); }

    void setStringHandler(StringHandler h) override { m_strings = std::move(h); }
    void setOutputHandler(OutputHandler h) override { m_outputs = std::move(h); }
    void setConnectionHandler(ConnectionHandler h) override { m_connections = std::move(h); }

    bool start(const TLUserHidDescription& description) override {
        stop();
        m_description = description;
        m_hidraw.clear();
        m_reportDescriptor = tlEmulatorReportDescriptor(description);
        m_port = freeVhciPort();
        if (m_port < 0) {
            std::fprintf(stderr, "no free port on %s (is vhci-hcd loaded, are we root?)\n", kVhciDir);
            return false;
        }
        int sv[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0)
            return false;
        m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        // The kernel looks the descriptor up in the table of the process that writes it.
        const uint32_t devid = (1u << 16) | static_cast<uint32_t>(m_port + 2);
        const std::string attach = std::to_string(m_port) + " " + std::to_string(sv[1]) + " " +
                                   std::to_string(devid) + " " + std::to_string(kSpeedFull);
        const bool attached = m_wakeFd >= 0 && writeText(std::string(kVhciDir) + "/attach", attach);
        ::close(sv[1]);
        if (!attached) {
            std::fprintf(stderr, "cannot attach to %s/attach: %s\n", kVhciDir, std::strerror(errno));
            ::close(sv[0]);
            if (m_wakeFd >= 0)
                ::close(m_wakeFd);
            m_wakeFd = -1;
            return false;
        }
        m_fd = sv[0];
        m_stopping = false;
        m_running = true;
        m_thread = std::thread([this] { serve(); });
        // Arrived once the kernel has made the hidraw node of the interface.
        for (int i = 0; i < 600 && m_hidraw.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            findHidraw();
        }
        if (m_hidraw.empty()) {
            std::fprintf(stderr, "the kernel made no hidraw node for the USB device\n");
            stop();
            return false;
        }
        return true;
    }

    void stop() override {
        if (!m_running)
            return;
        m_stopping = true;
        writeText(std::string(kVhciDir) + "/detach", std::to_string(m_port));
        const uint64_t one = 1;
        if (::write(m_wakeFd, &one, sizeof one) < 0) {
        }
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
        ::close(m_wakeFd);
        m_fd = m_wakeFd = -1;
        setPolling(false);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingIn.clear();
        m_heldOut.clear();
        m_queued.clear();
        m_running = false;
    }

    bool running() const override { return m_running; }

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

    size_t clientCount() const override {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_polling ? 1 : 0;
    }

    std::string interfacePath() const override {
        if (m_hidraw.empty())
            return "usb port " + std::to_string(m_port);
        return tlHidInterfacePath(m_description.vendorId, m_description.productId,
                                  m_description.interfaceNumber, m_hidraw);
    }

    bool setOutputWedged(bool wedged, int after) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wedged = wedged;
        m_passBeforeWedge = after;
        return true;
    }

private:
    struct PendingIn {
        uint32_t seqnum;
        size_t length;
    };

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
            const size_t s2 = s1 == std::string::npos || s1 == 0 ? std::string::npos : hid.rfind('/', s1 - 1);
            const size_t s3 = s2 == std::string::npos || s2 == 0 ? std::string::npos : hid.rfind('/', s2 - 1);
            if (s3 == std::string::npos || hid.find(std::string(kVhciDir) + "/") != 0)
                continue;
            const std::string usbDevice = hid.substr(s3 + 1, s2 - s3 - 1);
            if (usbDevice.size() > rhport.size() &&
                usbDevice.compare(usbDevice.size() - rhport.size(), rhport.size(), rhport) == 0) {
                m_hidraw = name;
                break;
            }
        }
        ::closedir(d);
    }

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

    // Caller holds m_mutex.
    bool reply(const Header& request, int status, const uint8_t* data, size_t actualLength) {
        std::vector<uint8_t> out(kHeaderSize, 0);
        putBe32(&out[0], kRetSubmit);
        putBe32(&out[4], request.seqnum); // devid, direction and endpoint stay 0
        putBe32(&out[20], static_cast<uint32_t>(status));
        putBe32(&out[24], static_cast<uint32_t>(actualLength));
        if (request.direction == kDirIn && data)
            out.insert(out.end(), data, data + actualLength);
        return writeFull(m_fd, out.data(), out.size());
    }

    // Completes pending IN transfers with queued reports. Caller holds m_mutex.
    void flushIn() {
        while (!m_pendingIn.empty() && !m_queued.empty()) {
            const PendingIn in = m_pendingIn.front();
            m_pendingIn.pop_front();
            const std::vector<uint8_t>& r = m_queued.front();
            Header h;
            h.seqnum = in.seqnum;
            h.direction = kDirIn;
            reply(h, 0, r.data(), std::min(r.size(), in.length));
            m_queued.pop_front();
        }
    }

    void log(const char* fmt, int a, int b, int c) {
        if (m_verbose)
            std::printf(fmt, a, b, c);
    }
    void log(const char* fmt, int a, int b, const char* c) {
        if (m_verbose)
            std::printf(fmt, a, b, c);
    }

    // A control transfer on endpoint 0: the answer's bytes, or false for a stall.
    bool control(const uint8_t* setup, std::vector<uint8_t>& answer) {
        const uint8_t type = setup[0], request = setup[1];
        const uint16_t value = static_cast<uint16_t>(setup[2] | (setup[3] << 8));
        const uint16_t index = static_cast<uint16_t>(setup[4] | (setup[5] << 8));
        log("usb control %02X %02X %04X\n", type, request, value);
        if (request == 6 && (type == 0x80 || type == 0x81)) { // GET_DESCRIPTOR
            const uint8_t kind = static_cast<uint8_t>(value >> 8), number = static_cast<uint8_t>(value);
            if (type == 0x80 && kind == 1) {
                answer = tlEmulatorDeviceDescriptor(m_description);
            } else if (type == 0x80 && kind == 2 && number == 0) {
                answer = tlEmulatorConfigDescriptor(m_description);
            } else if (type == 0x80 && kind == 3 && number == 0) {
                answer = {4, 3};
                putLe16(answer, kLanguageEnglishUs);
            } else if (type == 0x80 && kind == 3) {
                std::vector<uint8_t> bytes;
                if (!m_strings || !m_strings(number, bytes) || bytes.size() > 253)
                    return false;
                answer = {static_cast<uint8_t>(bytes.size() + 2), 3};
                answer.insert(answer.end(), bytes.begin(), bytes.end());
            } else if (type == 0x81 && kind == 0x22 && index == m_description.interfaceNumber) {
                answer = m_reportDescriptor;
            } else {
                return false;
            }
            return true;
        }
        if (request == 0 && (type & 0x80)) { // GET_STATUS
            answer = {0, 0};
            return true;
        }
        if ((request == 9 && type == 0x00) ||          // SET_CONFIGURATION
            (request == 1 && (type & 0x7F) <= 2) ||    // CLEAR_FEATURE
            (request == 0x0A && type == 0x21) ||       // SET_IDLE
            (request == 0x0B && (type & 0x7F) == 1)) { // SET_INTERFACE / SET_PROTOCOL
            answer.clear();
            return true;
        }
        return false;
    }

    void handleSubmit(const Header& h, std::vector<uint8_t>& data) {
        const size_t length = h.word[1];
        if (h.ep == 0) {
            std::vector<uint8_t> answer;
            const bool ok = control(h.setup, answer);
            if (ok && h.direction == kDirOut && (h.setup[0] & 0x60) == 0x20 && h.setup[1] == 9 && m_outputs)
                m_outputs(data); // SET_REPORT on the control pipe
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!ok)
                reply(h, kStatusStall, nullptr, 0);
            else if (h.direction == kDirIn)
                reply(h, 0, answer.data(), std::min(answer.size(), length));
            else
                reply(h, 0, nullptr, data.size());
            return;
        }
        if (h.ep == kEndpointIn && h.direction == kDirIn) {
            setPolling(true);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pendingIn.push_back({h.seqnum, length});
            flushIn();
            return;
        }
        if (h.ep == kEndpointOut && h.direction == kDirOut) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_wedged && m_passBeforeWedge > 0) {
                    --m_passBeforeWedge;
                } else if (m_wedged) {
                    m_heldOut.push_back(h.seqnum); // never completed; only an unlink ends it
                    return;
                }
            }
            if (m_outputs)
                m_outputs(data);
            std::lock_guard<std::mutex> lock(m_mutex);
            reply(h, 0, nullptr, data.size());
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        reply(h, kStatusStall, nullptr, 0);
    }

    void handleUnlink(const Header& h) {
        const uint32_t target = h.word[0];
        log("usb unlink %d (unlink %d)%s\n", static_cast<int>(target), static_cast<int>(h.seqnum), "");
        bool pending = false, inGone = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto in = std::find_if(m_pendingIn.begin(), m_pendingIn.end(),
                                   [&](const PendingIn& p) { return p.seqnum == target; });
            if (in != m_pendingIn.end()) {
                m_pendingIn.erase(in);
                pending = true;
                inGone = m_pendingIn.empty();
            }
            auto out = std::find(m_heldOut.begin(), m_heldOut.end(), target);
            if (out != m_heldOut.end()) {
                m_heldOut.erase(out);
                pending = true;
            }
            // The reply echoes the unlink's own seqnum; the unlinked transfer gets no reply ever.
            std::vector<uint8_t> ret(kHeaderSize, 0);
            putBe32(&ret[0], kRetUnlink);
            putBe32(&ret[4], h.seqnum);
            putBe32(&ret[20], static_cast<uint32_t>(pending ? kStatusUnlinked : 0));
            writeFull(m_fd, ret.data(), ret.size());
        }
        if (inGone)
            setPolling(false); // the hidraw node was closed
    }

    void serve() {
        const char* ended = "";
        for (;;) {
            pollfd p[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
            if (::poll(p, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                ended = "poll failed";
                break;
            }
            if (p[1].revents)
                return; // stopped
            uint8_t raw[kHeaderSize];
            if (!readFull(m_fd, raw, sizeof raw)) {
                ended = "the kernel closed the connection";
                break;
            }
            Header h;
            h.command = getBe32(raw);
            h.seqnum = getBe32(raw + 4);
            h.devid = getBe32(raw + 8);
            h.direction = getBe32(raw + 12);
            h.ep = getBe32(raw + 16);
            for (int i = 0; i < 5; ++i)
                h.word[i] = getBe32(raw + 20 + 4 * i);
            std::memcpy(h.setup, raw + 40, 8);
            if (h.command == kCmdSubmit) {
                // transfer_flags, transfer_buffer_length, start_frame, number_of_packets, interval
                const size_t length = h.word[1];
                std::vector<uint8_t> data;
                if (h.direction == kDirOut && length > 0) {
                    data.resize(std::min(length, kMaxTransfer));
                    if (length > kMaxTransfer || !readFull(m_fd, data.data(), length)) {
                        ended = "a transfer too long or cut short";
                        break;
                    }
                }
                handleSubmit(h, data);
            } else if (h.command == kCmdUnlink) {
                handleUnlink(h);
            } else {
                ended = "an unknown command";
                break;
            }
        }
        if (!m_stopping)
            std::fprintf(stderr, "USB connection ended: %s\n", ended);
        setPolling(false);
    }

    bool m_verbose;
    StringHandler m_strings;
    OutputHandler m_outputs;
    ConnectionHandler m_connections;
    TLUserHidDescription m_description;
    std::vector<uint8_t> m_reportDescriptor;
    int m_port = -1;
    int m_fd = -1;
    int m_wakeFd = -1;
    std::string m_hidraw;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_mutex; // guards the socket's writes and everything below
    bool m_polling = false;
    bool m_wedged = false;
    int m_passBeforeWedge = 0;
    std::deque<PendingIn> m_pendingIn;
    std::deque<uint32_t> m_heldOut;
    std::deque<std::vector<uint8_t>> m_queued;
};

} // namespace

std::unique_ptr<TLEmulatorLink> tlCreateUsbIpLink(bool verbose) {
    return std::make_unique<TLUsbIpLink>(verbose);
}
