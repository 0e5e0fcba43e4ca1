#pragma once

#include "wintab/SharedBlockAccess.h"
#include "wintab_server/ITLWintabPublisher.h"
#include "wintab_server/PipeServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The driver's side of the Wintab bridge: publishes every plain pen sample into the queues of the
// open Wintab contexts of other processes and sends the resulting window messages to every
// connected library. Owns the shared block, the pipe server and the registry of connected clients.
//
// publishSample runs on the worker thread only; connections arrive on the pipe server's thread.
// The registry lock is never taken while the block lock is held.
class WintabManager : public ITLWintabPublisher {
public:
    // Opens (or creates) the block and its mutex; a block that cannot be opened only means that
    // nothing is published until a later sample opens it (tried again at most once a second). log receives
    // the diagnostic lines (default: standard output).
    WintabManager(std::shared_ptr<wintab::ITLWintabPlatform> platform,
                  std::shared_ptr<wintab::ITLWintabWindowSystem> windowSystem,
                  wintab::TLWintabLogFn log = stdoutLog());
    ~WintabManager() override;

    // Starts accepting libraries on the pipe. False when the pipe cannot be created; publishing
    // into the block works either way.
    bool start();
    // Stops accepting and drops every client. Also done by the destructor.
    void stop();

    // Queues the sample for every eligible context and broadcasts the messages. True when a
    // foreground context of an application that takes its samples through Wintab only took it
    // (then no device report is written for it).
    bool publishSample(const TLPenEvent& event) override;

    // The pipe server's state callback: registers (connected != 0) or forgets a client.
    void onConnection(std::shared_ptr<wintab::InterprocessCommunication> endpoint, uint32_t id,
                      int32_t connected);

    // Samples published so far (each one also counted when the block could not be locked).
    uint32_t sampleCount() const { return m_sampleCount; }
    // Whether the last sample got the block lock.
    bool lastPublished() const { return m_lastPublished; }
    // The records the last sample produced, in the order they were sent.
    std::vector<wintab::PipeMessage> lastMessages() const;
    // Number of registered clients and of client ids waiting for removal.
    size_t clientCount() const;
    size_t failedCount() const;
    // Times a dead holder of the block lock was recovered from.
    uint32_t lockRecoveries() const { return m_block.recoveries(); }

    // The fixed orientation every record carries, from the pen's tilt in degrees: azimuth and
    // altitude in tenths of a degree.
    static void orientation(double tiltA, double tiltB, int32_t& azimuth, int32_t& altitude);
    static wintab::TLWintabLogFn stdoutLog();

private:
    void broadcast(const wintab::PipeMessage& message);
    void cleanInvalidConnection();
    void log(const std::string& line) const;
    // Opens the mutex and the block; the first failure is logged once.
    bool openBlock();

    static constexpr size_t kMaxMessages = wintab::kSlotCount * 3;
    // Rate of the "lock fail" line while the lock keeps failing.
    static constexpr uint32_t kLockFailLogIntervalMs = 1000;
    // How often a block that could not be opened is tried again.
    static constexpr uint32_t kOpenRetryIntervalMs = 1000;

    std::shared_ptr<wintab::ITLWintabPlatform> m_platform;
    std::shared_ptr<wintab::ITLWintabWindowSystem> m_windowSystem;
    wintab::TLWintabLogFn m_log;
    wintab::SharedBlockAccess m_block;
    PipeServer m_pipeServer;
    uint64_t m_ownPid = 0;
    int32_t m_azimuth = 0;
    int32_t m_altitude = 0;

    // Sample path only.
    uint32_t m_sampleCount = 0;
    int m_lastInProximity = 0;
    bool m_lastPublished = false;
    bool m_saiContextSeen = false; // the last published sample met an SAI context
    std::array<wintab::PipeMessage, kMaxMessages> m_messages{};
    size_t m_messageCount = 0;
    std::vector<std::pair<uint32_t, std::shared_ptr<wintab::InterprocessCommunication>>> m_snapshot;
    std::vector<uint32_t> m_newlyFailed;
    bool m_lockFailLogged = false;
    uint32_t m_lockFailLoggedAt = 0;
    bool m_lockTimedOut = false; // the last sample did not get the lock: only try it
    bool m_openFailLogged = false;
    uint32_t m_lastOpenAttempt = 0;

    mutable std::mutex m_registryMutex;
    std::map<uint32_t, std::shared_ptr<wintab::InterprocessCommunication>> m_clients;
    std::vector<uint32_t> m_failedIds;
};
