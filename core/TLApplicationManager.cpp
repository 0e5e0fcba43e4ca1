/*
 * Owns the open tablets and carries their reports from the device callbacks to the injector and
 * the action runner on a single worker thread. onRawReport pushes each report, tagged with its
 * tablet's serial, into a bounded queue. workerLoop pops the reports, and dispatch decodes those
 * of the active tablet against snapshots of the configuration and screens, sending pen events to
 * the injector and key, dial and touch packets to the runner. Every change to the tablet list ends
 * in activateFirstLocked, which makes the first tablet active and queues a release of what the
 * previous one held. GUI notifications are merged and sent at most once per frame.
 */
#include "core/TLApplicationManager.h"

#include "core/TLPenProcessor.h"
#include "core/TLReportDecoder.h"
#include "core/TLTablet.h"
#include "core/TLTabletSearch.h"
#include "core/TLUsbListener.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

// GUI notifications are delivered at most once per display frame.
constexpr qint64 kFrameMs = 16;

// Counts milliseconds from a clock started on the first call; it stamps queued reports and paces
// the frame-limited notifications.
qint64 monotonicMs() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Flushes after every line, so the output shows at once even when stdout is buffered.
void printLine(const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool isPenReport(const std::vector<uint8_t>& r) {
    // Requiring more than 8 bytes guarantees that report[2], the status byte that onRawReport
    // reads, exists.
    return r.size() > 8 && r[0] == kTabletReportId && r[1] == kReportClassPen;
}

} // namespace

