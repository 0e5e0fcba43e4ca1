// Cost of the Wintab half of the pen sink on the worker thread: publishing one sample into the
// open contexts, broadcasting its messages to connected libraries, the bare block lock, and taking
// over the lock from a library process killed while it held it.
#include "tests/wintab/TLWintabTestEnv.h"
#include "wintab/InterprocessCommunication.h"
#include "wintab_server/WintabManager.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace wintab;

namespace {

TLPenEvent sample(int i) {
    TLPenEventData d;
    d.status = 0xA1;
    d.x = d.screenX = i & 0x7FFF;
    d.y = d.screenY = 200;
    d.pressure = 300;
    d.digitizer = 1;
    return TLPenEvent(d);
}

void claimContexts(TLWintabTestEnv& env, int count, uint32_t options) {
    SharedBlockAccess library(env.platform());
    if (!library.openMutex() || !library.openBlock() || !library.lock(1000))
        return;
    for (int n = 1; n <= count; ++n) {
        library.block().claimSlot(uint32_t(n), 100000 + uint32_t(n), 1, 0x400000 + uint32_t(n), 0, 0,
                                  nullptr);
        library.block().slot(uint32_t(n)).setContextU32(kCtxOptions, options);
    }
    library.unlock();
}

void BM_LockUnlock(benchmark::State& state) {
    TLWintabTestEnv env;
    SharedBlockAccess access(env.platform());
    access.openMutex();
    for (auto _ : state) {
        access.lock(kDriverLockTimeoutMs);
        access.unlock();
    }
}
BENCHMARK(BM_LockUnlock);

// Publishing into N open contexts that ask for packet messages, no library connected.
void BM_PublishContexts(benchmark::State& state) {
    TLWintabTestEnv env;
    claimContexts(env, int(state.range(0)), kCxoMessages);
    WintabManager manager(env.platform(), nullptr, {});
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.publishSample(sample(i++)));
    state.counters["published"] = manager.lastPublished() ? 1 : 0;
}
BENCHMARK(BM_PublishContexts)->Arg(0)->Arg(1)->Arg(4)->Arg(16);

// One context, its packet message broadcast to K connected libraries that read in threads.
void BM_BroadcastClients(benchmark::State& state) {
    TLWintabTestEnv env;
    claimContexts(env, 1, kCxoMessages);
    WintabManager manager(env.platform(), nullptr, {});
    manager.start();
    std::atomic<uint64_t> received{0};
    std::vector<std::shared_ptr<InterprocessCommunication>> clients;
    for (int k = 0; k < state.range(0); ++k) {
        auto client = std::make_shared<InterprocessCommunication>(env.platform(), kPipeBaseName);
        client->open(nullptr, [&](uint32_t, std::shared_ptr<std::vector<uint8_t>>) { ++received; });
        clients.push_back(client);
    }
    while (manager.clientCount() < size_t(state.range(0)))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int i = 0;
    const uint64_t perSample = uint64_t(state.range(0));
    for (auto _ : state) {
        manager.publishSample(sample(i++));
        // Every 32 samples wait until the readers have everything, as the pen's report rate
        // would let them; only the driver's side is timed.
        if ((i & 31) == 0) {
            state.PauseTiming();
            for (int wait = 0; wait < 2000 && received.load() < uint64_t(i) * perSample + perSample; ++wait)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            state.ResumeTiming();
        }
    }
    state.counters["clients_left"] = double(manager.clientCount());
    for (auto& c : clients)
        c->close();
    state.counters["received"] = double(received.load());
}
BENCHMARK(BM_BroadcastClients)->Arg(1)->Arg(4)->UseRealTime();

// Starts tlwintabpeer holding the block lock; its pid, or 0 when it did not get the lock.
pid_t spawnHolder(const TLWintabTestEnv& env) {
    const std::string program = TL_BENCH_BIN_DIR "/tlwintabpeer";
    int out[2];
    if (::pipe(out) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string suffix = env.suffix, dir = env.runtimeDir;
    char* argv[] = {const_cast<char*>(program.c_str()),
                    const_cast<char*>("--suffix"),
                    suffix.data(),
                    const_cast<char*>("--runtime"),
                    dir.data(),
                    const_cast<char*>("hold"),
                    nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    char line[16] = {};
    const bool locked = rc == 0 && ::read(out[0], line, sizeof line - 1) > 0 && line[0] == 'l';
    ::close(out[0]);
    if (rc == 0 && !locked) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return locked ? pid : 0;
}

// A library process locks the block and is killed with SIGKILL; the driver takes the lock over
// (once per iteration). "recovered" counts the takeovers, "failed" the iterations without one.
void BM_RecoverKilledHolder(benchmark::State& state) {
    TLWintabTestEnv env;
    WintabManager manager(env.platform(), nullptr, {});
    int failed = 0;
    for (auto _ : state) {
        const pid_t pid = spawnHolder(env);
        if (pid != 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        const uint32_t before = manager.lockRecoveries();
        manager.publishSample(sample(0));
        if (pid == 0 || manager.lockRecoveries() != before + 1 || !manager.lastPublished())
            ++failed;
    }
    state.counters["recovered"] = double(manager.lockRecoveries());
    state.counters["failed"] = double(failed);
}
BENCHMARK(BM_RecoverKilledHolder)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What one sample costs the worker while a stopped library process holds the lock.
void BM_PublishWithStoppedHolder(benchmark::State& state) {
    TLWintabTestEnv env;
    claimContexts(env, 1, kCxoMessages);
    WintabManager manager(env.platform(), nullptr, {});
    const pid_t pid = spawnHolder(env);
    if (pid == 0) {
        state.SkipWithError("no holder");
        return;
    }
    ::kill(pid, SIGSTOP);
    int published = 0;
    for (auto _ : state) {
        manager.publishSample(sample(0));
        published += manager.lastPublished() ? 1 : 0;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    state.counters["published"] = published;
}
BENCHMARK(BM_PublishWithStoppedHolder)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
