#pragma once

#include "wintab/InterprocessCommunication.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// The driver's end of the pipe: one thread accepts the libraries that connect and hands each
// connection, with a client id that is never reused, to the state callback (connected = 1); a
// client that hangs up is reported there too (empty endpoint, its id, connected = 0).
class PipeServer {
public:
    PipeServer(std::shared_ptr<wintab::ITLWintabPlatform> platform, wintab::TLWintabLogFn log);
    ~PipeServer();
    PipeServer(const PipeServer&) = delete;
    PipeServer& operator=(const PipeServer&) = delete;

    // Creates the pipe and starts accepting. False when the pipe cannot be created (no private
    // runtime directory, or another server of this session is running).
    bool start(wintab::InterprocessCommunication::StateCallback stateCallback,
               wintab::InterprocessCommunication::DataCallback dataCallback);
    // Wakes the waiting accept and joins the thread. The pipe goes away.
    void stop();
    bool running() const { return m_thread.joinable(); }

private:
    void acceptLoop();

    std::shared_ptr<wintab::ITLWintabPlatform> m_platform;
    wintab::TLWintabLogFn m_log;
    std::shared_ptr<wintab::ITLWintabListener> m_listener;
    wintab::InterprocessCommunication::StateCallback m_stateCallback;
    wintab::InterprocessCommunication::DataCallback m_dataCallback;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};
