// tlwintabpeer --suffix S [--runtime DIR] COMMAND [ARGS]
//
// Plays the library's side of the Wintab bridge in its own process. Every command prints one line
// per step on standard output (line-buffered) so a test can follow it:
//   open                         open or create the mutex and block: "created" or "opened"
//   claim SLOT WINDOW APPID      lock, claim the slot for this process, unlock: "claimed SLOT"
//   slot SLOT                    lock and print "slot SLOT handle H window W writeCount N"
//   hold                         lock and keep the lock: "locked", then wait until killed
//   read COUNT                   connect to the pipe ("connected"), take COUNT records or until the
//                                connection ends, then print each record as
//                                "msg WINDOW MESSAGE WPARAM LPARAM" (decimal) and "end" (printing
//                                only at the end keeps a slow reader of our output from slowing
//                                the pipe reader)
//   idle                         connect to the pipe and never read: "connected", then wait
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "wintab/InterprocessCommunication.h"
#include "wintab/SharedBlockAccess.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

using namespace wintab;

static int usage() {
    std::fprintf(stderr,
                 "usage: tlwintabpeer --suffix S [--runtime DIR] open|claim|slot|hold|read|idle ...\n");
    return 2;
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string suffix = "_", runtime;
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (std::strcmp(argv[i], "--suffix") == 0)
            suffix = argv[i + 1];
        else if (std::strcmp(argv[i], "--runtime") == 0)
            runtime = argv[i + 1];
        else
            return usage();
    }
    if (i >= argc)
        return usage();
    const std::string command = argv[i];
    auto arg = [&](int k) { return i + k < argc ? std::strtoull(argv[i + k], nullptr, 0) : 0ULL; };
    auto platform = std::make_shared<TLLinuxWintabPlatform>(suffix, runtime);

    if (command == "read" || command == "idle") {
        const uint64_t want = arg(1);
        std::mutex m;
        std::condition_variable cv;
        std::vector<PipeMessage> got;
        bool ended = false;
        auto endpoint = std::make_shared<InterprocessCommunication>(platform, kPipeBaseName);
        auto onState = [&](std::shared_ptr<InterprocessCommunication>, uint32_t, int32_t connected) {
            if (connected == 0) {
                std::lock_guard<std::mutex> g(m);
                ended = true;
                cv.notify_all();
            }
        };
        auto onData = [&](uint32_t, std::shared_ptr<std::vector<uint8_t>> bytes) {
            std::lock_guard<std::mutex> g(m);
            got.push_back(PipeMessage::load(bytes->data()));
            cv.notify_all();
        };
        if (command == "idle") {
            auto stream = platform->connect(kPipeBaseName, 5000);
            if (!stream)
                return 1;
            std::printf("connected\n");
            for (;;)
                ::pause();
        }
        if (!endpoint->open(onState, onData, 0, 5000))
            return 1;
        std::printf("connected\n");
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return ended || (want != 0 && got.size() >= want); });
        lock.unlock();
        endpoint->close();
        for (const PipeMessage& msg : got)
            std::printf("msg %llu %llu %llu %llu\n", (unsigned long long)msg.window,
                        (unsigned long long)msg.message, (unsigned long long)msg.wParam,
                        (unsigned long long)msg.lParam);
        std::printf("end\n");
        return 0;
    }

    SharedBlockAccess access(platform);
    if (!access.openMutex() || !access.openBlock()) {
        std::printf("open failed\n");
        return 1;
    }
    if (command == "open") {
        std::printf("%s\n", access.blockCreated() ? "created" : "opened");
        return 0;
    }
    if (!access.lock(kLibraryLockTimeoutMs)) {
        std::printf("lock failed\n");
        return 1;
    }
    if (command == "hold") {
        std::printf("locked\n");
        for (;;)
            ::pause();
    }
    int rc = 0;
    const uint32_t slot = uint32_t(arg(1));
    if (slot < 1 || slot > kSlotCount) {
        rc = usage();
    } else if (command == "claim") {
        access.block().claimSlot(slot, platform->currentProcessId(), 1, arg(2), arg(3) ? 1 : 0,
                                 uint32_t(arg(3)), nullptr);
        std::printf("claimed %u\n", slot);
    } else if (command == "slot") {
        const ContextSlot s = access.block().slot(slot);
        std::printf("slot %u handle %u window %llu writeCount %u\n", slot, s.handle(),
                    (unsigned long long)s.window(), access.block().queue(slot).writeCount());
    } else {
        rc = usage();
    }
    access.unlock();
    return rc;
}
