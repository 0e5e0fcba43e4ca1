// libpenlink.so.1 as a host program sees it: what it links, what it exports, and that loading,
// using and unloading it leaves the host as it was.
#include "penlink/wintab.h"
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "wintab/SharedBlockAccess.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string kLibrary = TL_TEST_BIN_DIR "/libpenlink.so.1";

std::vector<std::string> run(const std::string& command) {
    std::vector<std::string> lines;
    FILE* f = ::popen(command.c_str(), "r");
    if (!f)
        return lines;
    char buf[1024];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string l(buf);
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r'))
            l.pop_back();
        lines.push_back(l);
    }
    ::pclose(f);
    return lines;
}

const std::set<std::string> kExports = {
    "GetVersion",
    "WTInfoA",
    "WTInfoW",
    "WTOpenA",
    "WTOpenW",
    "WTClose",
    "WTPacketsGet",
    "WTPacket",
    "WTEnable",
    "WTOverlap",
    "WTConfig",
    "WTGetA",
    "WTGetW",
    "WTSetA",
    "WTSetW",
    "WTExtGet",
    "WTExtSet",
    "WTSave",
    "WTRestore",
    "WTPacketsPeek",
    "WTDataGet",
    "WTDataPeek",
    "WTQueueSizeGet",
    "WTQueueSizeSet",
    "WTQueuePacketsEx",
    "WTMgrOpen",
    "WTMgrClose",
    "WTMgrContextEnum",
    "WTMgrContextOwner",
    "WTMgrDefContext",
    "WTMgrDefContextEx",
    "WTMgrDeviceConfig",
    "WTMgrExt",
    "WTMgrCsrEnable",
    "WTMgrCsrButtonMap",
    "WTMgrCsrPressureBtnMarks",
    "WTMgrCsrPressureResponse",
    "WTMgrCsrExt",
    "WTMgrCsrPressureBtnMarksEx",
    "WTMgrConfigReplaceExA",
    "WTMgrConfigReplaceExW",
    "WTMgrPacketHookExA",
    "WTMgrPacketHookExW",
    "WTMgrPacketUnhook",
    "WTMgrPacketHookNext",
};

TEST(PenlinkLibrary, LinksOnlyWhatAHostHasAndExportsOnlyTheWintabNames) {
    const std::vector<std::string> dynamic = run("readelf -d --wide " + kLibrary);
    ASSERT_FALSE(dynamic.empty()) << "readelf could not read " << kLibrary;
    std::vector<std::string> needed;
    std::string soname;
    for (const std::string& l : dynamic) {
        const auto open = l.find('['), close = l.rfind(']');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        const std::string value = l.substr(open + 1, close - open - 1);
        if (l.find("(NEEDED)") != std::string::npos)
            needed.push_back(value);
        if (l.find("(SONAME)") != std::string::npos)
            soname = value;
    }
    EXPECT_EQ(soname, "libpenlink.so.1");
    const std::regex forbidden("Qt|udev|usb|evdev|systemd|X11|ddcutil", std::regex::icase);
    for (const std::string& n : needed)
        EXPECT_FALSE(std::regex_search(n, forbidden)) << n;
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libxcb.so.1"), needed.end());

    std::set<std::string> exported;
    for (const std::string& l : run("nm -D --defined-only " + kLibrary)) {
        const auto space = l.rfind(' ');
        if (space != std::string::npos)
            exported.insert(l.substr(space + 1));
    }
    // Sanitizer builds add their runtime's interceptors; every other name must be a Wintab one.
    std::set<std::string> extra;
    for (const std::string& name : exported)
        if (!kExports.count(name) && name.rfind("__", 0) != 0)
            extra.insert(name);
    EXPECT_TRUE(extra.empty()) << *extra.begin();
    for (const std::string& name : kExports)
        EXPECT_TRUE(exported.count(name)) << name << " is not exported";
}

std::set<int> openDescriptors() {
    std::set<int> fds;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.')
                fds.insert(std::atoi(e->d_name));
        ::closedir(d);
    }
    return fds;
}

int threadCount() {
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/task")) {
        while (dirent* e = ::readdir(d))
            n += e->d_name[0] != '.';
        ::closedir(d);
    }
    return n;
}

bool libraryMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libpenlink") != std::string::npos)
            return true;
    return false;
}

template <typename Fn>
Fn sym(void* lib, const char* name) {
    return reinterpret_cast<Fn>(::dlsym(lib, name));
}

