#pragma once

#include "config/TLDeviceConfig.h"
#include "config/TLScreenList.h"
#include "core/ITLActionRunner.h"
#include "core/ITLEventInvoker.h"
#include "core/ITLTablet.h"
#include "core/ITLUsbListener.h"
#include "core/TLDataPacket.h"
#include "core/TLTabletContext.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ITLHidService;
class TLPenProcessor;

// One packet of the diagnose queue with the report it was decoded from and when that report arrived
// (milliseconds of a monotonic clock).
struct TLDiagnoseEntry {
    TLDataPacketPtr packet;
    std::vector<uint8_t> report;
    qint64 timeMs = 0;
};

// What the manager builds its parts from. Every member may be left empty; the defaults are the
// real parts on the process-wide HID service and device watcher.
struct TLApplicationManagerServices {
    // HID service of the tablets and the hot-plug listener; empty: the process-wide one.
    std::shared_ptr<ITLHidService> hid;
    // Describes the present tablets; empty: searchTablets on the HID service.
    std::function<QList<TLTabletContext>()> searchTablets;
    // Creates one (closed) tablet; empty: a TLTablet on the HID service.
    std::function<ITLTabletPtr()> makeTablet;
    // Creates the hot-plug listener; empty: a TLUsbListener on the HID service.
    std::function<ITLUsbListenerPtr()> makeListener;
    // Creates the input injector (initialize is called by the manager); empty: no injection.
    std::function<std::shared_ptr<ITLEventInvoker>()> makeInjector;
    // Creates the action runner once the injector exists; empty or a null result: no actions.
    std::function<std::shared_ptr<ITLActionRunner>(const TLActionHost& host)> makeActionRunner;
    // The system cursor position in desktop pixels, where a relative pen stroke starts; empty or
    // false: the stroke continues from the last position the pen sent.
    std::function<bool(int32_t& x, int32_t& y)> cursorPosition;
    // The screen list that refreshScreens takes; empty: the list stays empty.
    std::shared_ptr<const ITLScreenListSource> screens;
    // Hot-key messages of the actions (called on the worker thread); empty: dropped.
    std::function<void(const QString& text)> hotkeyMessage;
    // The system locale; it decides whether the digitizer exception applies.
    QLocale locale = QLocale::system();
};

// The hub of the input pipeline: owns the tablets, the injector and the hot-plug listener, holds
// the active configuration, queues the reports of the active tablet and processes them on a worker
// thread of its own (decoding, pen processing, actions). Create it on the GUI thread; the pen and
// diagnose signals are delivered on that thread at most once per display frame, carrying the
// latest values.
class TLApplicationManager : public QObject {
    Q_OBJECT

public:
    // Raw reports waiting for the worker; beyond this the oldest pen report that keeps the pen's
    // status gives way. Keys, dials, touches and status changes are never dropped for it: they may
    // pass the bound up to the hard limit, which protects memory from a stalled worker.
    static constexpr int RawQueueLimit = 4096;
    static constexpr int RawQueueHardLimit = 2 * RawQueueLimit;
    static constexpr int DiagnoseQueueLimit = 1024;

    explicit TLApplicationManager(TLApplicationManagerServices services = {}, QObject* parent = nullptr);
    // Stops the hot-plug listener, closes the tablets, releases whatever is held, stops the worker
    // and releases the injector, in this order.
    ~TLApplicationManager() override;

    // First screen list, injector and action runner, the present tablets (the first one active)
    // and the hot-plug listener. Always true.
    bool initialize();
    // Starts the worker thread. Always true.
    bool startWorker();
    // Closes every tablet, searches again and opens what is found; the first becomes active.
    void reloadTablets();

    int tabletCount() const;
    QList<TLTabletContext> tabletContexts() const;
    // The active (first) tablet, or empty.
    ITLTabletPtr currentTablet() const;
    // Makes the tablet at index the active one. False when there is no such tablet.
    bool selectTablet(int index);

    // Replaces the active configuration; the next report uses the copy.
    void setConfiguration(const TLDeviceConfig& config);
    // While on, pen positions map the whole tablet onto the whole chosen monitor, whatever work
    // and screen areas the configuration holds (every calibration target is reachable and the
    // measured points are not skewed by a partial area); configurations given meanwhile are kept
    // and take full effect when it is switched off.
    void setCalibrationMode(bool on);
    bool calibrationMode() const;
    // Diagnose mode is on while at least one consumer has switched it on and not yet off again.
    // The queue starts empty whenever the mode goes on or off, so a consumer never sees packets
    // from before it asked.
    void setDiagnoseEnabled(bool enabled);
    bool diagnoseEnabled() const;
    // The oldest packet of the diagnose queue, or empty.
    TLDataPacketPtr takeDiagnosePacket();
    // Everything queued for diagnose, oldest first; the queue is left empty. One call per
    // diagnoseDataChanged keeps up with any report rate. dropped, when given, receives
    // diagnoseDropped() (taken under the same lock).
    std::vector<TLDiagnoseEntry> takeDiagnoseEntries(uint64_t* dropped = nullptr);
    // Reports lost since the mode went on: packets that gave way in the full diagnose queue and
    // reports the full raw queue turned away.
    uint64_t diagnoseDropped() const;
    // Takes a fresh screen list (without thumbnails) for pen processing.
    void refreshScreens();