TLApplicationManager::TLApplicationManager(TLApplicationManagerServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_config(std::make_shared<TLDeviceConfig>()),
      m_screens(std::make_shared<QList<TLScreenInfo>>()) {
    // Falls back to the default HID service; the tablets and the listener created later use
    // whichever service ends up here.
    if (!m_services.hid)
        m_services.hid = tlHidService();
    TLPenProcessor::Hooks hooks;
    hooks.cursorPosition = m_services.cursorPosition;
    hooks.exceptionLocale = TLPenProcessor::isExceptionLocale(m_services.locale);
    // The pen processor calls this on the worker thread during dispatch. m_dispatchConfig is the
    // configuration of the packet being dispatched, and a button event that arrives before any
    // dispatch, or while there is no runner, is dropped.
    hooks.penButton = [this](int32_t id, bool pressed) {
        if (m_runner && m_dispatchConfig)
            m_runner->onPenButton(id, pressed, *m_dispatchConfig);
    };
    // Without a runner the exception never applies.
    hooks.digitizerExceptionApplies = [this] { return m_runner && m_runner->digitizerExceptionApplies(); };
    // The processor shares the manager's eraser and button-state atomics, and initialize passes
    // the same two atomics to the action runner, so both see the same state.
    m_pen = std::make_unique<TLPenProcessor>(std::move(hooks), &m_eraserMode, &m_buttonState);
}

TLApplicationManager::~TLApplicationManager() {
    // Nothing that calls into the manager may outlive the parts it calls: first the listener, then
    // the readers, then the worker (after letting go of what is held), then the injector.
    if (m_listener)
        m_listener->stop();
    // The list is swapped out under the lock, and the tablets are closed outside it. Each callback
    // is cleared before close so that no further report reaches onRawReport.
    std::vector<TabletEntry> tablets;
    {
        std::lock_guard<std::mutex> lock(m_tabletMutex);
        tablets.swap(m_tablets);
    }
    for (TabletEntry& e : tablets) {
        e.tablet->clearDataCallback();
        e.tablet->close();
    }
    tablets.clear();
    // The release order is queued behind any pending reports. Once m_stop is set, the worker skips
    // everything except release orders, so held keys and the pen are still let go.
    enqueueRelease();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // When startWorker was never called, the release is carried out here on the destroying thread.
    if (m_worker.joinable())
        m_worker.join();
    else
        releaseHeld();
    m_runner.reset();
    m_injector.reset();
    m_listener.reset();
}

bool TLApplicationManager::initialize() {
    // The screens are read first, so m_screens holds a real list before any report is decoded.
    refreshScreens();
    if (m_services.makeInjector) {
        m_injector = m_services.makeInjector();
        if (m_injector)
            m_injector->initialize();
    }
    if (m_services.makeActionRunner) {
        TLActionHost host;
        // The injector may be null here (no factory, or the factory returned none); the runner
        // receives it as it is.
        host.injector = m_injector;
        host.eraserMode = &m_eraserMode;
        host.buttonState = &m_buttonState;
        // This and the two callbacks below run on the worker thread while an action executes.
        host.lastPenPosition = [this](int32_t& x, int32_t& y) {
            x = m_pen->lastX();
            y = m_pen->lastY();
        };
        host.switchScreen = [this] { emit switchScreen(); };
        host.dialActionSwitch = [this](int32_t dial) { emit dialActionSwitch(int(dial)); };
        host.hotkeyMessage = m_services.hotkeyMessage;
        m_runner = m_services.makeActionRunner(host);
    }

    // A search given by the services replaces the HID search.
    const QList<TLTabletContext> found =
        m_services.searchTablets ? m_services.searchTablets() : searchTablets(m_services.hid);
    std::printf("ctxs size:%d\n", int(found.size()));
    std::fflush(stdout);
    std::vector<TabletEntry> opened = openTablets(found);
    {
        std::lock_guard<std::mutex> lock(m_tabletMutex);
        m_tablets = std::move(opened);
        // Runs under the tablet lock because activateFirstLocked reads m_tablets and installs the
        // data callback on the first tablet.
        activateFirstLocked();
    }

    // The listener starts only after the first tablets are open, so hot-plug callbacks work on a
    // list that is already filled.
    m_listener = m_services.makeListener
                     ? m_services.makeListener()
                     : std::make_shared<TLUsbListener>(m_services.hid, tlDeviceWatcherFactory());
    if (m_listener) {
        m_listener->start([this](const TLTabletContext& context, bool arrived,
                                 void* user) { onUsbHotplug(context, arrived, user); },
                          nullptr);
    }
    return true;
}

bool TLApplicationManager::startWorker() {
    // Returns at once whenever a thread object is joinable, whether it is running or has already
    // stopped.
    if (m_worker.joinable())
        return true;
    m_stop = false;
    m_worker = std::thread(&TLApplicationManager::workerLoop, this);
    return true;
}

std::vector<TLApplicationManager::TabletEntry>
TLApplicationManager::openTablets(const QList<TLTabletContext>& found) {
    std::vector<TabletEntry> opened;
    for (const TLTabletContext& c : found) {
        // Each found context gets a new tablet object; one that fails to open is skipped without a
        // trace.
        ITLTabletPtr tablet =
            m_services.makeTablet ? m_services.makeTablet() : std::make_shared<TLTablet>(m_services.hid);
        if (!tablet || !tablet->open(c.devicePath.toStdString()))
            continue;
        // Serials keep growing, so a reopened device gets a new serial and its reports still in
        // the queue can be told apart.
        std::lock_guard<std::mutex> lock(m_tabletMutex);
        opened.push_back({std::move(tablet), m_nextSerial++});
    }
    return opened;
}

bool TLApplicationManager::activateFirstLocked() {
    // Serial 0 with a null context means no tablet; dispatch then counts every report as stale.
    uint64_t serial = 0;
    std::shared_ptr<const TLTabletContext> context;
    if (!m_tablets.empty()) {
        serial = m_tablets.front().serial;
        context = std::make_shared<TLTabletContext>(m_tablets.front().tablet->context());
    }
    bool changed;
    {
        // The new tablet becomes active, and the order to let go of what the old one held is
        // queued, before its first report can arrive: that order must not release what the new
        // tablet pressed.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // E.g. switching from serial 3 to serial 5 queues one release. The first activation, from
        // 0, queues none, and activating the same serial again changes nothing.
        changed = serial != m_activeSerial;
        const bool hadTablet = m_activeSerial != 0;
        m_activeSerial = serial;
        m_activeContext = std::move(context);
        if (changed && hadTablet) {
            QueuedReport release;
            release.release = true;
            m_rawQueue.push_back(std::move(release));
        }
    }
    if (!m_tablets.empty()) {
        // The callback carries the serial it was installed with, so reports of this tablet still
        // queued after another tablet becomes active are discarded in dispatch. Only the first
        // tablet gets a callback from here.
        m_tablets.front().tablet->setDataCallback(
            [this, serial](std::vector<uint8_t>& report) { onRawReport(serial, report); });
    }
    if (changed)
        m_wake.notify_all();
    return changed;
}

void TLApplicationManager::reloadTablets() {
    printLine("reload tablet.");
    std::vector<TabletEntry> old;
    {
        std::lock_guard<std::mutex> lock(m_tabletMutex);
        // The list is emptied and "activated" first, so a release of the old active tablet's input
        // is queued before the old tablets close. Hot-plug arrivals during the search land in the
        // now-empty list.
        old.swap(m_tablets);
        activateFirstLocked();
    }
    for (TabletEntry& e : old) {
        e.tablet->clearDataCallback();
        e.tablet->close();
    }
    old.clear();
    const QList<TLTabletContext> found =
        m_services.searchTablets ? m_services.searchTablets() : searchTablets(m_services.hid);
    std::vector<TabletEntry> opened = openTablets(found);
    std::vector<TabletEntry> extra;
    {
        std::lock_guard<std::mutex> lock(m_tabletMutex);
        // A tablet that arrived through hot-plug meanwhile keeps its place after the found ones,
        // unless one of them is the same device.
        for (TabletEntry& e : m_tablets) {
            // Device paths are compared exactly here, whereas hot-plug removal compares them
            // upper-cased.
            bool duplicate = false;
            for (const TabletEntry& o : opened)
                duplicate = duplicate || o.tablet->context().devicePath == e.tablet->context().devicePath;
            // A hot-plugged entry that duplicates a freshly found device is closed, and the
            // freshly opened one stays.
            if (duplicate)
                extra.push_back(std::move(e));
            else
                opened.push_back(std::move(e));
        }
        m_tablets = std::move(opened);
        activateFirstLocked();
    }
    for (TabletEntry& e : extra) {
        e.tablet->clearDataCallback();
        e.tablet->close();
    }
}

int TLApplicationManager::tabletCount() const {
    std::lock_guard<std::mutex> lock(m_tabletMutex);
    return int(m_tablets.size());
}

QList<TLTabletContext> TLApplicationManager::tabletContexts() const {
    std::lock_guard<std::mutex> lock(m_tabletMutex);
    QList<TLTabletContext> list;
    for (const TabletEntry& e : m_tablets)
        list.append(e.tablet->context());
    return list;
}

ITLTabletPtr TLApplicationManager::currentTablet() const {
    std::lock_guard<std::mutex> lock(m_tabletMutex);
    return m_tablets.empty() ? ITLTabletPtr() : m_tablets.front().tablet;
}

bool TLApplicationManager::selectTablet(int index) {
    std::lock_guard<std::mutex> lock(m_tabletMutex);
    if (index < 0 || size_t(index) >= m_tablets.size())
        return false;
    // The tablet is already active, so nothing changes and no release is queued.
    if (index == 0)
        return true;
    // The old first tablet's callback is cleared because activateFirstLocked installs a callback
    // only on the new first tablet.
    m_tablets.front().tablet->clearDataCallback();
    TabletEntry chosen = std::move(m_tablets[size_t(index)]);
    m_tablets.erase(m_tablets.begin() + index);
    m_tablets.insert(m_tablets.begin(), std::move(chosen));
    activateFirstLocked();
    return true;
}

void TLApplicationManager::setConfiguration(const TLDeviceConfig& config) {
    // The configuration is copied once, outside the locks. A dispatch that already holds the
    // previous snapshot keeps using it through its shared_ptr.
    auto given = std::make_shared<const TLDeviceConfig>(config);
    std::lock_guard<std::mutex> lock(m_calibrationMutex);
    m_givenConfig = given;
    // The lock order is m_calibrationMutex then m_queueMutex, as in setCalibrationMode. While
    // calibrating, the given configuration is kept aside and its calibration copy is active;
    // leaving calibration restores the given one.
    auto active = m_calibrating ? calibrationConfig(*given) : given;
    std::lock_guard<std::mutex> queueLock(m_queueMutex);
    m_config = std::move(active);
}

std::shared_ptr<const TLDeviceConfig> TLApplicationManager::calibrationConfig(const TLDeviceConfig& config) {
    auto copy = std::make_shared<TLDeviceConfig>(config);
    TLMappingConfig& m = copy->mapping;
    // The whole 0..100 work area is mapped onto a screen rectangle at the origin with the
    // monitor's size, so a 1920x1080 monitor rectangle gives screenRect 0,0 1920x1080. All other
    // settings are kept.
    m.workRect = QRect(0, 0, 100, 100);
    m.screenRect = QRect(QPoint(0, 0), m.monitorRect.size());
    return copy;
}

void TLApplicationManager::setCalibrationMode(bool on) {
    std::lock_guard<std::mutex> lock(m_calibrationMutex);
    // Setting the same mode again changes nothing.
    if (m_calibrating == on)
        return;
    m_calibrating = on;
    // Before any setConfiguration call, the active configuration (the default one built in the
    // constructor) is taken as the given one.
    if (!m_givenConfig) {
        std::lock_guard<std::mutex> queueLock(m_queueMutex);
        m_givenConfig = m_config;
    }
    auto active = on ? calibrationConfig(*m_givenConfig) : m_givenConfig;
    std::lock_guard<std::mutex> queueLock(m_queueMutex);
    m_config = std::move(active);
}

bool TLApplicationManager::calibrationMode() const {
    std::lock_guard<std::mutex> lock(m_calibrationMutex);
    return m_calibrating;
}

void TLApplicationManager::setDiagnoseEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Counts consumers: each enable needs a matching disable, and a disable at zero is ignored.
    // Only the transitions between 0 and 1 clear the queue and reset the drop counters, from which
    // point raw drops are counted again.
    const bool before = m_diagnoseConsumers > 0;
    if (enabled)
        ++m_diagnoseConsumers;
    else if (m_diagnoseConsumers > 0)
        --m_diagnoseConsumers;
    const bool after = m_diagnoseConsumers > 0;
    if (before != after) {
        m_diagnoseQueue.clear();
        m_diagnoseDropped = 0;
        m_rawDroppedAtDiagnoseOn = m_stats.reportsDropped;
    }
    m_diagnose = after;
}

