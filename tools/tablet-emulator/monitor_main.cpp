// tlmonitor: an emulated pen-display monitor on a real I2C bus of the kernel. As root on a kernel
// with vhci-hcd and i2c-tiny-usb, it plugs in a USB-to-I2C bridge (USB/IP) whose bus carries the
// monitor: EDID at 0x50, DDC/CI at 0x37. It prints "attached: /dev/i2c-N" once the bus exists, then
// takes commands on standard input.
#include "TLEmulatedMonitor.h"
#include "TLI2cTinyUsbBridge.h"
#include "TLUsbIpDevice.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

void usage() {
    std::printf("usage: tlmonitor [--mode normal|silent|slow] [--log FILE] [--verbose]\n"
                "  --mode     silent: no DDC/CI replies (EDID only); slow: replies after %d ms\n"
                "  --log      append every write the monitor receives to FILE (\"<ms> set 0x10 50\")\n"
                "commands: mode normal|silent|slow, log, quit\n",
                TLEmulatedMonitor::kSlowReplyMs);
}

bool parseMode(const std::string& text, TLEmulatedMonitor::Mode& mode) {
    if (text == "normal")
        mode = TLEmulatedMonitor::Mode::Normal;
    else if (text == "silent")
        mode = TLEmulatedMonitor::Mode::Silent;
    else if (text == "slow")
        mode = TLEmulatedMonitor::Mode::Slow;
    else
        return false;
    return true;
}

// The i2c-dev node of the bus below the USB device `usbName` ("B-P"), "" before it exists.
std::string busNode(const std::string& usbName) {
    // Returns early on an empty name, which is the case before the device has been enumerated.
    // Otherwise it scans every i2c-N entry, resolves its device link to the real sysfs path, and
    // keeps an entry only if its /dev node already exists. If several entries match, the last one
    // read wins.
    std::string node;
    if (usbName.empty())
        return node;
    if (DIR* d = ::opendir("/sys/class/i2c-dev")) {
        while (dirent* e = ::readdir(d)) {
            if (std::strncmp(e->d_name, "i2c-", 4) != 0)
                continue;
            char real[PATH_MAX];
            const std::string link = std::string("/sys/class/i2c-dev/") + e->d_name + "/device";
            // Slashes on both sides make the USB name match a whole path component, so "1-1" does
            // not match a path through "1-10".
            if (::realpath(link.c_str(), real) && std::strstr(real, ("/" + usbName + "/").c_str()) &&
                ::access((std::string("/dev/") + e->d_name).c_str(), F_OK) == 0)
                node = std::string("/dev/") + e->d_name;
        }
        ::closedir(d);
    }
    return node;
}

} // namespace

int main(int argc, char** argv) {
    TLEmulatedMonitor::Mode mode = TLEmulatedMonitor::Mode::Normal;
    std::string logPath;
    bool verbose = false;
    // An unknown argument, a --mode without a valid value, or a --log without a file falls through
    // to the usage text. That exits 0 for --help and 2 for everything else.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--mode" && i + 1 < argc && parseMode(argv[i + 1], mode)) {
            ++i;
        } else if (a == "--log" && i + 1 < argc) {
            logPath = argv[++i];
        } else if (a == "--verbose") {
            verbose = true;
        } else {
            usage();
            return a == "--help" ? 0 : 2;
        }
    }
    TLEmulatedMonitor monitor;
    monitor.setMode(mode);
    // The log is opened for appending before anything is attached, so a bad path ends the program
    // without touching the kernel.
    FILE* log = logPath.empty() ? nullptr : std::fopen(logPath.c_str(), "a");
    if (!logPath.empty() && !log) {
        std::fprintf(stderr, "cannot open %s\n", logPath.c_str());
        return 1;
    }
    if (log) {
        // Code 0x0C is written as "<ms> save"; every other write is written as "<ms> set 0xCC
        // value". Each line is flushed so another process can follow the file while the monitor
        // runs.
        monitor.setWriteListener([log](const TLEmulatedMonitor::Write& w) {
            if (w.code == 0x0C)
                std::fprintf(log, "%lld save\n", static_cast<long long>(w.timeMs));
            else
                std::fprintf(log, "%lld set 0x%02X %d\n", static_cast<long long>(w.timeMs), w.code, w.value);
            std::fflush(log);
        });
    }
    // The device is built over the bridge, which is built over the monitor; all three live on
    // main's stack until it returns.
    TLI2cTinyUsbBridge bridge(monitor);
    TLUsbIpDevice device(bridge, verbose);
    if (!device.attach())
        return 1;
    std::string node;
    // Polls up to 600 times at 50 ms, about 30 s in all. The sysfs name is re-read each round
    // because busNode returns empty while that name is still empty.
    for (int i = 0; i < 600 && node.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        node = busNode(device.sysfsName());
    }
    if (node.empty()) {
        std::fprintf(stderr,
                     "the kernel made no I2C bus for the bridge (i2c-tiny-usb and i2c-dev loaded?)\n");
        return 1;
    }
    // Flushed at once so a program reading this process through a pipe sees the bus node without
    // waiting for more output.
    std::printf("attached: %s\n", node.c_str());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit")
            break;
        // "mode" with an unknown value fails parseMode and is reported as an unknown command; the
        // current mode stays as it was.
        if (line.rfind("mode ", 0) == 0 && parseMode(line.substr(5), mode)) {
            monitor.setMode(mode);
            std::printf("mode: %s\n", line.substr(5).c_str());
        } else if (line == "log") {
            std::printf("%s", monitor.logText().c_str());
        } else if (!line.empty()) {
            std::printf("unknown command: %s\n", line.c_str());
        }
        std::fflush(stdout);
    }
    // The log file is closed only after detach, so it stays open for as long as the device is
    // attached.
    device.detach();
    if (log)
        std::fclose(log);
    return 0;
}
