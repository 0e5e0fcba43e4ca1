#include "config/TLModelTable.h"
#include "core/TLMonitorList.h"
#include "platform/linux/TLXRandrMonitorSource.h"
#include "tests/support/TLXvfb.h"

#include <gtest/gtest.h>
#include <memory>

// The monitor list against a real X server with RandR.
TEST(MonitorsXvfb, SystemMonitorsReportTheServersScreen) {
    if (!TLXvfb::available())
        GTEST_SKIP() << "Xvfb is not installed";
    TLXvfb xvfb;
    TLXvfb::Options options;
    options.screen = "1600x900x24"; // not the server's default size
    ASSERT_TRUE(xvfb.start(options)) << xvfb.lastError();

    TLMonitorList list(std::make_shared<TLXRandrMonitorSource>(xvfb.displayName()));
    const QList<TLSystemMonitorInfo> monitors = list.systemMonitors();
    ASSERT_EQ(monitors.size(), 1);
    const TLSystemMonitorInfo& m = monitors[0];
    EXPECT_EQ(m.index, 1);
    EXPECT_EQ(m.modeRect, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.infoRect, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.modeDesktop, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.infoDesktop, QRect(0, 0, 1600, 900));
    EXPECT_EQ(m.orientation, 0);
    EXPECT_NE(m.handle, 0u);
    EXPECT_TRUE(m.identity.isEmpty()); // the virtual output has no EDID
    EXPECT_EQ(m.productCode, 0u);

    // A toolkit screen of that geometry joins with it.
    const QList<TLScreenInfo> screens = TLMonitorList::joinScreens(
        {{"screen", QRect(0, 0, 1600, 900), QRect(0, 0, 1600, 900), 0}}, monitors, TLModelTable::instance());
    ASSERT_EQ(screens.size(), 1);
    EXPECT_EQ(screens[0].handle, m.handle);
    EXPECT_EQ(screens[0].systemDesktop, m.infoDesktop);

    // Once the server is gone the list is empty.
    const std::string name = xvfb.displayName();
    xvfb.stop();
    EXPECT_TRUE(TLXRandrMonitorSource(name).systemMonitors().empty());
}
