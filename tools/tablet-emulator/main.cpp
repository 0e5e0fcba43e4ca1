// tlemulator: an emulated tablet of the family on a machine without one. See --help.

#include "config/TLModelTable.h"
#include "platform/linux/TLLinuxHidService.h"
#include "tools/tablet-emulator/TLEmulator.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Set by the signal handler and read by both the input loop and the script thread, hence atomic.
std::atomic<bool> g_stop{false};

// Only stores the flag; the loops that check it do the stopping.
void onSignal(int) {
    g_stop = true;
}

void usage() {
    std::printf(
        "Usage: tlemulator [options]\n"
        "Presents a tablet of the model table as a user-space HID device that the driver finds\n"
        "like hardware. Commands typed on standard input drive it (type 'help').\n\n"
        "Options:\n"
        "  --model NAME        model to emulate (default: the first of --list-models)\n"
        "  --list-models       print the models and exit\n"
        "  --dir DIR           device directory (default: the per-user runtime directory's devices/)\n"
        "  --tag TAG           socket name tag (default: emu-<pid>)\n"
        "  --usb               be a USB device of the kernel instead (USB/IP through vhci-hcd; needs\n"
        "                      root): the driver finds it as a hidraw node like hardware\n"
        "  --script NAME|FILE  play a built-in script or a script file once the driver has sent its\n"
        "                      first mode command (NAME: hover stroke circle buttons keys softkeys\n"
        "                      dial touch demo)\n"
        "  --script-now        play the --script right away instead\n"
        "  --script-delay MS   pause between the first mode command and the script (default 300)\n"
        "  --show-script NAME  print a built-in script for the model and exit\n"
        "  --exit-after-script leave and exit when the script has played\n"
        "  --record FILE       append every mode command received, one hex line per report\n"
        "  --no-string23       fail the queries for string 23\n"
        "  --output-length N   output report length (default: the model's)\n"
        "  --position-error DX,DY[,SCALE]  report pen positions off by a known error: scaled by\n"
        "                      SCALE about the centre, then moved by DX, DY device units\n"
        "  -v, --verbose       print string requests, clients and every report sent\n"
        "  --help              this text\n\n"
        "Script files hold one command per line, the same commands as standard input; 'wait MS'\n"
        "sets the timing. Interrupt (Ctrl-C) or 'quit' leaves and exits.\n"
        "A recording made with the Record button of the driver's diagnose dialog is such a file:\n"
        "tlemulator --model MODEL --script RECORDING replays what the tablet did.\n\n");
    std::printf("%s", TLEmulator::helpText().c_str());
}

} // namespace

