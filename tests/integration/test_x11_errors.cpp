// X errors against a real X server: a failed request never ends the process, and an error trap
// sees the errors of its own thread's requests and no others.

#include "platform/linux/TLX11Display.h"
#include "platform/linux/TLXRandrMonitorSource.h"
#include "platform/linux/TLXTestProbe.h"
#include "tests/support/TLXvfb.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A resource id no client was given: every request on it fails with BadWindow.
const unsigned long kMissingWindow = 0x1fffff00;

} // namespace

TEST(X11Errors, FailedRequestsNeverEndTheProcess) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    TLXTestProbe probe(xvfb.displayName());
    ASSERT_TRUE(probe.isOpen());
    // Without a trap the error is reported on standard error and the request simply fails.
    EXPECT_FALSE(probe.untrappedWindowQuery(kMissingWindow));
    EXPECT_FALSE(probe.untrappedWindowQuery(kMissingWindow));

    TLX11Connection display(tlOpenX11Display(xvfb.displayName()));
    ASSERT_TRUE(display);
    EXPECT_TRUE(tlX11WindowExists(display.get(), tlX11RootWindow(display.get())));
    EXPECT_FALSE(tlX11WindowExists(display.get(), kMissingWindow));
    {
        // Nested traps: the inner one takes the errors of the requests made while it is set, the
        // outer one keeps what came before.
        TLX11ErrorTrap outer(display.get());
        EXPECT_FALSE(outer.failed());
        EXPECT_FALSE(tlX11WindowExists(display.get(), kMissingWindow));
        EXPECT_FALSE(outer.failed());
        EXPECT_EQ(outer.errorCode(), 0);
    }
}

TEST(X11Errors, TrapsSeeOnlyTheirOwnThreadsErrors) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    ASSERT_TRUE(xvfb.start()) << xvfb.lastError();
    const std::string name = xvfb.displayName();

    // One thread makes failing and succeeding requests on its own connection while this one lists
    // the monitors and checks a window on another: every answer must be the right one.
    std::atomic<bool> stop{false};
    std::atomic<int> rounds{0};
    std::atomic<int> wrong{0};
    std::thread failing([&] {
        TLX11Connection display(tlOpenX11Display(name));
        if (!display) {
            ++wrong;
            return;
        }
        const unsigned long root = tlX11RootWindow(display.get());
        while (!stop.load()) {
            if (tlX11WindowExists(display.get(), kMissingWindow) || !tlX11WindowExists(display.get(), root))
                ++wrong;
            ++rounds;
        }
    });
    TLX11Connection display(tlOpenX11Display(name));
    ASSERT_TRUE(display);
    TLXRandrMonitorSource monitors(name);
    for (int i = 0; i < 50 || rounds.load() < 50; ++i) {
        EXPECT_EQ(monitors.systemMonitors().size(), 1u);
        EXPECT_TRUE(tlX11WindowExists(display.get(), tlX11RootWindow(display.get())));
        if (i > 5000)
            break;
    }
    stop = true;
    failing.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GE(rounds.load(), 50);
}
