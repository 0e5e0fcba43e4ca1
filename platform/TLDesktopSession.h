#pragma once

#include <functional>

// What the settings window needs to know about the desktop it runs on.
class ITLDesktopSession {
public:
    virtual ~ITLDesktopSession();
    // True when a compositing manager runs on the default screen (translucent windows are drawn as
    // such; without one their transparent parts show black).
    virtual bool compositingManagerRunning() = 0;
    // Calls onResume on the calling thread's event loop each time the machine wakes from sleep.
    // False (and onResume is never called) when the system offers no such notice.
    virtual bool watchResume(std::function<void()> onResume) = 0;
};
