// The exported Wintab functions of libpenlink.so.1. Each one forwards to the process's single
// TLPenlink, set up on first use, and answers 0 when anything fails: no exception, no output and no
// user interface ever leaves the library.
#include "penlink/TLPenlink.h"
#include "penlink/wintab.h"
#include "platform/linux/penlink/TLLinuxPenlinkPlatform.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

#define PENLINK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::once_flag g_setUp;
TLPenlink* g_library = nullptr;
// Calls running inside the library, and whether it is being unloaded. A call that starts after
// the unload began returns 0 at once; the unload waits a bounded time for calls still inside.
std::atomic<int> g_inFlight{0};
std::atomic<bool> g_closing{false};
constexpr int kUnloadWaitMs = 1000;

TLPenlink* library() {
    std::call_once(g_setUp, [] { g_library = new TLPenlink(tlLinuxPenlinkPlatform()); });
    return g_library;
}

// Loading stays cheap: everything is set up by the first call.
__attribute__((constructor)) void penlinkLoaded() {}

// Unloading (dlclose or process exit) frees this process's slots and stops the pipe reader. At
// process exit other threads of the host may still be calling in; when one of them does not leave
// in time the library's state is left in place rather than freed under it.
__attribute__((destructor)) void penlinkUnloaded() {
    // A forked child that exits runs this too, with a copy of the parent's state: the pipe, its
    // threads and the contexts are the parent's, so the child leaves everything alone.
    if (g_library != nullptr && !g_library->inOwnerProcess())
        return;
    g_closing.store(true);
    for (int waited = 0; g_inFlight.load() > 0 && waited < kUnloadWaitMs; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    TLPenlink* lib = g_library;
    if (!lib)
        return;
    try {
        lib->shutdown();
        if (g_inFlight.load() == 0) {
            g_library = nullptr;
            delete lib;
        }
    } catch (...) {
    }
}

template <typename R, typename Fn>
R guarded(Fn fn) {
    struct InFlight {
        InFlight() { g_inFlight.fetch_add(1); }
        ~InFlight() { g_inFlight.fetch_sub(1); }
    } inFlight;
    if (g_closing.load())
        return R(0);
    try {
        TLPenlink* lib = library();
        return lib ? fn(*lib) : R(0);
    } catch (...) {
        return R(0);
    }
}

inline uint64_t handleOf(HCTX ctx) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ctx));
}
inline HCTX ctxOf(uint64_t handle) {
    return reinterpret_cast<HCTX>(static_cast<uintptr_t>(handle));
}

} // namespace

PENLINK_EXPORT DWORD GetVersion(void) {
    return guarded<DWORD>([](TLPenlink& l) { return l.osVersion(); });
}

PENLINK_EXPORT UINT WTInfoA(UINT wCategory, UINT nIndex, LPVOID lpOutput) {
    return guarded<UINT>([&](TLPenlink& l) { return l.info(wCategory, nIndex, lpOutput, false); });
}

PENLINK_EXPORT UINT WTInfoW(UINT wCategory, UINT nIndex, LPVOID lpOutput) {
    return guarded<UINT>([&](TLPenlink& l) { return l.info(wCategory, nIndex, lpOutput, true); });
}

PENLINK_EXPORT HCTX WTOpenA(HWND hWnd, LPLOGCONTEXTA lpLogCtx, BOOL fEnable) {
    return guarded<HCTX>([&](TLPenlink& l) { return ctxOf(l.openA(hWnd, lpLogCtx, fEnable != 0)); });
}

PENLINK_EXPORT HCTX WTOpenW(HWND hWnd, LPLOGCONTEXTW lpLogCtx, BOOL fEnable) {
    return guarded<HCTX>([&](TLPenlink& l) { return ctxOf(l.openW(hWnd, lpLogCtx, fEnable != 0)); });
}

PENLINK_EXPORT BOOL WTClose(HCTX hCtx) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.close(handleOf(hCtx)) ? 1 : 0; });
}

PENLINK_EXPORT int WTPacketsGet(HCTX hCtx, int cMaxPkts, LPVOID lpPkts) {
    return guarded<int>([&](TLPenlink& l) { return l.packetsGet(handleOf(hCtx), cMaxPkts, lpPkts, false); });
}