bool TLApplicationManager::diagnoseEnabled() const {
    return m_diagnose;
}

TLDataPacketPtr TLApplicationManager::takeDiagnosePacket() {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_diagnoseQueue.empty())
        return {};
    TLDataPacketPtr packet = std::move(m_diagnoseQueue.front().packet);
    m_diagnoseQueue.pop_front();
    return packet;
}

std::vector<TLDiagnoseEntry> TLApplicationManager::takeDiagnoseEntries(uint64_t* dropped) {
    std::vector<TLDiagnoseEntry> out;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    // Diagnose-queue overflows plus raw reports dropped since diagnosing last switched state; e.g.
    // 3 overflows while reportsDropped went from 10 to 14 gives 7.
    if (dropped)
        *dropped = m_diagnoseDropped + (m_stats.reportsDropped - m_rawDroppedAtDiagnoseOn);
    out.reserve(m_diagnoseQueue.size());
    for (TLDiagnoseEntry& e : m_diagnoseQueue)
        out.push_back(std::move(e));
    m_diagnoseQueue.clear();
    return out;
}

uint64_t TLApplicationManager::diagnoseDropped() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_diagnoseDropped + (m_stats.reportsDropped - m_rawDroppedAtDiagnoseOn);
}

void TLApplicationManager::refreshScreens() {
    // The screen list is read outside the lock and installed as a new snapshot, so a dispatch
    // holding the old list is not disturbed.
    auto list = std::make_shared<QList<TLScreenInfo>>();
    if (m_services.screens)
        *list = m_services.screens->screenList(false);
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_screens = std::move(list);
}

