#pragma once

#include "penlink/TLAppClassifier.h"
#include "penlink/TLWintabInfo.h"
#include "penlink/wintab.h"
#include "platform/TLPenlinkPlatform.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

// The library's process-wide state and the behaviour of every Wintab function: the contexts this
// process opened (their slots in the shared block), packet retrieval from the slots' queues, and
// the delivery of the driver's messages to this process's windows. The exported functions are thin
// wrappers around one instance; tests build their own with fakes.
class TLPenlink : public TLInfoSource {
public:
    struct Platform {
        std::unique_ptr<ITLPenlinkBlock> block;
        std::unique_ptr<ITLPenlinkWindows> windows;
        std::unique_ptr<ITLPenlinkProcess> process;
        std::unique_ptr<ITLPenlinkPipe> pipe; // may be null: no messages from the driver
    };

    // How long a call waits for the block lock, and how long the release at unload waits.
    static constexpr uint32_t kLockTimeoutMs = 60000;
    static constexpr uint32_t kReleaseLockTimeoutMs = 1000;
    static constexpr int kMaxPacketsPerGet = 32;

    explicit TLPenlink(Platform platform);
    ~TLPenlink() override;
    TLPenlink(const TLPenlink&) = delete;
    TLPenlink& operator=(const TLPenlink&) = delete;

    // Frees the slots of this process's contexts (waiting at most lockWaitMs for the block) without
    // posting messages, and stops the pipe. Called once at unload. In a forked child (another
    // process than the one that set the library up) it does nothing.
    void shutdown(uint32_t lockWaitMs = kReleaseLockTimeoutMs);
    // False in a forked child of the process that set the library up.
    bool inOwnerProcess();

    uint32_t info(uint32_t category, uint32_t index, void* output, bool wide);
    uint64_t openA(uint64_t window, LOGCONTEXTA* ctx, bool enable);
    uint64_t openW(uint64_t window, LOGCONTEXTW* ctx, bool enable);
    bool close(uint64_t ctx);
    int packetsGet(uint64_t ctx, int maxPackets, void* packets, bool peek);
    bool packet(uint64_t ctx, uint32_t serial, void* packet);
    bool enable(uint64_t ctx, bool enable);
    bool overlap(uint64_t ctx, bool toTop);
    bool config(uint64_t ctx, uint64_t window);
    bool getA(uint64_t ctx, LOGCONTEXTA* out);
    bool getW(uint64_t ctx, LOGCONTEXTW* out);
    bool setA(uint64_t ctx, const LOGCONTEXTA* in);
    bool setW(uint64_t ctx, const LOGCONTEXTW* in);
    int dataGet(uint64_t ctx, uint32_t begin, uint32_t end, int maxPackets, void* packets, int* count,
                bool peek);
    int queueSizeGet() const { return m_queueSize.load(); }
    bool queueSizeSet(int size);
    bool queuePacketsEx(uint64_t ctx, uint32_t* oldest, uint32_t* next);
    uint32_t osVersion() { return m_process->osVersion(); }

    // One record from the driver's pipe.
    void onPipeRecord(const uint8_t* record, size_t size);

    // TLInfoSource
    uint32_t contextCount() override;
    bool virtualScreen(TLScreenArea& area) override;
    bool defaultOutputIsVirtualScreen() override;

    // The process's path identifier (0 until a default context has been built).
    uint32_t pathId() const { return m_pathId.load(); }
    bool isOpenHere(uint64_t ctx);

private:
    class BlockLock;
    struct Classification;

    uint64_t openRecord(uint64_t window, LOGCONTEXTA& record, bool enable);
    void reclaimVanished();
    // Runs fn(view, slot) under the block lock when ctx is open here and its slot still belongs to
    // this process; a stale context is unregistered. False when the lock or the checks fail.
    template <typename Fn>
    bool withOwnSlot(uint64_t ctx, uint32_t lockTimeoutMs, Fn fn);
    bool registerContext(uint32_t handle, uint64_t window);
    bool unregisterContext(uint32_t handle);
    void post(uint64_t window, uint32_t message, uint64_t wParam, uint64_t lParam);
    void startPipe();
    const std::string& executablePath();
    TLNameClass classifyByName();
    void ensurePathClassification();
    // Builds up to limit packets from serial first on (a waiting one) into out; unless peek, the
    // read position moves past the last one built.
    int readPackets(uint8_t* view, uint32_t slot, uint64_t ctx, uint32_t first, uint64_t limit, uint8_t* out,
                    bool peek);

    Platform m_platform;
    ITLPenlinkBlock* m_block;
    ITLPenlinkWindows* m_windows;
    ITLPenlinkProcess* m_process;
    uint32_t m_ownerPid;

    std::mutex m_registryMutex;
    std::map<uint32_t, uint64_t> m_registry; // handle -> window given at open

    std::atomic<bool> m_pipeStarted{false};
    std::atomic<bool> m_shutDown{false};
    std::atomic<int> m_queueSize{32};

    std::once_flag m_pathOnce;
    std::string m_path;
    std::string m_upperName;
    std::once_flag m_classOnce;
    TLNameClass m_defaultClass;
    std::atomic<uint32_t> m_pathId{0};
};
