#pragma once

#include "platform/TLProcessInfo.h"
#include "platform/TLWindowSystem.h"

#include <map>
#include <string>
#include <vector>

// A window system whose answers a test sets.
class TLFakeWindowSystem : public ITLWindowSystem {
public:
    TLWindowId active = 0; // 0: no active window
    int32_t activePid = 0; // 0: the active window names no process
    TLWindowId underCursor = 0;
    int32_t cursorX = 0, cursorY = 0;
    std::vector<TLClientWindow> clients;
    bool clientsReadable = true;
    int activeQueries = 0;

    // Makes `pid` the owner of the active window (a new window id each time it changes).
    void activate(int32_t pid) {
        active = pid ? 1000 + static_cast<TLWindowId>(pid) : 0;
        activePid = pid;
    }

    bool activeWindowProcess(TLWindowId& window, int32_t& pid) override {
        ++activeQueries;
        window = active;
        pid = activePid;
        return active != 0 && activePid != 0;
    }
    bool cursorPosition(int32_t& x, int32_t& y) override {
        x = cursorX;
        y = cursorY;
        return true;
    }
    TLWindowId windowUnderCursor() override { return underCursor; }
    bool clientWindows(std::vector<TLClientWindow>& windows) override {
        windows = clients;
        return clientsReadable;
    }
};

// A process table whose entries a test sets.
class TLFakeProcessInfo : public ITLProcessInfo {
public:
    struct Process {
        std::string exe;
        std::vector<std::string> commandLine;
        uint32_t uid = 1000;
    };
    std::map<int32_t, Process> processes;
    int32_t self = 1;
    uint32_t uid = 1000;
    // Windows path -> Unix path, as the Wine prefix of every process resolves it.
    std::map<std::string, std::string> wineFiles;

    std::string wineUnixPath(int32_t, const std::string& windowsPath) override {
        const auto it = wineFiles.find(windowsPath);
        return it == wineFiles.end() ? std::string() : it->second;
    }

    std::vector<int32_t> processIds() override {
        std::vector<int32_t> ids;
        for (const auto& p : processes)
            ids.push_back(p.first);
        return ids;
    }
    std::string executablePath(int32_t pid) override {
        const auto it = processes.find(pid);
        return it == processes.end() ? std::string() : it->second.exe;
    }
    std::vector<std::string> commandLine(int32_t pid) override {
        const auto it = processes.find(pid);
        return it == processes.end() ? std::vector<std::string>() : it->second.commandLine;
    }
    bool ownerUid(int32_t pid, uint32_t& owner) override {
        const auto it = processes.find(pid);
        if (it == processes.end())
            return false;
        owner = it->second.uid;
        return true;
    }
    int32_t ownPid() override { return self; }
    uint32_t ownUid() override { return uid; }
};