int main(int argc, char** argv) {
    // Line-buffered so each line reaches a pipe at once, even when stdout is not a terminal.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    TLEmulatorOptions options;
    std::string modelName, script, showScript;
    bool scriptNow = false, exitAfterScript = false, listModels = false;
    int scriptDelay = 300;
    // Options are read in order; a repeated option overwrites the earlier value.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and advances i so the loop skips it; a missing value exits with
        // status 2.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            out = argv[++i];
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (a == "--model")
            value(modelName);
        else if (a == "--list-models")
            listModels = true;
        else if (a == "--dir")
            value(options.dir);
        else if (a == "--tag")
            value(options.tag);
        else if (a == "--usb")
            options.usb = true;
        else if (a == "--script")
            value(script);
        else if (a == "--script-now")
            scriptNow = true;
        else if (a == "--script-delay") {
            value(v);
            // Non-numeric text gives 0, i.e. no pause before the script.
            scriptDelay = std::atoi(v.c_str());
        } else if (a == "--show-script")
            value(showScript);
        else if (a == "--exit-after-script")
            exitAfterScript = true;
        else if (a == "--record")
            value(options.recordFile);
        else if (a == "--no-string23")
            options.failString23 = true;
        else if (a == "--output-length") {
            value(v);
            // atoi turns non-numeric text into 0.
            options.outputReportLength = std::atoi(v.c_str());
        } else if (a == "--position-error") {
            value(v);
            double dx = 0, dy = 0, scale = 1.0;
            // sscanf stops at the first mismatch: "3,-2" gives n = 2 with scale left at 1.0, while
            // "3" gives n = 1 and is refused. The negated test also refuses a NaN scale.
            const int n = std::sscanf(v.c_str(), "%lf,%lf,%lf", &dx, &dy, &scale);
            if (n < 2 || !(scale > 0.0)) {
                std::fprintf(stderr, "--position-error needs DX,DY[,SCALE] with SCALE > 0\n");
                return 2;
            }
            options.errorOffsetX = dx;
            options.errorOffsetY = dy;
            options.errorScale = scale;
        } else if (a == "-v" || a == "--verbose")
            options.verbose = true;
        else {
            std::fprintf(stderr, "unknown option %s (see --help)\n", a.c_str());
            return 2;
        }
    }

    const TLModelTable& table = TLModelTable::instance();
    // The table must not be empty, since the default model is its first entry.
    if (table.models().isEmpty()) {
        std::fprintf(stderr, "the model table is empty\n");
        return 1;
    }
    if (listModels) {
        for (const TLModelInfo& m : table.models())
            std::printf(
                "%-16s product 0x%04X  %s  keys %d  dials %d  soft keys %d  touch %s  report %d bytes\n",
                m.name.toStdString().c_str(), m.productId, m.isDisplay() ? "display" : "tablet ",
                m.hardKeyCount(), m.dialCount(), m.softKeyCount(), m.hasTouch() ? "yes" : "no",
                m.inputReportLength);
        return 0;
    }
    const TLModelInfo* model =
        modelName.empty() ? &table.models().first() : table.findByName(QString::fromStdString(modelName));
    if (!model) {
        std::fprintf(stderr, "unknown model %s (see --list-models)\n", modelName.c_str());
        return 2;
    }
    // The pid keeps two emulators in the same directory on different socket names.
    if (options.tag.empty())
        options.tag = "emu-" + std::to_string(::getpid());
    // USB mode needs no directory; the default lookup can come back empty, hence the second check.
    if (options.dir.empty() && !options.usb)
        options.dir = tlDefaultUserHidDirectory();
    if (options.dir.empty() && !options.usb) {
        std::fprintf(stderr, "no usable device directory (see --dir)\n");
        return 1;
    }

    // Built before --show-script because built-in scripts depend on the model.
    TLEmulator emulator(*model, options);
    if (!showScript.empty()) {
        const std::string text = emulator.builtinScript(showScript);
        std::printf("%s", text.c_str());
        return text.empty() ? 2 : 0;
    }
    std::string scriptText;
    if (!script.empty()) {
        // A built-in name wins; only when no built-in has that name is the argument read as a
        // file, so a file named like a built-in is never read.
        scriptText = emulator.builtinScript(script);
        if (scriptText.empty()) {
            std::ifstream f(script);
            std::stringstream ss;
            ss << f.rdbuf();
            scriptText = ss.str();
            if (!f) {
                std::fprintf(stderr, "no such script: %s\n", script.c_str());
                return 2;
            }
        }
    }

    // sa_flags stays 0, so without SA_RESTART a signal makes poll return early and the loop
    // re-checks g_stop.
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
    // Ignored so a write to a closed socket returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    std::printf("model %s (product id 0x%04X)\n", model->name.toStdString().c_str(), model->productId);
    if (!emulator.arrive())
        return 1;

    // Starts true without a script, so --exit-after-script with no script skips the input loop and
    // exits at once.
    std::atomic<bool> scriptDone{scriptText.empty()};
    std::thread player;
    if (!scriptText.empty()) {
        // Captures locals by reference; they stay valid because the thread is joined before main
        // returns.
        player = std::thread([&] {
            if (!scriptNow) {
                // Woken by the first mode command; the time-out only notices a stop signal.
                while (!g_stop && !emulator.waitForModeCommand(200)) {
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(scriptDelay));
            }
            if (!g_stop) {
                std::printf("script: %s\n", script.c_str());
                const bool ok = emulator.runScript(scriptText);
                std::printf("script %s\n", ok ? "done" : "stopped");
            }
            // Set whether the script finished, stopped or was skipped by a signal.
            scriptDone = true;
        });
    }

    // Standard input: one command per line. At its end the device stays until a signal.
    bool stdinOpen = true;
    std::string pending;
    // Ends on a signal, a quit command, or once the script thread is done when --exit-after-script
    // is given.
    while (!g_stop && !emulator.quitRequested() && !(exitAfterScript && scriptDone)) {
        // Signals interrupt the wait at once (no SA_RESTART); the time-out only notices the end of
        // a script.
        if (!stdinOpen) {
            ::poll(nullptr, 0, 500);
            continue;
        }
        pollfd p{0, POLLIN, 0};
        // A time-out or an interrupting signal gives 0 or -1 and goes back to the checks.
        if (::poll(&p, 1, 500) <= 0)
            continue;
        char buf[1024];
        const ssize_t n = ::read(0, buf, sizeof buf);
        // End of input or a read error both close standard input for the loop; the device stays
        // until a signal or the script ends it.
        if (n <= 0) {
            stdinOpen = false;
            continue;
        }
        // Bytes wait here until a newline; a last line without one is never executed.
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            emulator.execute(line);
        }
    }
    // The thread is joined after interrupt and before leave, and must finish before return because
    // it refers to locals.
    emulator.interrupt();
    if (player.joinable())
        player.join();
    emulator.leave();
    return 0;
}
