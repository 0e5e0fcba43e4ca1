/*
 * Plugs a USB device into the kernel's virtual host controller through USB/IP and answers the
 * kernel's requests for it. attach takes a free high-speed port and writes one end of a socket
 * pair to the controller's attach file. A thread then runs serve on the other end until detach
 * wakes it or the connection ends. Endpoint 0 control transfers go first to standardControl and,
 * when it does not handle them, to the Function; transfers on other endpoints go to
 * Function::submit. Replies are written under m_writeMutex so that two replies never interleave.
 */
#include "TLUsbIpDevice.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// These are the USB/IP command codes. Each message starts with a 48-byte header of big-endian
// 32-bit words, read with getBe32 and written with putBe32.
constexpr uint32_t kCmdSubmit = 1;
constexpr uint32_t kCmdUnlink = 2;
constexpr uint32_t kRetSubmit = 3;
constexpr uint32_t kRetUnlink = 4;
constexpr uint32_t kDirIn = 1;
constexpr size_t kHeaderSize = 48;
constexpr int kStatusUnlinked = -104; // -ECONNRESET
// Upper bound on the OUT data read after a submit header; a longer transfer ends the connection
// instead of being allocated.
constexpr size_t kMaxTransfer = 65536;
constexpr uint16_t kLanguageEnglishUs = 0x0409;
const char kVhciDir[] = "/sys/devices/platform/vhci_hcd.0";

void putBe32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

