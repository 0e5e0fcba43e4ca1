/*
 * Implements the single thread that carries all DDC/CI traffic. Callers add writes to m_pending,
 * coalesced by code, and jobs to m_tasks, both under one mutex. The thread takes writes before
 * tasks and holds off after each write until m_nextTransaction. Blocking callers sit in wait(),
 * either on m_idle or in a local QEventLoop that notifyDone() quits with a queued call. The
 * failure cache and the open EDID are touched only by jobs running on the thread; m_redetect and
 * m_users are shared under the mutex.
 */
#include "display/TLDDCWorker.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QThread>
#include <algorithm>

TLDDCWorker::TLDDCWorker(TLDdcBackendFactory factory, int gapMs)
    : m_factory(std::move(factory)), m_gapMs(gapMs), m_thread([this] { loop(); }) {}

TLDDCWorker::~TLDDCWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        // Unsent writes are dropped, and since the loop tests m_stop first, queued tasks never run
        // either.
        m_pending.clear();
    }
    m_wake.notify_all();
    // Join waits for the transaction in progress and for the backend to be destroyed on the worker
    // thread.
    m_thread.join();
}

void TLDDCWorker::notifyDone() {
    // Called with the mutex held: a waiter removes its loop under the same mutex before the loop
    // goes away, so every pointer here is alive.
    for (void* waiter : m_waiters)
        QMetaObject::invokeMethod(static_cast<QEventLoop*>(waiter), "quit", Qt::QueuedConnection);
    // One notification serves every waiter; each one rechecks its own predicate.
    m_idle.notify_all();
}

void TLDDCWorker::loop() {
    // Made on the first transaction: a program that never adjusts a monitor never loads the library.
    std::unique_ptr<ITLDdcBackend> backend;
    bool made = false;
    // The factory runs at most once; if it is empty or yields null, writes count as failed and
    // jobs are skipped but still marked done.
    auto ensureBackend = [&] {
        if (!made && m_factory)
            backend = m_factory();
        made = true;
    };
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_pending.empty() && m_tasks.empty()) {
            m_wake.wait(lock);
            continue;
        }
        // The gap applies to tasks too: with gapMs 300, a task queued right after a write starts
        // no sooner than 300 ms later. An early wake just loops and rechecks.
        if (std::chrono::steady_clock::now() < m_nextTransaction) {
            m_wake.wait_until(lock, m_nextTransaction);
            continue;
        }
        // Writes go first, so a task runs after every write queued before it, and also after
        // writes posted while it waits.
        if (!m_pending.empty()) {
            const auto [code, value] = m_pending.front();
            // Once popped, a write can no longer be coalesced; a new value for the same code is
            // queued again and sent afterwards.
            m_pending.erase(m_pending.begin());
            // Tells flush() that a write is still in flight though m_pending is already empty.
            m_writing = true;
            lock.unlock();
            ensureBackend();
            // Runs unlocked so callers can post, queue and wait meanwhile.
            const bool ok = backend && backend->setVcp(code, value);
            lock.lock();
            m_writing = false;
            if (!ok)
                m_writeFailed = true;
            m_nextTransaction = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_gapMs);
            notifyDone();
            continue;
        }
        // Tasks set no gap, so consecutive tasks run back to back.
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        ensureBackend();
        if (backend)
            task.job(*backend);
        lock.lock();
        // done points into run()'s frame; setting it under the mutex makes the waiter's predicate
        // see it. runLater tasks pass no flag.
        if (task.done)
            *task.done = true;
        notifyDone();
    }
    lock.unlock();
    backend.reset();
}

void TLDDCWorker::wait(const std::function<bool()>& finished) {
    const bool eventLoop = QCoreApplication::instance() && QThread::currentThread()->eventDispatcher();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!eventLoop) {
        m_idle.wait(lock, finished);
        return;
    }
    QEventLoop loop;
    // Registered under the lock before the first check, so a completion after the check still
    // posts a quit that exec then delivers.
    m_waiters.push_back(&loop);
    while (!finished()) {
        lock.unlock();
        // Paints, timers and the queued quit run; clicks and keys wait until the answer is in.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        lock.lock();
    }
    // Removed under the mutex before the loop dies, which notifyDone relies on.
    m_waiters.erase(std::find(m_waiters.begin(), m_waiters.end(), &loop));
}