    // The hot-plug handler: a tablet of the family arrived (true) or left (false). Runs on the
    // listener's thread.
    void onUsbHotplug(const TLTabletContext& context, bool arrived, void* user);

    // Counters for tests and measurements.
    struct Statistics {
        uint64_t reportsQueued = 0;
        uint64_t reportsDropped = 0; // raw queue full
        uint64_t reportsDecoded = 0; // taken by the worker and decoded with the active tablet
        uint64_t reportsStale = 0;   // delivered by a tablet that was no longer active
        uint64_t workerWakeups = 0;  // times the worker woke up from its wait
        uint64_t penEventsSent = 0;  // pen events handed to the injector
    };
    Statistics statistics() const;

signals:
    void usbHotplug(bool state);
    void penDataChanged(int x, int y, int pressure, int tilt_x, int tilt_y);
    void switchScreen();
    void dialActionSwitch(int dial);
    void diagnoseDataChanged();

private:
    struct TabletEntry {
        ITLTabletPtr tablet;
        uint64_t serial = 0;
    };
    // One entry of the raw queue: a report of the tablet with the given serial, or (release) an
    // order to let go of whatever the pen, keys and buttons hold.
    struct QueuedReport {
        std::vector<uint8_t> bytes;
        uint64_t serial = 0;
        bool release = false;
        bool keepsStatus = false; // a pen report with the status of the one before it
        qint64 timeMs = 0;        // arrival
    };

    void onRawReport(uint64_t serial, std::vector<uint8_t>& report);
    void workerLoop();
    void dispatch(const QueuedReport& entry);
    void releaseHeld();
    void diagnoseCopy(const TLDataPacketPtr& packet, const QueuedReport& entry);
    void notifyPenData(int x, int y, int pressure, int tiltX, int tiltY);
    void requestFlushLocked();
    void postDueFlush();
    qint64 flushDueMs();
    void flushNotifications();
    void enqueueRelease();

    // Opens the tablets of the given contexts (outside every lock).
    std::vector<TabletEntry> openTablets(const QList<TLTabletContext>& found);
    // Gives the first tablet of the list the data callback and makes it the active one; call with
    // m_tabletMutex held. Returns whether the active tablet changed.
    bool activateFirstLocked();
    TLDataPacketPtr decode(const QueuedReport& entry, const std::shared_ptr<const TLTabletContext>& tablet,
                           const std::shared_ptr<const TLDeviceConfig>& config);

    TLApplicationManagerServices m_services;

    // Calibration mode: the configuration last given, and whether the active one is its
    // whole-tablet-onto-whole-monitor variant. Taken before the queue mutex.
    static std::shared_ptr<const TLDeviceConfig> calibrationConfig(const TLDeviceConfig& config);
    mutable std::mutex m_calibrationMutex;
    std::shared_ptr<const TLDeviceConfig> m_givenConfig;
    bool m_calibrating = false;

    // Tablet list; the first entry is the active tablet.
    mutable std::mutex m_tabletMutex;
    std::vector<TabletEntry> m_tablets;
    uint64_t m_nextSerial = 1;

    ITLUsbListenerPtr m_listener;
    std::shared_ptr<ITLEventInvoker> m_injector;
    std::shared_ptr<ITLActionRunner> m_runner;

    // Queue mutex: raw queue, diagnose queue, active configuration, screen list, active tablet.
    mutable std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::deque<QueuedReport> m_rawQueue;
    uint32_t m_lastQueuedPenStatus = 0xC0;
    std::shared_ptr<const TLDeviceConfig> m_config;
    std::shared_ptr<const QList<TLScreenInfo>> m_screens;
    uint64_t m_activeSerial = 0;
    std::shared_ptr<const TLTabletContext> m_activeContext;
    std::deque<TLDiagnoseEntry> m_diagnoseQueue;
    int m_diagnoseConsumers = 0;
    uint64_t m_diagnoseDropped = 0;
    uint64_t m_rawDroppedAtDiagnoseOn = 0;
    Statistics m_stats;

    std::thread m_worker;
    std::atomic<bool> m_stop{false};

    std::atomic<bool> m_eraserMode{false};
    std::atomic<int32_t> m_buttonState{0};
    std::atomic<bool> m_diagnose{false};

    // Worker-thread state.
    std::unique_ptr<TLPenProcessor> m_pen;
    const TLDeviceConfig* m_dispatchConfig = nullptr; // the configuration of the report at hand

    // Coalesced notifications to the GUI thread: the latest value and whether a delivery is due.
    std::mutex m_notifyMutex;
    struct PenData {
        int x = 0, y = 0, pressure = 0, tiltX = 0, tiltY = 0;
    } m_latestPen;
    bool m_penPending = false;
    bool m_diagnosePending = false;
    bool m_flushPosted = false;   // a delivery is on its way to the GUI thread
    qint64 m_lastFlushMs = -1000; // when the GUI thread last delivered
    qint64 m_flushDueMs = -1;     // a delivery waits for this time (worker posts it); -1 none
};
