#pragma once

#include "platform/TLProgramIcons.h"

#include <functional>
#include <string>

// Program icons on the desktop, tried in this order: the _NET_WM_ICON of a window of a running
// process of the program (size nearest 48), the Icon of the program's desktop entry (found in
// XDG_DATA_HOME and XDG_DATA_DIRS by TryExec, Exec or StartupWMClass), looked up in the icon theme
// (the desktop's theme, then "hicolor", then the pixmaps folder). X errors follow the program's
// non-fatal policy; without a display only the files are searched.
class TLDesktopProgramIcons : public ITLProgramIcons {
public:
    // processPath gives the program a process runs (Windows programs under Wine included); empty
    // means the process's executable.
    explicit TLDesktopProgramIcons(std::string displayName,
                                   std::function<std::string(int32_t pid)> processPath = {});
    bool programIcon(const std::string& programPath, TLIconPixels& icon) override;

    // The separate steps (tests).
    bool windowIcon(const std::string& programPath, TLIconPixels& icon);
    // The Icon value of the desktop entry of a program; empty when none matches.
    static std::string desktopIconName(const std::string& programPath);
    // The file of an icon name in the themes; empty when none.
    static std::string themeIconFile(const std::string& iconName, const std::string& theme);

private:
    std::string m_display;
    std::function<std::string(int32_t)> m_processPath;
};