void TLDDCWorker::run(Job job) {
    bool done = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back({std::move(job), &done});
    }
    m_wake.notify_all();
    // done may live on this stack because wait returns only after the thread has set it.
    wait([&] { return done; });
}

void TLDDCWorker::runLater(Job job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.push_back({std::move(job), nullptr});
    }
    m_wake.notify_all();
}

void TLDDCWorker::acquire() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_users;
}

void TLDDCWorker::release() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Two acquires then one release leave m_users at 1 and return; the second release queues
        // the close. A release at 0 queues one too.
        if (m_users > 0 && --m_users > 0)
            return;
    }
    runLater([this](ITLDdcBackend& backend) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Rechecked on the thread: an acquire may have come between queueing and running.
            if (m_users > 0)
                return; // selected again meanwhile
        }
        backend.close();
        // The next select must reopen instead of reporting Ok.
        m_openEdid.clear();
    });
}

void TLDDCWorker::post(uint8_t code, int value) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The existing entry keeps its place: posting 16=50, 18=40, then 16=70 leaves [16=70,
        // 18=40].
        auto it =
            std::find_if(m_pending.begin(), m_pending.end(), [&](const auto& p) { return p.first == code; });
        if (it != m_pending.end())
            it->second = value;
        else
            m_pending.emplace_back(code, value);
    }
    m_wake.notify_all();
}

bool TLDDCWorker::flush() {
    // Writes posted by other threads during the wait lengthen it.
    wait([&] { return m_pending.empty() && !m_writing; });
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool ok = !m_writeFailed;
    // Cleared so each failure is reported by one flush only.
    m_writeFailed = false;
    return ok;
}

void TLDDCWorker::discard() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A write already in flight still completes and may set m_writeFailed.
    m_pending.clear();
}

TLDdcStatus TLDDCWorker::select(const std::vector<uint8_t>& edid) {
    TLDdcStatus status = TLDdcStatus::NoDisplay;
    run([&](ITLDdcBackend& backend) {
        bool redetect = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The swap reads and clears the flag in one step, so one screen change causes one
            // redetect.
            std::swap(redetect, m_redetect);
        }
        if (redetect) {
            m_failures.clear();
            m_openEdid.clear();
            backend.redetect();
        }
        // A cached failure is returned without touching the backend until the next redetect.
        auto failed = m_failures.find(edid);
        if (failed != m_failures.end()) {
            status = failed->second;
            return;
        }
        // The emptiness check keeps an empty EDID from matching the cleared state.
        if (!m_openEdid.empty() && m_openEdid == edid) {
            status = TLDdcStatus::Ok;
            return;
        }
        status = backend.open(edid);
        if (status == TLDdcStatus::Ok) {
            m_openEdid = edid;
        } else {
            m_openEdid.clear();
            m_failures[edid] = status;
        }
    });
    return status;
}

void TLDDCWorker::monitorsChanged() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_redetect = true;
}

std::shared_ptr<TLDDCWorker> TLDDCWorker::shared() {
    // Function-local statics; guard makes the first creation happen once even when several threads
    // ask.
    static std::mutex guard;
    static std::shared_ptr<TLDDCWorker> worker;
    std::lock_guard<std::mutex> lock(guard);
    if (!worker) {
        worker = std::make_shared<TLDDCWorker>(&tlCreateDdcBackend);
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            // The weak pointer keeps these connections from extending the worker's life; the slot
            // only sets a flag that the next select acts on.
            std::weak_ptr<TLDDCWorker> weak = worker;
            auto changed = [weak] {
                if (auto w = weak.lock())
                    w->monitorsChanged();
            };
            QObject::connect(app, &QGuiApplication::screenAdded, app, changed);
            QObject::connect(app, &QGuiApplication::screenRemoved, app, changed);
        }
    }
    return worker;
}