void TLApplicationManager::onUsbHotplug(const TLTabletContext& context, bool arrived, void*) {
    if (arrived) {
        // The listener's tablet, already open and switched, when it hands one over; else one of
        // our own.
        ITLTabletPtr tablet = m_listener ? m_listener->takeOpenedTablet(context.devicePath) : nullptr;
        if (!tablet) {
            tablet =
                m_services.makeTablet ? m_services.makeTablet() : std::make_shared<TLTablet>(m_services.hid);
            if (tablet && !tablet->open(context.devicePath.toStdString()))
                tablet.reset();
        }
        // A tablet that does not open leaves the list as it was.
        if (!tablet)
            return;
        std::vector<TabletEntry> replaced;
        {
            std::lock_guard<std::mutex> lock(m_tabletMutex);
            // Every entry with the same device path gives way to the new tablet, which goes to the
            // end of the list. It becomes active only when the list had no other entry left.
            for (auto it = m_tablets.begin(); it != m_tablets.end();) {
                if (it->tablet->context().devicePath == context.devicePath) {
                    replaced.push_back(std::move(*it));
                    it = m_tablets.erase(it);
                } else {
                    ++it;
                }
            }
            m_tablets.push_back({tablet, m_nextSerial++});
            activateFirstLocked();
        }
        // The replaced tablets are closed outside the lock, each after its callback is cleared.
        for (TabletEntry& e : replaced) {
            e.tablet->clearDataCallback();
            e.tablet->close();
        }
        emit usbHotplug(true);
        return;
    }

    // Paths are compared case-insensitively by upper-casing both sides, and only the first
    // matching entry is removed.
    const QString removed = context.devicePath.toUpper();
    TabletEntry gone;
    {
        std::lock_guard<std::mutex> lock(m_tabletMutex);
        for (auto it = m_tablets.begin(); it != m_tablets.end(); ++it) {
            if (it->tablet->context().devicePath.toUpper() == removed) {
                gone = std::move(*it);
                m_tablets.erase(it);
                break;
            }
        }
        // This runs even when nothing matched; with the same first tablet it only reinstalls that
        // tablet's callback.
        activateFirstLocked();
    }
    if (gone.tablet) {
        gone.tablet->clearDataCallback();
        gone.tablet->close();
    }
    // The signal is sent even when no listed tablet matched.
    emit usbHotplug(false);
}

