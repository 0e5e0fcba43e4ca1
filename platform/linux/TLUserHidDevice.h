#pragma once

// Device side of a user-space HID device (protocol: platform/TLUserHidProtocol.h).
//
// A TLUserHidDevice listens on one socket in a device directory and serves any number of clients at
// once (a search's brief open and a tablet's long open, for example). Every client receives the
// description on connect and every input report sent afterwards. Output reports and string requests
// of the clients arrive through callbacks, called on the device's own service thread; they may call
// sendInputReport. Invalid messages from clients are dropped.
//
//   TLUserHidDevice dev;
//   dev.setStringHandler([](int index, std::vector<uint8_t>& out) { ...; return true; });
//   dev.setOutputHandler([](const std::vector<uint8_t>& report) { ... });
//   dev.start(dir, "emu-1234", description);   // socket <dir>/hid-VVVV-PPPP-II-emu-1234
//   dev.sendInputReport(report, len);
//   dev.stop();                                 // removes the socket: the device has left
//
// start/stop may be repeated (leave and re-arrive). Handlers are set before start.

#include "platform/TLUserHidProtocol.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TLUserHidDevice {
public:
    // Returns true and fills out with the string's bytes; false when the device has no such string.
    using StringHandler = std::function<bool(int index, std::vector<uint8_t>& out)>;
    using OutputHandler = std::function<void(const std::vector<uint8_t>& report)>;
    // Called with the number of connected clients after a client came or went.
    using ConnectionHandler = std::function<void(size_t clients)>;

    TLUserHidDevice();
    ~TLUserHidDevice();
    TLUserHidDevice(const TLUserHidDevice&) = delete;
    TLUserHidDevice& operator=(const TLUserHidDevice&) = delete;

    void setStringHandler(StringHandler h) { m_stringHandler = std::move(h); }
    void setOutputHandler(OutputHandler h) { m_outputHandler = std::move(h); }
    void setConnectionHandler(ConnectionHandler h) { m_connectionHandler = std::move(h); }

    // Creates the socket <dir>/<tlUserHidSocketName(description, tag)> and starts serving. A stale
    // socket of the same name is replaced; a live one makes start fail. False also for an invalid
    // description or tag, a directory that cannot be used or a path too long for a socket.
    bool start(const std::string& dir, const std::string& tag, const TLUserHidDescription& description);
    // Disconnects every client and removes the socket file. Harmless when not started.
    void stop();
    bool running() const { return m_running.load(); }

    // Sends one input report (byte 0 = report id) to every connected client. A client whose socket
    // buffer is full misses the report. Returns the number of clients that received it.
    size_t sendInputReport(const uint8_t* report, size_t len);
    size_t clientCount() const;

    const std::string& socketPath() const { return m_socketPath; }
    // The interface path under which the HID layer lists this device.
    std::string interfacePath() const;
    const TLUserHidDescription& description() const { return m_description; }

private:
    void serve();
    void closeClient(size_t i);
    void handleMessage(int fd, const uint8_t* data, size_t size);

    StringHandler m_stringHandler;
    OutputHandler m_outputHandler;
    ConnectionHandler m_connectionHandler;
    TLUserHidDescription m_description;
    std::vector<uint8_t> m_descriptionPacket;
    std::string m_socketPath;
    std::string m_socketName;
    int m_listenFd = -1;
    int m_wakeFd = -1;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopping{false};
    mutable std::mutex m_clientsMutex; // guards m_clients against sendInputReport
    std::vector<int> m_clients;
};
