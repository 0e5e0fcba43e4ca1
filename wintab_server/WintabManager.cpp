/*
 * Publishes pen samples through the shared block. publishSample builds one record and reopens a
 * closed block at most once per retry interval. It then locks the block and appends a copy of the
 * record to each eligible slot's queue, collecting up to three messages per slot. After unlocking,
 * it broadcasts each message to a snapshot of the client registry. The registry mutex guards
 * m_clients and m_failedIds, which the pipe server's thread also changes. Clients whose write
 * failed are removed one per message. Endpoints taken out of the registry are released only after
 * that mutex is let go.
 */
#include "wintab_server/WintabManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace wintab;

namespace {

constexpr double kPi = 3.1415926535;
// The tilt every record's orientation is computed from.
constexpr double kRecordTiltA = 35;
constexpr double kRecordTiltB = 74;
constexpr int32_t kOutOfRange = 0xC0;

} // namespace

TLWintabLogFn WintabManager::stdoutLog() {
    return [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
}

// Only the absolute tilts enter the tangents; the signs pick the quadrant. For example, a = 45 and
// b = 0 give tx = 1 and ty = 0, so the altitude is asin(1/√2) = 45° and the azimuth is 90°, stored
// as 450 and 900.
void WintabManager::orientation(double a, double b, int32_t& azimuth, int32_t& altitude) {
    const double tx = std::tan(std::fabs(a * kPi) / 180);
    const double ty = std::tan(std::fabs(b * kPi) / 180);
    const double alt = std::asin(1 / std::sqrt(ty * ty + tx * tx + 1)) * 180 / kPi;
    // f is only needed when a is not 0 (then tx is not 0 either).
    const double f = a != 0 ? std::atan(ty / tx) * 180 / kPi : 0;
    double az;
    if (a > 0)
        az = b < 0 ? 90 - f : b > 0 ? f + 90 : 90;
    else if (a < 0)
        az = b > 0 ? 270 - f : b < 0 ? f + 270 : 270;
    else
        az = b > 0 ? 180 : 0;
    // Truncated toward zero, so 15.7° is stored as 157.
    azimuth = int32_t(az * 10);
    altitude = int32_t(alt * 10);
}

// m_block and m_pipeServer are declared after m_platform, so they receive the initialized member
// and not the moved-from parameter.
WintabManager::WintabManager(std::shared_ptr<ITLWintabPlatform> platform,
                             std::shared_ptr<ITLWintabWindowSystem> windowSystem, TLWintabLogFn log)
    : m_platform(std::move(platform)), m_windowSystem(std::move(windowSystem)), m_log(std::move(log)),
      m_block(m_platform), m_pipeServer(m_platform, m_log) {
    // A failure here does not fail construction; publishSample retries the open later.
    openBlock();
    m_ownPid = m_platform ? m_platform->currentProcessId() : 0;
    orientation(kRecordTiltA, kRecordTiltB, m_azimuth, m_altitude);
    // Reserved up front so that broadcast usually does not reallocate.
    m_snapshot.reserve(16);
}

WintabManager::~WintabManager() {
    // Stopping first joins the pipe thread, so onConnection cannot run during destruction.
    stop();
    m_block.close();
}

bool WintabManager::start() {
    // No data callback is given, so nothing the libraries send is handled here. The captured this
    // stays valid because the destructor stops the server first.
    return m_pipeServer.start([this](std::shared_ptr<InterprocessCommunication> endpoint, uint32_t id,
                                     int32_t connected) { onConnection(std::move(endpoint), id, connected); },
                              nullptr);
}

void WintabManager::stop() {
    m_pipeServer.stop();
    std::map<uint32_t, std::shared_ptr<InterprocessCommunication>> clients;
    {
        std::lock_guard<std::mutex> guard(m_registryMutex);
        // The endpoints are destroyed with the local map, after the lock is released.
        clients.swap(m_clients);
        m_failedIds.clear();
    }
}

bool WintabManager::openBlock() {
    if (m_block.openMutex() && m_block.openBlock())
        return true;
    // m_openFailLogged is never reset, so this line appears at most once per manager.
    if (!m_openFailLogged) {
        log("Wintab block unavailable, retrying");
        m_openFailLogged = true;
    }
    // Set only on failure; it spaces out the retries in publishSample.
    m_lastOpenAttempt = m_platform ? m_platform->monotonicMs() : 0;
    return false;
}

void WintabManager::log(const std::string& line) const {
    if (m_log)
        m_log(line);
}

void WintabManager::onConnection(std::shared_ptr<InterprocessCommunication> endpoint, uint32_t id,
                                 int32_t connected) {
    // Declared before the guard, so the endpoint is destroyed after the lock is released. With ids
    // never reused, emplace does not meet a duplicate.
    std::shared_ptr<InterprocessCommunication> dropped;
    std::lock_guard<std::mutex> guard(m_registryMutex);
    if (connected != 0) {
        m_clients.emplace(id, std::move(endpoint));
    } else {
        auto it = m_clients.find(id);
        if (it != m_clients.end()) {
            dropped = std::move(it->second); // closed after the lock is released
            m_clients.erase(it);
        }
    }
}

bool WintabManager::publishSample(const TLPenEvent& event) {
    // Counted before any early return, so samples that were not published are counted too.
    ++m_sampleCount;
    m_messageCount = 0;
    m_lastPublished = false;

    SampleEntry record;
    record.time = m_platform ? m_platform->monotonicMs() : 0;
    record.serial = m_sampleCount;
    // Buttons go in bits 16–23 and status in bits 0–7. For example, buttons 2 and status 5 give
    // 0x00020005.
    record.statusWord = (uint32_t(event.buttons & 0xFF) << 16) | uint32_t(event.status & 0xFF);
    record.pressure = event.pressure;
    record.azimuth = m_azimuth;
    record.altitude = m_altitude;
    record.twist = 0;
    const int inProximity = event.status != kOutOfRange ? 1 : 0;

    if (!m_block.hasBlock() || !m_block.hasMutex()) {
        // Opened again now and then: whatever stood in the way may be gone.
        const uint32_t now = m_platform ? m_platform->monotonicMs() : 0;
        // The unsigned subtraction survives a counter wrap. For example, last 4294967000 and now
        // 200 give 496, which is below 1000, so there is no retry yet.
        if (now - m_lastOpenAttempt < kOpenRetryIntervalMs || !openBlock())
            return false;
    }

    // The proximity change is only taken as done once the sample was published: a sample that
    // cannot get the lock leaves it for the next one.
    const bool proximityDue = inProximity != m_lastInProximity;
    const uint64_t proximityParam = inProximity ? kProximityEnter : kProximityLeave;

    // The foreground is asked only while an SAI context is open; asked before the lock when the
    // last sample met one, so the window system is normally not asked while the block is locked.
    bool foregroundKnown = false;
    uint64_t foreground = 0;
    // Asked before the lock only when the previous published sample met an SAI context. Otherwise
    // it is asked lazily inside the loop.
    if (m_saiContextSeen) {
        foreground = m_windowSystem ? m_windowSystem->foregroundProcessId() : 0;
        foregroundKnown = true;
    }

    // After one sample timed out, a holder that does not let go (a stopped or hung program) must
    // not cost every sample the whole wait: only try the lock until it succeeds again.
    int waitResult = 0;
    const bool locked = m_block.lock(m_lockTimedOut ? 0 : kDriverLockTimeoutMs, &waitResult);
    // A single success restores the full timeout.
    m_lockTimedOut = !locked;
    if (!locked) {
        const uint32_t now = m_platform->monotonicMs();
        // Logs the first failure, then at most once per interval while failures continue.
        if (!m_lockFailLogged || now - m_lockFailLoggedAt >= kLockFailLogIntervalMs) {
            log("lock fail, dwWait:" + std::to_string(waitResult));
            m_lockFailLogged = true;
            m_lockFailLoggedAt = now;
        }
        // Returning false sends the sample to the device. m_lastInProximity is unchanged, so the
        // next published sample still carries the proximity message.
        return false;
    }
    m_lastPublished = true;
    if (proximityDue)
        m_lastInProximity = inProximity;

    bool foregroundSaiTook = false;
    bool saiContextSeen = false;
    const WintabSharedBlock block = m_block.block();
    // Slots are numbered 1 to kSlotCount.
    for (uint32_t n = 1; n <= kSlotCount; ++n) {
        const ContextSlot slot = block.slot(n);
        const uint64_t window = slot.window();
        const uint32_t handle = slot.handle();
        const uint32_t appId = slot.appId();
        // A disabled context gets neither packets nor messages.
        if (window == 0 || handle == 0 || slot.enabled() == 0)
            continue;
        const uint64_t owner = slot.ownerPid();
        if (owner == m_ownPid)
            continue;
        if (appId == kAppIdSai) {
            saiContextSeen = true;
            if (!foregroundKnown) {
                foreground = m_windowSystem ? m_windowSystem->foregroundProcessId() : 0;
                foregroundKnown = true;
            }
            // An SAI context takes the sample only when its owner is the foreground process; 0
            // counts as no foreground.
            if (foreground == 0 || owner != foreground)
                continue;
        }
        if (event.digitizer != 0 && appId == kAppIdSai2)
            continue;

        // Contexts marked knownApp 1, other than the SAI and desktop ids, get event.x and event.y.
        // All others get the screen coordinates.
        const bool wholeDesktop = slot.knownApp() == 1 && appId != kAppIdSai && appId != kAppIdDesktop;
        SampleEntry entry = record;
        entry.x = wholeDesktop ? event.x : event.screenX;
        entry.y = wholeDesktop ? event.y : event.screenY;
        PacketQueue queue = block.queue(n);
        // The queue position returned here is the parameter of the packet and cursor messages.
        const uint32_t position = queue.append(entry);
        if (appId == kAppIdSai)
            foregroundSaiTook = true;

        const uint32_t options = slot.options();
        // At most three messages per slot (proximity, cursor change, packet), which matches
        // kMaxMessages, so m_messages cannot overflow.
        if (proximityDue) {
            m_messages[m_messageCount++] = PipeMessage{window, kWtProximity, handle, proximityParam};
            // The cursor change belongs to the pen entering only.
            if (inProximity && (options & kCxoCsrMessages))
                m_messages[m_messageCount++] = PipeMessage{window, kWtCsrChange, position, handle};
        }
        if (options & kCxoMessages)
            m_messages[m_messageCount++] = PipeMessage{window, kWtPacket, position, handle};
    }
    // Updated only on published samples.
    m_saiContextSeen = saiContextSeen;
    int unlockError = 0;
    // A failed unlock is only logged; the messages are still sent.
    if (!m_block.unlock(&unlockError))
        log("DLL ReleaseMutex fail,errno:" + std::to_string(unlockError));

    // Sent after the unlock, so pipe writes never happen while the block is locked. A client that
    // fails on message 1 is removed before message 2.
    for (size_t i = 0; i < m_messageCount; ++i) {
        cleanInvalidConnection();
        broadcast(m_messages[i]);
    }
    return foregroundSaiTook;
}

void WintabManager::broadcast(const PipeMessage& message) {
    uint8_t bytes[kPipeMessageSize];
    message.store(bytes);
    // The message is serialized once. The shared_ptrs are copied under the lock, so the writes run
    // without it and each endpoint stays alive even if onConnection removes it meanwhile.
    m_snapshot.clear();
    {
        std::lock_guard<std::mutex> guard(m_registryMutex);
        for (const auto& client : m_clients)
            m_snapshot.emplace_back(client.first, client.second);
    }
    // Written outside the registry lock; a write never waits.
    m_newlyFailed.clear();
    for (const auto& client : m_snapshot) {
        // An empty endpoint counts as failed.
        if (!client.second || !client.second->write(bytes, sizeof bytes)) {
            log("BroadcastData, send data fail");
            m_newlyFailed.push_back(client.first);
        }
    }
    if (!m_newlyFailed.empty()) {
        std::lock_guard<std::mutex> guard(m_registryMutex);
        for (uint32_t id : m_newlyFailed) {
            // Ids are deduplicated, so a client that fails on several messages is listed once.
            if (std::find(m_failedIds.begin(), m_failedIds.end(), id) == m_failedIds.end())
                m_failedIds.push_back(id);
        }
    }
    // Releases the snapshot's references now instead of holding them until the next sample.
    m_snapshot.clear();
}

void WintabManager::cleanInvalidConnection() {
    // Declared before the guard, so the removed endpoint is destroyed after the unlock.
    std::shared_ptr<InterprocessCommunication> dropped;
    std::lock_guard<std::mutex> guard(m_registryMutex);
    if (m_failedIds.empty())
        return;
    // Removes at most one client; ids that are gone already leave the list on the way.
    auto it = m_failedIds.begin();
    while (it != m_failedIds.end()) {
        auto client = m_clients.find(*it);
        if (client == m_clients.end()) {
            it = m_failedIds.erase(it);
            continue;
        }
        log("CleanInvalidConn:" + std::to_string(*it));
        dropped = std::move(client->second);
        m_clients.erase(client);
        m_failedIds.erase(it);
        break;
    }
}

std::vector<PipeMessage> WintabManager::lastMessages() const {
    // m_messageCount is reset at the start of every sample, so a sample that did not get the lock
    // yields an empty vector.
    return std::vector<PipeMessage>(m_messages.begin(), m_messages.begin() + long(m_messageCount));
}

size_t WintabManager::clientCount() const {
    // Locked because the pipe server's thread changes the registry.
    std::lock_guard<std::mutex> guard(m_registryMutex);
    return m_clients.size();
}

size_t WintabManager::failedCount() const {
    std::lock_guard<std::mutex> guard(m_registryMutex);
    return m_failedIds.size();
}
