/*
 * Implements the desktop session on Linux. Compositing detection opens a fresh X11 display on each
 * call and asks whether any client owns the compositing-manager selection of the default screen.
 * Resume notices go to a logind sleep watcher that is created on first use and kept for the
 * session's life.
 */
#include "platform/linux/TLLinuxDesktopSession.h"
#include "platform/linux/TLLogindSleepWatcher.h"
#include "platform/linux/TLX11Display.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <string>

namespace {

class LinuxDesktopSession : public ITLDesktopSession {
public:
    bool compositingManagerRunning() override {
        Display* d = tlOpenX11Display(std::string());
        if (d == nullptr)
            return false;
        // For default screen 0 the selection atom is named _NET_WM_CM_S0.
        const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(d));
        const Atom atom = XInternAtom(d, name.c_str(), False);
        const bool running = XGetSelectionOwner(d, atom) != None;
        XCloseDisplay(d);
        return running;
    }

    // Any later call reuses the watcher already made and calls start on it with the new callback.
    bool watchResume(std::function<void()> onResume) override {
        if (!m_watcher)
            m_watcher = std::make_unique<TLLogindSleepWatcher>();
        if (!m_watcher->start(std::move(onResume))) {
            std::printf("resume notices unavailable (no logind on the system bus)\n");
            std::fflush(stdout);
            return false;
        }
        return true;
    }

private:
    std::unique_ptr<TLLogindSleepWatcher> m_watcher;
};

} // namespace

std::shared_ptr<ITLDesktopSession> tlCreateDesktopSession() {
    return std::make_shared<LinuxDesktopSession>();
}
