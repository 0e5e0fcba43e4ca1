// tlwintabfeeder [--suffix S] [--runtime DIR]
//
// Runs the driver's Wintab server (shared block, pipe) and publishes the pen samples given as line
// commands, as the driver's worker would. One output line per step:
//   pen X Y PRESSURE STATUS [BUTTONS [DIGITIZER]]   one sample at X, Y (0..32767, used for both the
//                                                    desktop and the screen position), status byte
//                                                    0xA0 hover, 0xA1 tip, 0xC0 out of range:
//                                                    "published N took=T messages=M"
//   stroke                                           hover in, eight points with the tip down and
//                                                    rising pressure, hover, out of range
//   demo W H                                         three tapered wavy strokes and an eraser pass
//                                                    (barrel button) over the top left of a W x H
//                                                    screen, one sample per millisecond
//   foreground PID                                   the process that owns the foreground window
//   clients                                          "clients N"
//   quit
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "wintab_server/WintabManager.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

class SettableForeground : public wintab::ITLWintabWindowSystem {
public:
    uint64_t foregroundProcessId() override { return pid.load(); }
    std::atomic<uint64_t> pid{0};
};

void publish(WintabManager& manager, int x, int y, int pressure, int status, int buttons, int digitizer) {
    TLPenEventData d;
    d.x = d.screenX = x;
    d.y = d.screenY = y;
    d.pressure = static_cast<uint16_t>(pressure);
    d.status = status;
    d.buttons = buttons;
    d.digitizer = static_cast<uint8_t>(digitizer);
    const bool took = manager.publishSample(TLPenEvent(d));
    std::printf("published %u took=%d messages=%zu\n", manager.sampleCount(), took ? 1 : 0,
                manager.lastMessages().size());
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string suffix = TLLinuxWintabPlatform::displaySuffix(), runtime;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--suffix") == 0)
            suffix = argv[i + 1];
        else if (std::strcmp(argv[i], "--runtime") == 0)
            runtime = argv[i + 1];
    }
    auto platform = std::make_shared<TLLinuxWintabPlatform>(suffix, runtime);
    auto foreground = std::make_shared<SettableForeground>();
    WintabManager manager(platform, foreground,
                          [](const std::string& line) { std::printf("log %s\n", line.c_str()); });
    if (!manager.start()) {
        std::printf("error: no pipe\n");
        return 1;
    }
    std::printf("ready\n");
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        if (cmd == "pen") {
            std::string sx, sy, sp, ss, sb = "0", sd = "1";
            in >> sx >> sy >> sp >> ss;
            if (!(in >> sb))
                sb = "0";
            if (!(in >> sd))
                sd = "1";
            publish(manager, std::stoi(sx, nullptr, 0), std::stoi(sy, nullptr, 0), std::stoi(sp, nullptr, 0),
                    std::stoi(ss, nullptr, 0), std::stoi(sb, nullptr, 0), std::stoi(sd, nullptr, 0));
        } else if (cmd == "stroke") {
            publish(manager, 8000, 8000, 0, 0xA0, 0, 1);
            for (int i = 0; i < 8; ++i)
                publish(manager, 8000 + i * 1000, 8000 + i * 500, 1000 + i * 900, 0xA1, 0, 1);
            publish(manager, 16000, 12000, 0, 0xA0, 0, 1);
            publish(manager, 16000, 12000, 0, 0xC0, 0, 1);
        } else if (cmd == "demo") {
            double w = 1280, h = 1024;
            in >> w >> h;
            auto nx = [&](double px) { return int(px * 32767 / w); };
            auto ny = [&](double py) { return int(py * 32767 / h); };
            auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
            for (int s = 0; s < 3; ++s) {
                const double y0 = 140 + s * 150;
                publish(manager, nx(60), ny(y0), 0, 0xA0, 0, 1);
                for (int i = 0; i <= 120; ++i) {
                    const double px = 60 + i * 6.5, py = y0 + 45 * std::sin(i / 9.0 + s);
                    const int pressure =
                        int(8191 * (0.5 - 0.5 * std::cos(2 * M_PI * i / 120)) * (0.4 + 0.3 * s));
                    publish(manager, nx(px), ny(py), std::max(pressure, 1), 0xA1, 0, 1);
                    pause();
                }
                publish(manager, nx(840), ny(y0), 0, 0xA0, 0, 1);
            }
            // The barrel button held: an eraser pass down the middle.
            for (int i = 0; i <= 60; ++i) {
                publish(manager, nx(450 + 10 * std::sin(i / 6.0)), ny(90 + i * 8), 4000, 0xA1, 2, 1);
                pause();
            }
            publish(manager, nx(450), ny(600), 0, 0xA0, 0, 1);
            publish(manager, nx(450), ny(600), 0, 0xC0, 0, 1);
            std::printf("demo done\n");
        } else if (cmd == "foreground") {
            uint64_t pid = 0;
            in >> pid;
            foreground->pid = pid;
            std::printf("foreground %llu\n", static_cast<unsigned long long>(pid));
        } else if (cmd == "clients") {
            std::printf("clients %zu\n", manager.clientCount());
        } else if (cmd == "quit") {
            break;
        } else if (!cmd.empty()) {
            std::printf("error: unknown command %s\n", cmd.c_str());
        }
    }
    manager.stop();
    return 0;
}
