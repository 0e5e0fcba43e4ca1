/*
 * Lists the hidraw nodes the kernel exposes in sysfs and reads input and output reports from the
 * matching /dev nodes. tlDescribeHidraw gets the bus and ids from the HID device's uevent, and the
 * report lengths and report-ID use from its report descriptor. For USB devices it climbs to the
 * interface and device folders to get the interface number, bus and address. TLHidrawDevice opens
 * the node non-blocking and runs every transfer through pollUntil with a deadline. An eventfd lets
 * another thread end a waiting read, and m_gone, once set by an error or hang-up, makes later
 * calls fail at once. String descriptors come from a libusb handle that is opened on first need
 * and guarded by m_usbMutex.
 */
#include "platform/linux/TLHidraw.h"

#include "platform/TLHidPath.h"
#include "platform/TLReportDescriptor.h"
#include "platform/linux/TLUserHidSocket.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <libusb.h>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr size_t kMaxDescriptor = 4096; // HID_MAX_DESCRIPTOR_SIZE

// Up to limit+1 bytes are read, so a file longer than limit is refused rather than cut short. For
// example, with limit 64 a 70-byte file reads 65 bytes and gives false.
bool readFile(const std::string& path, std::string& out, size_t limit) {
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    out.assign(limit + 1, '\0');
    f.read(&out[0], static_cast<std::streamsize>(out.size()));
    out.resize(static_cast<size_t>(f.gcount()));
    return out.size() <= limit;
}

std::string realPath(const std::string& path) {
    char buf[PATH_MAX];
    return ::realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

// Gives an empty string when there is no slash or only the leading one, so climbing sysfs folders
// stops short of the root.
std::string parentDir(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// sysfs values end in a newline, which is trimmed here. Signs are refused explicitly because
// strtoul would accept a leading minus and wrap the value around. Text longer than 16 characters
// is refused before parsing.
bool parseUnsigned(std::string text, int base, unsigned long max, unsigned long& value) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    if (text.empty() || text.size() > 16)
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtoul(text.c_str(), &end, base);
    return errno == 0 && end && *end == '\0' && value <= max && text[0] != '-' && text[0] != '+';
}

bool readNumber(const std::string& path, int base, unsigned long max, unsigned long& value) {
    std::string text;
    return readFile(path, text, 64) && parseUnsigned(text, base, max, value);
}

enum class IoStep { Done, Retry, Failed };

// Waits until fd is ready for `events` (POLLIN or POLLOUT), then runs io() once; io() says whether the
// transfer is done, should be tried again after the next wait, or has failed. The wait is retried
// after EINTR and ends at the deadline (milliseconds on tlUserHidNowMs). An error or hang-up on the
// node marks it gone.
// A deadline of kForever waits without a time-out; wakeFd (when not -1) ends the wait when it becomes
// readable.
constexpr long long kForever = LLONG_MAX;

// Returns false on time-out, on the wake fd becoming readable, on a poll error or hang-up, or when
// io() fails; only a hang-up or error on the node sets gone here. The eventfd is never read here,
// so once it has been signalled it stays readable and each later wait given it ends at once.
template <typename Io>
bool pollUntil(int fd, short events, long long deadline, std::atomic<bool>& gone, Io io, int wakeFd = -1) {
    for (;;) {
        // A left of -1 tells poll to wait forever; finite waits are clamped to INT_MAX
        // milliseconds.
        const long long left = deadline == kForever ? -1 : deadline - tlUserHidNowMs();
        if (deadline != kForever && left < 0)
            return false;
        pollfd fds[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
        pollfd& p = fds[0];
        const int r = ::poll(fds, wakeFd >= 0 ? 2 : 1,
                             left < 0 ? -1 : static_cast<int>(std::min<long long>(left, INT_MAX)));
        if (r < 0 && errno == EINTR)
            continue;
        // r == 0 is the time-out. A readable wake fd ends the wait without calling io() and
        // without marking the node gone.
        if (r <= 0 || fds[1].revents != 0)
            return false;
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            gone = true;
            return false;
        }
        const IoStep step = io();
        if (step != IoStep::Retry)
            return step == IoStep::Done;
    }
}

} // namespace