TLApplicationManager::Statistics TLApplicationManager::statistics() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_stats;
}

void TLApplicationManager::onRawReport(uint64_t serial, std::vector<uint8_t>& report) {
    QueuedReport entry;
    entry.serial = serial;
    // Non-pen reports get status 0 and keepsStatus false, so they are never picked as the report
    // to drop.
    const bool pen = isPenReport(report);
    const uint32_t status = pen ? report[2] : 0;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // A pen report that keeps the pen's status (a move) may give way when the queue is full;
        // keys, dials, touches and status changes never do.
        entry.keepsStatus = pen && status == m_lastQueuedPenStatus;
        // E.g. with the queue past RawQueueLimit and an older move in it, that move is erased and
        // the new report is queued. With no move in the queue, a new move is dropped, and anything
        // else is queued until RawQueueHardLimit is reached. A dropped report leaves
        // m_lastQueuedPenStatus unchanged.
        if (m_rawQueue.size() > size_t(RawQueueLimit)) {
            auto victim = m_rawQueue.end();
            for (auto it = m_rawQueue.begin(); it != m_rawQueue.end(); ++it) {
                if (it->keepsStatus) {
                    victim = it;
                    break;
                }
            }
            if (victim != m_rawQueue.end()) {
                // Its successor keeps its status, so it stays what it was.
                m_rawQueue.erase(victim);
                ++m_stats.reportsDropped;
            } else if (entry.keepsStatus || m_rawQueue.size() >= size_t(RawQueueHardLimit)) {
                // Only moves may be lost; beyond the hard bound, whatever comes (memory first).
                ++m_stats.reportsDropped;
                return;
            }
        }
        if (pen)
            m_lastQueuedPenStatus = status;
        entry.bytes = std::move(report);
        // The time of queueing travels with the report into the diagnose entries.
        entry.timeMs = monotonicMs();
        m_rawQueue.push_back(std::move(entry));
        ++m_stats.reportsQueued;
    }
    // notify_one is enough because workerLoop is the only waiter on m_wake.
    m_wake.notify_one();
}

void TLApplicationManager::enqueueRelease() {
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        QueuedReport release;
        release.release = true;
        m_rawQueue.push_back(std::move(release));
    }
    m_wake.notify_all();
}