uint32_t getBe32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Loops over partial reads and retries on EINTR. End of file or an error gives false, which serve
// takes as the end of the connection.
bool readFull(int fd, uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t r = ::read(fd, p, n);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

// MSG_NOSIGNAL makes a send on a closed socket fail with EPIPE instead of raising SIGPIPE, so a
// vanished kernel end returns false rather than killing the process.
bool writeFull(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

bool writeText(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t n = ::write(fd, text.data(), text.size());
    ::close(fd);
    return n == ssize_t(text.size());
}

// The first free high-speed port of the virtual host controller, -1 when there is none. Status
// lines: "hs  0000 004 000 00000000 000000 0-0" (hub, port, state 4 = free, ...).
int freeVhciPort() {
    // Takes the first matching line; super-speed lines and busy ports are skipped.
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

} // namespace

// By default, every transfer on an endpoint other than 0 is answered with a stall.
void TLUsbIpDevice::Function::submit(TLUsbIpDevice& device, const Transfer& t) {
    device.complete(t.seqnum, t.in, kStatusStall, nullptr, 0);
}

TLUsbIpDevice::TLUsbIpDevice(Function& function, bool verbose) : m_function(function), m_verbose(verbose) {}

TLUsbIpDevice::~TLUsbIpDevice() {
    detach();
}

bool TLUsbIpDevice::attach(int speed) {
    // A device already attached is detached first, so attach may be called again to replug.
    detach();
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
    const uint32_t devid = (1u << 16) | uint32_t(m_port + 2);
    // For port 3, devid is (1 << 16) | 5 = 65541, and the text reads "3 <socket fd> 65541
    // <speed>".
    const std::string attach = std::to_string(m_port) + " " + std::to_string(sv[1]) + " " +
                               std::to_string(devid) + " " + std::to_string(speed);
    // The eventfd is checked first, so the attach file is never written without a way to wake
    // serve.
    const bool ok = m_wakeFd >= 0 && writeText(std::string(kVhciDir) + "/attach", attach);
    ::close(sv[1]);
    if (!ok) {
        std::fprintf(stderr, "cannot attach to %s/attach: %s\n", kVhciDir, std::strerror(errno));
        ::close(sv[0]);
        if (m_wakeFd >= 0)
            ::close(m_wakeFd);
        m_wakeFd = -1;
        m_port = -1;
        return false;
    }
    m_fd = sv[0];
    m_stopping = false;
    m_running = true;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void TLUsbIpDevice::detach() {
    if (!m_running)
        return;
    // m_stopping is set first so that serve stays silent about the end it is about to see. The
    // detach write unplugs the device and the eventfd write wakes poll. The join comes before the
    // descriptors close, so serve never touches a closed one.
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
    m_port = -1;
    m_running = false;
}

std::string TLUsbIpDevice::sysfsName() const {
    if (m_port < 0)
        return {};
    // The name is the bus number, a dash and port + 1, so port 3 on bus usb3 gives "3-4". Every
    // usbN directory is tried, and the last one holding such a child wins.
    const std::string suffix = "-" + std::to_string(m_port + 1);
    std::string found;
    if (DIR* d = ::opendir(kVhciDir)) {
        while (dirent* e = ::readdir(d)) {
            const std::string bus = e->d_name;
            if (bus.compare(0, 3, "usb") != 0)
                continue;
            const std::string name = bus.substr(3) + suffix;
            if (::access((std::string(kVhciDir) + "/" + bus + "/" + name).c_str(), F_OK) == 0)
                found = name;
        }
        ::closedir(d);
    }
    return found;
}

bool TLUsbIpDevice::complete(uint32_t seqnum, bool in, int status, const uint8_t* data, size_t length) {
    // Builds a RET_SUBMIT header: command, seqnum, status at byte 20 and actual length at byte 24.
    // Data follows only for IN transfers; for OUT the length just reports how many bytes were
    // taken.
    std::vector<uint8_t> out(kHeaderSize, 0);
    putBe32(&out[0], kRetSubmit);
    putBe32(&out[4], seqnum); // devid, direction and endpoint stay 0
    putBe32(&out[20], uint32_t(status));
    putBe32(&out[24], uint32_t(length));
    if (in && data)
        out.insert(out.end(), data, data + length);
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return m_fd >= 0 && writeFull(m_fd, out.data(), out.size());
}

bool TLUsbIpDevice::standardControl(const Transfer& t, std::vector<uint8_t>& answer, bool& handled) {
    const uint8_t type = t.setup[0], request = t.setup[1];
    const uint16_t value = uint16_t(t.setup[2] | (t.setup[3] << 8));
    handled = true;
    // handled stays true for every request matched below, so a false return then means stall.
    // handled is cleared only for requests the Function must see.
    if (request == 6 && type == 0x80) { // GET_DESCRIPTOR of the device
        const uint8_t kind = uint8_t(value >> 8), number = uint8_t(value);
        if (kind == 1) {
            answer = m_function.deviceDescriptor();
        } else if (kind == 2 && number == 0) {
            answer = m_function.configDescriptor();
        } else if (kind == 3 && number == 0) {
            answer = {4, 3, uint8_t(kLanguageEnglishUs & 0xFF), uint8_t(kLanguageEnglishUs >> 8)};
        } else if (kind == 3) {
            std::vector<uint8_t> bytes;
            // Strings over 253 bytes are refused so that bLength, size + 2, fits in one byte.
            // "TALVO" (10 bytes) yields a descriptor starting 12, 3.
            if (!m_function.stringDescriptor(number, bytes) || bytes.size() > 253)
                return false;
            answer = {uint8_t(bytes.size() + 2), 3};
            answer.insert(answer.end(), bytes.begin(), bytes.end());
        } else {
            return false;
        }
        return true;
    }
    if (request == 0 && type == 0x80) { // GET_STATUS of the device
        answer = {0, 0};
        return true;
    }
    if (request == 9 && type == 0x00) { // SET_CONFIGURATION
        answer.clear();
        return true;
    }
    handled = false;
    return false;
}

void TLUsbIpDevice::handleSubmit(Transfer& t) {
    if (t.endpoint != 0) {
        m_function.submit(*this, t);
        return;
    }
    if (m_verbose)
        std::printf("usb control %02X %02X %02X%02X\n", t.setup[0], t.setup[1], t.setup[3], t.setup[2]);
    std::vector<uint8_t> answer;
    bool handled = false;
    bool ok = standardControl(t, answer, handled);
    if (!handled)
        ok = m_function.control(t, answer);
    // An IN answer is cut to the requested length, so a host asking for 8 bytes of an 18-byte
    // device descriptor gets the first 8. An OUT transfer reports all its data as taken.
    if (!ok)
        complete(t.seqnum, t.in, kStatusStall, nullptr, 0);
    else if (t.in)
        complete(t.seqnum, true, 0, answer.data(), std::min(answer.size(), t.length));
    else
        complete(t.seqnum, false, 0, nullptr, t.data.size());
}

void TLUsbIpDevice::serve() {
    const char* ended = "";
    for (;;) {
        // The wake eventfd is checked before the socket, so detach ends the loop even when kernel
        // messages are still queued.
        pollfd p[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            ended = "poll failed";
            break;
        }
        if (p[1].revents)
            break; // detached
        uint8_t raw[kHeaderSize];
        if (!readFull(m_fd, raw, sizeof raw)) {
            ended = "the kernel closed the connection";
            break;
        }
        const uint32_t command = getBe32(raw);
        Transfer t;
        // The header holds seqnum at byte 4, direction at byte 12, endpoint at byte 16 and the
        // setup packet at byte 40.
        t.seqnum = getBe32(raw + 4);
        t.in = getBe32(raw + 12) == kDirIn;
        t.endpoint = getBe32(raw + 16);
        std::memcpy(t.setup, raw + 40, 8);
        if (command == kCmdSubmit) {
            // transfer_flags, transfer_buffer_length, start_frame, number_of_packets, interval
            t.length = getBe32(raw + 24);
            if (!t.in && t.length > 0) {
                if (t.length > kMaxTransfer) {
                    ended = "a transfer too long";
                    break;
                }
                t.data.resize(t.length);
                if (!readFull(m_fd, t.data.data(), t.length)) {
                    ended = "a transfer cut short";
                    break;
                }
            }
            handleSubmit(t);
        } else if (command == kCmdUnlink) {
            // Byte 20 of an unlink names the transfer to cancel. The Function says whether it was
            // still pending; the reply status is then -104, and 0 otherwise.
            const bool pending = m_function.unlink(getBe32(raw + 20));
            // The reply echoes the unlink's own seqnum; the unlinked transfer gets no reply ever.
            std::vector<uint8_t> ret(kHeaderSize, 0);
            putBe32(&ret[0], kRetUnlink);
            putBe32(&ret[4], t.seqnum);
            putBe32(&ret[20], uint32_t(pending ? kStatusUnlinked : 0));
            std::lock_guard<std::mutex> lock(m_writeMutex);
            writeFull(m_fd, ret.data(), ret.size());
        } else {
            ended = "an unknown command";
            break;
        }
    }
    // Detach leaves ended empty and sets m_stopping, so only an unexpected end prints. ended()
    // reaches the Function however the loop stopped.
    if (!m_stopping && *ended)
        std::fprintf(stderr, "USB connection ended: %s\n", ended);
    m_function.ended();
}