// Loaded by a host with no X server and no driver: the functions work on the shared block, touch
// no signal handler, leave only close-on-exec descriptors, and unloading frees the host's slots,
// ends the library's threads and really unloads it.
TEST(PenlinkLibrary, LoadUseAndUnloadInAHost) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ::chmod(runtime.path().toUtf8().constData(), 0700);
    const std::string display = ":" + std::to_string(40000 + ::getpid() % 20000); // no such server
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);
    const std::string suffix = TLLinuxWintabPlatform::displaySuffix(display.c_str());

    struct sigaction before[NSIG];
    bool readable[NSIG] = {}; // the C library keeps a few signals to itself
    for (int s = 1; s < NSIG; ++s)
        readable[s] = ::sigaction(s, nullptr, &before[s]) == 0;
    std::thread([] {}).join(); // a sanitizer's helper thread, if any, starts with the first thread
    const std::set<int> fdsBefore = openDescriptors();
    const int threadsBefore = threadCount();

    void* lib = ::dlopen(kLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << ::dlerror();
    auto info = sym<UINT (*)(UINT, UINT, LPVOID)>(lib, "WTInfoA");
    auto open = sym<HCTX (*)(HWND, LPLOGCONTEXTA, BOOL)>(lib, "WTOpenA");
    auto packetsGet = sym<int (*)(HCTX, int, LPVOID)>(lib, "WTPacketsGet");
    auto enable = sym<BOOL (*)(HCTX, BOOL)>(lib, "WTEnable");
    auto close = sym<BOOL (*)(HCTX)>(lib, "WTClose");
    ASSERT_TRUE(info && open && packetsGet && enable && close);

    EXPECT_EQ(info(0, 0, nullptr), 2048u); // starts the pipe client (no driver: it keeps trying)
    LOGCONTEXTA lc;
    ASSERT_EQ(info(WTI_DEFCONTEXT, 0, &lc), 172u);
    EXPECT_EQ(lc.lcOutExtX, 0x7FFF); // no display: the table's values
    lc.lcPktData = PK_X | PK_Y;
    const HCTX a = open(0x1234, &lc, 1);
    const HCTX b = open(0x5678, &lc, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(close(b));
    uint32_t buf[64];
    EXPECT_EQ(packetsGet(a, 32, buf), 0);
    // Handles this process does not hold fail quietly.
    EXPECT_EQ(packetsGet(reinterpret_cast<HCTX>(uintptr_t(9)), 32, buf), 0);
    EXPECT_EQ(enable(reinterpret_cast<HCTX>(uintptr_t(99)), 1), 0);
    EXPECT_EQ(close(b), 0);

    // The driver's view of the block: the context is there, owned by this process.
    wintab::SharedBlockAccess driver(
        std::make_shared<TLLinuxWintabPlatform>(suffix, runtime.path().toStdString() + "/tltablet"));
    ASSERT_TRUE(driver.openMutex() && driver.openBlock());
    const uint32_t slot = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(a));
    ASSERT_TRUE(driver.lock(1000));
    EXPECT_EQ(driver.block().slot(slot).handle(), slot);
    EXPECT_EQ(driver.block().slot(slot).ownerPid(), static_cast<uint64_t>(::getpid()));
    driver.unlock();

    for (int s = 1; s < NSIG; ++s) {
        struct sigaction now;
        if (!readable[s] || ::sigaction(s, nullptr, &now) != 0)
            continue;
        EXPECT_EQ(now.sa_handler, before[s].sa_handler) << "signal " << s;
    }
    for (int fd : openDescriptors()) {
        if (fdsBefore.count(fd))
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0) { // the directory listing's own descriptor is gone by now
            EXPECT_TRUE(flags & FD_CLOEXEC) << "descriptor " << fd << " lacks close-on-exec";
        }
    }

    ASSERT_EQ(::dlclose(lib), 0);
    EXPECT_FALSE(libraryMapped());
    EXPECT_EQ(threadCount(), threadsBefore);
    ASSERT_TRUE(driver.lock(1000));
    EXPECT_EQ(driver.block().slot(slot).handle(), 0u) << "unloading frees the slot";
    driver.unlock();
    std::set<int> leaked;
    for (int fd : openDescriptors())
        if (!fdsBefore.count(fd))
            leaked.insert(fd);
    // The test's own view of the block holds two descriptors at most.
    EXPECT_LE(leaked.size(), 2u);

    driver.close();
    const TLLinuxWintabPlatform p(suffix);
    ::unlink(p.objectPath(wintab::kBlockBaseName).c_str());
    ::unlink(p.objectPath(wintab::kMutexBaseName).c_str());
}

} // namespace