void TLApplicationManager::workerLoop() {
    // m_queueMutex is held except while flushing or dispatching, which run unlocked so that reader
    // callbacks can keep queueing.
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        // A notification held back to the next frame goes out when the frame is due.
        const qint64 due = flushDueMs();
        // The due flush is checked before each report, so a steady stream of reports cannot delay
        // it.
        if (due >= 0 && monotonicMs() >= due) {
            lock.unlock();
            postDueFlush();
            lock.lock();
            continue;
        }
        if (m_rawQueue.empty()) {
            if (m_stop)
                break;
            const auto ready = [this] { return !m_rawQueue.empty() || m_stop.load(); };
            // Here the flush is still in the future, so the timeout is positive and the wait ends
            // either when the frame is due or when a report arrives.
            if (due >= 0)
                m_wake.wait_for(lock, std::chrono::milliseconds(due - monotonicMs()), ready);
            else
                m_wake.wait(lock, ready);
            // Counts every return from waiting, timeouts included.
            ++m_stats.workerWakeups;
            continue;
        }
        QueuedReport entry = std::move(m_rawQueue.front());
        m_rawQueue.pop_front();
        // Once stopping, only the orders to let go are carried out.
        if (m_stop && !entry.release)
            continue;
        lock.unlock();
        dispatch(entry);
        lock.lock();
    }
}

TLDataPacketPtr TLApplicationManager::decode(const QueuedReport& entry,
                                             const std::shared_ptr<const TLTabletContext>& tablet,
                                             const std::shared_ptr<const TLDeviceConfig>& config) {
    // Runs for each pen sample inside classifyReport: the pressure curve comes first, so the GUI
    // is told the curved pressure, but it sees the sample as it stands before tlApplyPenSwitches.
    const TLPenAdjustment adjust = [this](TLPenSample& s, const TLTabletContext& t, const TLDeviceConfig& c) {
        s.pressure = tlCurvePressure(s.pressure, c);
        notifyPenData(s.x, s.y, s.pressure, s.tiltX, s.tiltY);
        tlApplyPenSwitches(s, t, c);
    };
    return classifyReport(entry.bytes, tablet.get(), *config, adjust);
}

void TLApplicationManager::dispatch(const QueuedReport& entry) {
    if (entry.release) {
        releaseHeld();
        return;
    }
    std::shared_ptr<const TLDeviceConfig> config;
    std::shared_ptr<const TLTabletContext> tablet;
    std::shared_ptr<const QList<TLScreenInfo>> screens;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // A report of a tablet that is no longer active, or one that arrives when no tablet is
        // active, is counted stale and dropped.
        if (entry.serial != m_activeSerial || !m_activeContext) {
            ++m_stats.reportsStale;
            return;
        }
        ++m_stats.reportsDecoded;
        // The three snapshots are taken together under one lock, so the configuration, tablet and
        // screens used for a report belong together; they are then used without the lock.
        config = m_config;
        tablet = m_activeContext;
        screens = m_screens;
    }

    const TLDataPacketPtr packet = decode(entry, tablet, config);
    if (!packet)
        return;
    // This is set before the pen processor runs because the processor's pen-button hook passes
    // this configuration to the runner.
    m_dispatchConfig = config.get();
    const quint32 enable = config->tablet.enableFlags;
    switch (packet->type) {
    case TLDataPacket::Pen: {
        const auto pen = std::static_pointer_cast<TLPenDataPacket>(packet);
        diagnoseCopy(packet, entry);
        TLPenEventData data;
        // A pen event is sent, and counted in penEventsSent, only when the processor produces one
        // and an injector exists.
        if (m_pen->process(*pen, *tablet, *config, *screens, data) && m_injector) {
            auto event = std::make_shared<TLPenEvent>(data);
            m_injector->sendEvent(event);
            std::lock_guard<std::mutex> lock(m_queueMutex);
            ++m_stats.penEventsSent;
        }
        break;
    }
    case TLDataPacket::Key: {
        const auto key = std::static_pointer_cast<TLKeyDataPacket>(packet);
        // Group 0 keys check the hard-key bit and every other group the soft-key bit; a disabled
        // key is neither copied for diagnosis nor run.
        const quint32 bit = key->group == 0 ? TLEnableHardKeys : TLEnableSoftKeys;
        if (!(enable & bit))
            return;
        diagnoseCopy(packet, entry);
        if (m_runner)
            m_runner->onKeyPacket(*key, *config);
        break;
    }
    case TLDataPacket::Dial: {
        if (!(enable & TLEnableDials))
            return;
        diagnoseCopy(packet, entry);
        if (m_runner)
            m_runner->onDialPacket(*std::static_pointer_cast<TLDialDataPacket>(packet), *config);
        break;
    }
    // No enable bit is checked for touch packets.
    case TLDataPacket::Touch:
        diagnoseCopy(packet, entry);
        if (m_runner)
            m_runner->onTouchPacket(*std::static_pointer_cast<TLTouchDataPacket>(packet), *config);
        break;
    default:
        break;
    }
}