// For example "HID_ID=0003:0000ABCD:00001234" gives bus 3, vendor 0xABCD and product 0x1234.
// Vendor and product are parsed as 32-bit fields and must then fit in 16 bits; only the first
// HID_ID line is looked at.
bool tlParseHidId(const std::string& uevent, uint16_t& bus, uint16_t& vendorId, uint16_t& productId) {
    std::istringstream in(uevent);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, 7, "HID_ID=") != 0)
            continue;
        const std::string v = line.substr(7);
        const size_t c1 = v.find(':');
        const size_t c2 = c1 == std::string::npos ? c1 : v.find(':', c1 + 1);
        if (c2 == std::string::npos)
            return false;
        unsigned long b, vid, pid;
        if (!parseUnsigned(v.substr(0, c1), 16, 0xFFFF, b) ||
            !parseUnsigned(v.substr(c1 + 1, c2 - c1 - 1), 16, 0xFFFFFFFF, vid) ||
            !parseUnsigned(v.substr(c2 + 1), 16, 0xFFFFFFFF, pid) || vid > 0xFFFF || pid > 0xFFFF)
            return false;
        bus = static_cast<uint16_t>(b);
        vendorId = static_cast<uint16_t>(vid);
        productId = static_cast<uint16_t>(pid);
        return true;
    }
    return false;
}

bool tlDescribeHidraw(const std::string& sysfsRoot, const std::string& devRoot, const std::string& node,
                      TLHidrawNode& out) {
    // Reset first, so a node that fails any step comes back in its default state.
    out = TLHidrawNode();
    if (!tlIsHidrawNode(node))
        return false;
    // The device link resolves to the HID device's real folder. For USB devices its parent is the
    // interface folder and that folder's parent is the USB device.
    const std::string hidDir = realPath(sysfsRoot + "/class/hidraw/" + node + "/device");
    if (hidDir.empty())
        return false;
    std::string uevent, descriptor;
    uint16_t bus = 0, vid = 0, pid = 0;
    if (!readFile(hidDir + "/uevent", uevent, 16384) || !tlParseHidId(uevent, bus, vid, pid))
        return false;
    if (!readFile(hidDir + "/report_descriptor", descriptor, kMaxDescriptor))
        return false;
    TLReportDescriptorInfo rd;
    if (!tlParseReportDescriptor(reinterpret_cast<const uint8_t*>(descriptor.data()), descriptor.size(), rd))
        return false;

    out.node = node;
    out.devicePath = devRoot + "/" + node;
    out.usesReportIds = rd.usesReportIds;
    TLHidDeviceInfo& info = out.info;
    info.vendorId = vid;
    info.productId = pid;
    info.usagePage = rd.usagePage;
    info.inputReportLength = rd.inputReportLength;
    info.outputReportLength = rd.outputReportLength;
    const std::string ifaceDir = parentDir(hidDir);
    unsigned long number;
    // Bus 0x0003 is USB. Only then are the interface number and bus/address read; other buses keep
    // the node's defaults, and indexedString needs usbBus to be set.
    if (bus == 0x0003 && !ifaceDir.empty() && readNumber(ifaceDir + "/bInterfaceNumber", 16, 0xFF, number)) {
        info.interfaceNumber = static_cast<int>(number);
        const std::string usbDir = parentDir(ifaceDir);
        unsigned long busnum, devnum;
        if (!usbDir.empty() && readNumber(usbDir + "/busnum", 10, 0xFFFF, busnum) &&
            readNumber(usbDir + "/devnum", 10, 0xFFFF, devnum)) {
            out.usbBus = static_cast<int>(busnum);
            out.usbAddress = static_cast<int>(devnum);
        }
    }
    info.path = tlHidInterfacePath(vid, pid, info.interfaceNumber, node);
    return true;
}

