// The DDC/CI plugin on this machine: loaded on first use only, silent on standard output.
#include "platform/TLDdcBackend.h"

#include <QTemporaryFile>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <glob.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// RTLD_NOLOAD never maps the library; it only hands back a handle when something already loaded
// it, and dlclose drops the reference that call took.
bool libraryLoaded() {
    void* handle = ::dlopen("libddcutil.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

// When any /dev/i2c-* node exists, the NoBuses result could not be expected, so the test skips.
bool machineHasI2cBuses() {
    glob_t found{};
    const bool any = ::glob("/dev/i2c-*", 0, nullptr, &found) == 0 && found.gl_pathc > 0;
    ::globfree(&found);
    return any;
}
} // namespace

TEST(DdcPlugin, LoadsOnFirstUseSilentlyAndReportsNoBuses) {
    if (machineHasI2cBuses())
        GTEST_SKIP() << "this machine has I2C buses";
    auto backend = tlCreateDdcBackend();
    EXPECT_FALSE(libraryLoaded()) << "made, but not used yet";

    QTemporaryFile out;
    ASSERT_TRUE(out.open());
    // Flushing before the swap keeps earlier buffered output out of the file; flushing after open
    // makes sure anything open printed reaches the file before stdout is restored.
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ASSERT_GE(::dup2(out.handle(), STDOUT_FILENO), 0);
    const TLDdcStatus status = backend->open(std::vector<uint8_t>(128, 0));
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    EXPECT_TRUE(libraryLoaded());
    EXPECT_EQ(status, TLDdcStatus::NoBuses);
    out.seek(0);
    EXPECT_EQ(out.readAll().toStdString(), "");
    TLVcpValue value;
    EXPECT_FALSE(backend->getVcp(0x10, value));
    EXPECT_FALSE(backend->setVcp(0x10, 1));
}