PENLINK_EXPORT BOOL WTPacket(HCTX hCtx, UINT wSerial, LPVOID lpPkt) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.packet(handleOf(hCtx), wSerial, lpPkt) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTEnable(HCTX hCtx, BOOL fEnable) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.enable(handleOf(hCtx), fEnable != 0) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTOverlap(HCTX hCtx, BOOL fToTop) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.overlap(handleOf(hCtx), fToTop != 0) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTConfig(HCTX hCtx, HWND hWnd) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.config(handleOf(hCtx), hWnd) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTGetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.getA(handleOf(hCtx), lpLogCtx) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTGetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.getW(handleOf(hCtx), lpLogCtx) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTSetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.setA(handleOf(hCtx), lpLogCtx) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTSetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.setW(handleOf(hCtx), lpLogCtx) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTExtGet(HCTX, UINT, LPVOID) {
    return 1;
}
PENLINK_EXPORT BOOL WTExtSet(HCTX, UINT, LPVOID) {
    return 1;
}
PENLINK_EXPORT BOOL WTSave(HCTX, LPVOID) {
    return 1;
}
PENLINK_EXPORT HCTX WTRestore(HWND, LPVOID, BOOL) {
    return nullptr;
}

PENLINK_EXPORT int WTPacketsPeek(HCTX hCtx, int cMaxPkts, LPVOID lpPkts) {
    return guarded<int>([&](TLPenlink& l) { return l.packetsGet(handleOf(hCtx), cMaxPkts, lpPkts, true); });
}

PENLINK_EXPORT int WTDataGet(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts) {
    return guarded<int>([&](TLPenlink& l) {
        return l.dataGet(handleOf(hCtx), wBegin, wEnd, cMaxPkts, lpPkts, lpNPkts, false);
    });
}

PENLINK_EXPORT int WTDataPeek(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts) {
    return guarded<int>([&](TLPenlink& l) {
        return l.dataGet(handleOf(hCtx), wBegin, wEnd, cMaxPkts, lpPkts, lpNPkts, true);
    });
}

PENLINK_EXPORT int WTQueueSizeGet(HCTX) {
    return guarded<int>([](TLPenlink& l) { return l.queueSizeGet(); });
}

PENLINK_EXPORT BOOL WTQueueSizeSet(HCTX, int nPkts) {
    return guarded<BOOL>([&](TLPenlink& l) { return l.queueSizeSet(nPkts) ? 1 : 0; });
}

PENLINK_EXPORT BOOL WTQueuePacketsEx(HCTX hCtx, LPUINT lpOld, LPUINT lpNew) {
    return guarded<BOOL>(
        [&](TLPenlink& l) { return l.queuePacketsEx(handleOf(hCtx), lpOld, lpNew) ? 1 : 0; });
}

// The manager functions: accepted and ignored.
PENLINK_EXPORT HMGR WTMgrOpen(HWND, UINT) {
    return nullptr;
}
PENLINK_EXPORT BOOL WTMgrClose(HMGR) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrContextEnum(HMGR, WTENUMPROC, LPARAM) {
    return 1;
}
PENLINK_EXPORT HWND WTMgrContextOwner(HMGR, HCTX) {
    return 0;
}
PENLINK_EXPORT HCTX WTMgrDefContext(HMGR, BOOL) {
    return nullptr;
}
PENLINK_EXPORT HCTX WTMgrDefContextEx(HMGR, UINT, BOOL) {
    return nullptr;
}
PENLINK_EXPORT UINT WTMgrDeviceConfig(HMGR, UINT, HWND) {
    return 0;
}
PENLINK_EXPORT BOOL WTMgrExt(HMGR, UINT, LPVOID) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrCsrEnable(HMGR, UINT, BOOL) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrCsrButtonMap(HMGR, UINT, LPBYTE, LPBYTE) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrCsrPressureBtnMarks(HMGR, UINT, DWORD, DWORD) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrCsrPressureResponse(HMGR, UINT, LPUINT, LPUINT) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrCsrExt(HMGR, UINT, UINT, LPVOID) {
    return 0;
}
PENLINK_EXPORT BOOL WTMgrCsrPressureBtnMarksEx(HMGR, UINT, LPUINT, LPUINT) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrConfigReplaceExA(HMGR, BOOL, LPSTR, LPSTR) {
    return 1;
}
PENLINK_EXPORT BOOL WTMgrConfigReplaceExW(HMGR, BOOL, LPWSTR, LPSTR) {
    return 0;
}
PENLINK_EXPORT HWTHOOK WTMgrPacketHookExA(HMGR, int, LPSTR, LPSTR) {
    return nullptr;
}
PENLINK_EXPORT HWTHOOK WTMgrPacketHookExW(HMGR, int, LPWSTR, LPSTR) {
    return nullptr;
}
PENLINK_EXPORT BOOL WTMgrPacketUnhook(HWTHOOK) {
    return 1;
}
PENLINK_EXPORT LRESULT WTMgrPacketHookNext(HWTHOOK, int, WPARAM, LPARAM) {
    return 0;
}