// Nodes are sorted by the number after the six-letter "hidraw" prefix, so hidraw10 comes after
// hidraw2. Nodes that fail tlDescribeHidraw are left out.
std::vector<TLHidrawNode> tlScanHidraw(const std::string& sysfsRoot, const std::string& devRoot) {
    std::vector<std::pair<long, std::string>> names;
    if (DIR* d = ::opendir((sysfsRoot + "/class/hidraw").c_str())) {
        while (dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (tlIsHidrawNode(name))
                names.emplace_back(std::atol(name.c_str() + 6), name);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::vector<TLHidrawNode> result;
    for (const auto& n : names) {
        TLHidrawNode node;
        if (tlDescribeHidraw(sysfsRoot, devRoot, n.second, node))
            result.push_back(std::move(node));
    }
    return result;
}

std::unique_ptr<TLHidrawDevice> TLHidrawDevice::open(const TLHidrawNode& node) {
    // Non-blocking, so every transfer waits in pollUntil with a deadline instead of blocking
    // inside read or write.
    const int fd = ::open(node.devicePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<TLHidrawDevice>(new TLHidrawDevice(fd, node));
}

// If eventfd fails, m_wakeFd is -1; reads then cannot be interrupted, and a gone node sleeps
// instead of polling.
TLHidrawDevice::TLHidrawDevice(int fd, const TLHidrawNode& node)
    : m_fd(fd), m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_node(node) {}

// Makes the eventfd readable, which ends a readReport waiting in poll on another thread.
void TLHidrawDevice::interruptReads() {
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
}

// The libusb handle is closed before its context is exited.
TLHidrawDevice::~TLHidrawDevice() {
    if (m_usbHandle)
        libusb_close(m_usbHandle);
    if (m_usb)
        libusb_exit(m_usb);
    ::close(m_fd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

// A negative timeoutMs waits with no time-out. True means one report landed in buf; the number of
// bytes read is not returned.
bool TLHidrawDevice::readReport(uint8_t* buf, size_t len, int timeoutMs) {
    if (buf == nullptr || len == 0)
        return false;
    const long long deadline = timeoutMs < 0 ? kForever : tlUserHidNowMs() + timeoutMs;
    if (m_gone) {
        // An unplugged node fails every read at once; idle for the time-out (or until interrupted)
        // like a silent device.
        pollfd p{m_wakeFd, POLLIN, 0};
        if (m_wakeFd >= 0)
            ::poll(&p, 1, timeoutMs < 0 ? -1 : timeoutMs);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(timeoutMs, 0)));
        return false;
    }
    // Without numbered reports the kernel hands out the data alone; byte 0 is then 0.
    uint8_t* dst = buf;
    size_t room = len;
    // At least two bytes are needed: one for the zero ID and one for the data.
    if (!m_node.usesReportIds) {
        buf[0] = 0;
        if (len < 2)
            return false;
        ++dst;
        --room;
    }
    return pollUntil(
        m_fd, POLLIN, deadline, m_gone,
        [&] {
            // A read of 0 bytes, or any error other than EAGAIN or EINTR, marks the node gone.
            const ssize_t n = ::read(m_fd, dst, room);
            if (n > 0)
                return IoStep::Done;
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                return IoStep::Retry;
            m_gone = true;
            return IoStep::Failed;
        },
        m_wakeFd);
}

// A negative time-out becomes 0, which gives a single poll that does not wait. A short write fails
// without marking the node gone; only ENODEV does that.
bool TLHidrawDevice::writeReport(const uint8_t* buf, size_t len, int timeoutMs) {
    if (buf == nullptr || len == 0 || m_gone)
        return false;
    const long long deadline = tlUserHidNowMs() + std::max(timeoutMs, 0);
    return pollUntil(m_fd, POLLOUT, deadline, m_gone, [&] {
        const ssize_t n = ::write(m_fd, buf, len);
        if (n == static_cast<ssize_t>(len))
            return IoStep::Done;
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return IoStep::Retry;
        if (n < 0 && errno == ENODEV)
            m_gone = true;
        return IoStep::Failed;
    });
}

// The USB device is found by the bus number and address taken from sysfs. Its handle is kept for
// later calls, and the mutex serialises them. Language 0x0409 is US English. If no handle can be
// opened, the libusb context stays and is used again on the next call.
bool TLHidrawDevice::indexedString(int index, std::vector<uint8_t>& out) {
    if (index < 0 || index > 255 || m_node.usbBus < 0 || m_gone)
        return false;
    std::lock_guard<std::mutex> lock(m_usbMutex);
    if (!m_usbHandle) {
        if (!m_usb && libusb_init(&m_usb) != 0) {
            m_usb = nullptr;
            return false;
        }
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(m_usb, &list);
        for (ssize_t i = 0; i < count; ++i) {
            if (libusb_get_bus_number(list[i]) == m_node.usbBus &&
                libusb_get_device_address(list[i]) == m_node.usbAddress) {
                if (libusb_open(list[i], &m_usbHandle) != 0)
                    m_usbHandle = nullptr;
                break;
            }
        }
        if (list)
            libusb_free_device_list(list, 1);
        if (!m_usbHandle)
            return false;
    }
    unsigned char desc[255];
    const int n =
        libusb_get_string_descriptor(m_usbHandle, static_cast<uint8_t>(index), 0x0409, desc, sizeof desc);
    // Header: bLength, bDescriptorType (3 = string). The rest are the bytes as the device sent them.
    if (n < 2 || desc[1] != LIBUSB_DT_STRING || desc[0] < 2)
        return false;
    // bLength can be shorter than the transfer. For example, n = 20 with bLength 12 copies bytes 2
    // to 11, which is ten bytes.
    const int len = std::min<int>(n, desc[0]);
    out.assign(desc + 2, desc + len);
    return true;
}
