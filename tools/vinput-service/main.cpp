// tlvinputd: the virtual input device service. It presents itself as a user-space HID device
// (family vendor id, product 0xFFFE, usage page 0xFF00, 65-byte output reports), decodes the
// driver's relative-mouse, absolute-pointer and digitizer reports and turns them into system input.

#include "platform/TLUserHidProtocol.h"
#include "platform/TLVirtualInput.h"
#include "platform/linux/TLLinuxHidService.h"
#include "platform/linux/TLUinputDevices.h"
#include "platform/linux/TLUserHidDevice.h"
#include "platform/linux/TLXTestPointer.h"
#include "tools/vinput-service/TLVinputService.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <pthread.h>
#include <string>
#include <unistd.h>

namespace {

const char* const Usage =
    "Usage: tlvinputd [options]\n"
    "\n"
    "The virtual input device service of TLTablet. It presents itself to the driver as a HID device\n"
    "and turns the pointer, mouse, pen and key reports it receives into system input: through\n"
    "uinput (a pen tablet with pressure and tilt, an absolute pointer, a mouse and a keyboard)\n"
    "when /dev/uinput is writable, otherwise through the X server's XTest extension (pointer,\n"
    "buttons, wheel, keys).\n"
    "It runs until it receives SIGINT or SIGTERM, then prints what it received.\n"
    "\n"
    "Options:\n"
    "  --dir DIR          directory of the user-space HID devices\n"
    "                     (default: the per-user runtime directory's devices/)\n"
    "  --record FILE      write every received report to FILE, one line of hex bytes each\n"
    "  --backend NAME     auto (default): uinput when /dev/uinput is writable, else xtest;\n"
    "                     uinput, xtest: only that one; none: record and count only\n"
    "  --display NAME     X display for the xtest backend (default: $DISPLAY)\n"
    "  --tag TAG          name tag of the device socket (default: vinput)\n"
    "  -h, --help         show this text\n";

// "none" yields null on purpose. "uinput" tries only uinput and yields null on failure. "auto"
// tries uinput when /dev/uinput is writable and otherwise falls back to XTest. "xtest" goes
// straight to XTest.
std::unique_ptr<ITLVirtualInputBackend> makeBackend(const std::string& name, const std::string& display) {
    if (name == "none")
        return nullptr;
    if (name == "uinput" || (name == "auto" && ::access("/dev/uinput", W_OK) == 0)) {
        if (auto uinput = TLUinputDevices::create())
            return uinput;
        if (name == "uinput")
            return nullptr;
        std::fprintf(stderr, "tlvinputd: cannot create uinput devices, using XTest\n");
    }
    return TLXTestPointer::open(display);
}

} // namespace

int main(int argc, char** argv) {
    std::string dir, record, backendName = "auto", display, tag = "vinput";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Consumes the next argument and advances i past it. When the option is the last argument,
        // usage goes to stderr and the process exits with 2. A repeated option overrides its
        // earlier value.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "tlvinputd: %s needs a value\n%s", arg.c_str(), Usage);
                std::exit(2);
            }
            out = argv[++i];
        };
        if (arg == "-h" || arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (arg == "--dir") {
            value(dir);
        } else if (arg == "--record") {
            value(record);
        } else if (arg == "--backend") {
            value(backendName);
        } else if (arg == "--display") {
            value(display);
        } else if (arg == "--tag") {
            value(tag);
        } else {
            std::fprintf(stderr, "tlvinputd: unknown option %s\n%s", arg.c_str(), Usage);
            return 2;
        }
    }
    // The backend name is checked only after all options are parsed.
    if (backendName != "auto" && backendName != "uinput" && backendName != "xtest" && backendName != "none") {
        std::fprintf(stderr, "tlvinputd: unknown backend %s\n", backendName.c_str());
        return 2;
    }

    // Block the stop signals in every thread; main waits for them below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // The mask is set before any backend or device thread exists, and new threads inherit it. That
    // way the stop signals are left pending for sigwait in main instead of going to another
    // thread.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<ITLVirtualInputBackend> backend = makeBackend(backendName, display);
    // Null is acceptable only for "none"; for any other name it means every allowed backend
    // failed.
    if (!backend && backendName != "none") {
        std::fprintf(stderr, "tlvinputd: no input backend available (%s)\n", backendName.c_str());
        return 1;
    }
    // The label is read before the backend is moved into the service.
    const std::string backendLabel = backend ? backend->name() : "none";
    TLVinputService service(std::move(backend));
    if (!record.empty() && !service.openRecord(record)) {
        // errno here comes from the failed fopen in openRecord.
        std::fprintf(stderr, "tlvinputd: cannot write %s: %s\n", record.c_str(), std::strerror(errno));
        return 1;
    }

    if (dir.empty())
        dir = tlDefaultUserHidDirectory();
    // An empty directory, given or defaulted, leaves nowhere to create the device socket.
    if (dir.empty()) {
        std::fprintf(stderr, "tlvinputd: no usable device directory\n");
        return 1;
    }
    TLUserHidDescription description;
    description.vendorId = TL_FAMILY_VENDOR_ID;
    description.productId = tlvi::ProductId;
    description.interfaceNumber = -1;
    description.usagePage = tlvi::UsagePage;
    // An input report length of 0: the device only receives output reports of tlvi::ReportLength
    // bytes.
    description.inputReportLength = 0;
    description.outputReportLength = tlvi::ReportLength;
    description.name = "TLTablet virtual input device";

    TLUserHidDevice device;
    // The handler captures the service by reference. The device is declared after the service, so
    // it is destroyed first and never calls into a destroyed service.
    device.setOutputHandler([&service](const std::vector<uint8_t>& report) {
        service.handleReport(report.data(), report.size());
    });
    if (!device.start(dir, tag, description)) {
        std::fprintf(stderr, "tlvinputd: cannot present the device in %s\n", dir.c_str());
        return 1;
    }
    std::printf("tlvinputd: serving %s (backend %s)\n", device.socketPath().c_str(), backendLabel.c_str());
    // Flushing at once lets a parent process that reads a pipe see the serving line immediately.
    std::fflush(stdout);

    int signal = 0;
    // Blocks until SIGINT or SIGTERM arrives; which of the two it was is not used.
    sigwait(&stopSignals, &signal);
    device.stop();

    // The counters are read only after the device is stopped, and the printed summary always exits
    // with 0.
    const TLVinputService::Counters c = service.counters();
    std::printf("tlvinputd: received %llu, applied %llu, wrong length %llu, unknown kind %llu, "
                "backend failures %llu\n",
                static_cast<unsigned long long>(c.received), static_cast<unsigned long long>(c.applied),
                static_cast<unsigned long long>(c.wrongLength),
                static_cast<unsigned long long>(c.unknownKind),
                static_cast<unsigned long long>(c.backendFailures));
    return 0;
}