// Runs on the worker for queued release orders, or on the destroying thread when there is no
// worker.
void TLApplicationManager::releaseHeld() {
    if (m_runner)
        m_runner->releaseAll();
    // A pen still in range (or down) when its tablet went away is lifted where it was.
    TLPenEventData lift;
    if (m_pen->resetPen(lift) && m_injector)
        m_injector->sendEvent(std::make_shared<TLPenEvent>(lift));
}

void TLApplicationManager::diagnoseCopy(const TLDataPacketPtr& packet, const QueuedReport& entry) {
    // The unlocked check skips the lock in the common case, and the check is repeated under the
    // lock because diagnosing may have been switched off in between.
    if (!m_diagnose)
        return;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!m_diagnose)
            return;
        // When the queue is full the oldest entry gives way, and it is counted in
        // m_diagnoseDropped.
        if (m_diagnoseQueue.size() >= size_t(DiagnoseQueueLimit)) {
            m_diagnoseQueue.pop_front();
            ++m_diagnoseDropped;
        }
        m_diagnoseQueue.push_back({packet, entry.bytes, entry.timeMs});
    }
    // The notify mutex is taken only after the queue mutex has been released, so the two are never
    // held together here.
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    m_diagnosePending = true;
    requestFlushLocked();
}

void TLApplicationManager::notifyPenData(int x, int y, int pressure, int tiltX, int tiltY) {
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    m_latestPen = {x, y, pressure, tiltX, tiltY};
    m_penPending = true;
    requestFlushLocked();
}

// Worker thread, m_notifyMutex held. One delivery per display frame carries both signals; a delivery
// that would come too early is posted by the worker when the frame is due, so the GUI thread wakes
// once per frame at most, and never while the tablet is idle.
void TLApplicationManager::requestFlushLocked() {
    // A flush that is already posted will carry this change as well.
    if (m_flushPosted)
        return;
    // E.g. with the last flush at 100 ms, a request at 108 ms records 116 as due for the worker to
    // post, while a request at 120 ms posts at once.
    const qint64 due = m_lastFlushMs + kFrameMs;
    if (monotonicMs() < due) {
        m_flushDueMs = due;
        return;
    }
    m_flushPosted = true;
    m_flushDueMs = -1;
    QMetaObject::invokeMethod(this, &TLApplicationManager::flushNotifications, Qt::QueuedConnection);
}

void TLApplicationManager::postDueFlush() {
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    // The due time is cleared even when a flush is already posted, so the worker stops waiting for
    // it.
    m_flushDueMs = -1;
    if (m_flushPosted)
        return;
    m_flushPosted = true;
    QMetaObject::invokeMethod(this, &TLApplicationManager::flushNotifications, Qt::QueuedConnection);
}

// A value of -1 means that no notification is held back.
qint64 TLApplicationManager::flushDueMs() {
    std::lock_guard<std::mutex> lock(m_notifyMutex);
    return m_flushDueMs;
}

void TLApplicationManager::flushNotifications() {
    PenData d;
    bool pen, diagnose;
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        pen = m_penPending;
        diagnose = m_diagnosePending;
        // The flags are cleared and the time is taken under the lock before emitting, so a change
        // that arrives during the emit posts or schedules a new flush instead of being lost. Only
        // the latest pen sample of the frame is emitted.
        m_penPending = m_diagnosePending = m_flushPosted = false;
        d = m_latestPen;
        m_lastFlushMs = monotonicMs();
    }
    if (pen)
        emit penDataChanged(d.x, d.y, d.pressure, d.tiltX, d.tiltY);
    if (diagnose)
        emit diagnoseDataChanged();
}
