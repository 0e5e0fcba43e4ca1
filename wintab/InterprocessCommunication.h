#pragma once

#include "platform/ITLWintabPlatform.h"
#include "wintab/WintabFormat.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wintab {

// One end of the pipe between the driver and a Wintab library instance.
//
// Server mode (the driver): open() waits for the next client on the listener and keeps that
// connection; the driver only writes to it. Client mode (the library): open() connects to the
// driver's pipe and starts a reader thread that cuts the stream into 32-byte records and hands
// each one to the data callback.
class InterprocessCommunication : public std::enable_shared_from_this<InterprocessCommunication> {
public:
    using StateCallback = std::function<void(std::shared_ptr<InterprocessCommunication> endpoint, uint32_t id,
                                             int32_t connected)>;
    using DataCallback = std::function<void(uint32_t id, std::shared_ptr<std::vector<uint8_t>> bytes)>;

    // Client mode: connects to the pipe named baseName of the platform's session.
    InterprocessCommunication(std::shared_ptr<ITLWintabPlatform> platform, std::string baseName,
                              TLWintabLogFn log = {});
    // Server mode: takes its connection from the listener.
    InterprocessCommunication(std::shared_ptr<ITLWintabListener> listener, TLWintabLogFn log = {});
    ~InterprocessCommunication();
    InterprocessCommunication(const InterprocessCommunication&) = delete;
    InterprocessCommunication& operator=(const InterprocessCommunication&) = delete;

    // Closes what the endpoint held, then connects. Server mode waits until a client connects or
    // stop() is called and takes id as its client id; while it waits, the end of every earlier
    // connection of the same listener whose client hung up is reported as (empty endpoint, that
    // connection's id, 0) through stateCallback. Client mode waits at most connectTimeoutMs
    // for the pipe; on success it reports (empty endpoint, id, 1) through stateCallback, starts
    // the reader, and reports (empty endpoint, id, 0) when the connection ends.
    bool open(StateCallback stateCallback, DataCallback dataCallback, uint32_t id = 0,
              uint32_t connectTimeoutMs = 5000);
    // Writes n bytes without waiting. Anything short of all n bytes at once is a failure, and the
    // connection is closed then (its stream would be out of step or the peer does not read).
    bool write(const uint8_t* bytes, size_t n);
    // Gives up reading (client mode) and ends the connection. A server-mode open() that is still
    // waiting for a client is woken by stopping its listener.
    void stop();
    // Ends the connection and joins the reader. Must not be called from the reader itself.
    void close();

    bool clientMode() const { return m_clientMode; }
    bool connected() const { return m_connected.load(); }
    uint32_t id() const { return m_id; }

private:
    void readLoop();
    void log(const std::string& line) const;

    std::shared_ptr<ITLWintabPlatform> m_platform;
    std::shared_ptr<ITLWintabListener> m_listener;
    std::string m_name;
    bool m_clientMode;
    TLWintabLogFn m_log;
    uint32_t m_id = 0;
    StateCallback m_stateCallback;
    DataCallback m_dataCallback;

    std::mutex m_streamMutex; // guards m_stream against close() while write() or stop() use it
    std::shared_ptr<ITLWintabStream> m_stream;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_connected{false};
    std::thread m_reader;
};

} // namespace wintab
