// Loads the DDC/CI plugin (platform/linux/ddc) on first use.
#include "platform/TLDdcBackend.h"

#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kPluginName = "libtlddc.so";

// The folder of the running program: the plugin is installed beside the driver.
std::string programDir() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return {};
    std::string dir(path, size_t(n));
    const size_t slash = dir.rfind('/');
    return slash == std::string::npos ? std::string() : dir.substr(0, slash);
}

using CreateFn = ITLDdcBackend* (*)();

// The library writes to standard output from its load-time initialisation; that output is not
// ours, so standard output points at /dev/null while the plugin loads. Loaded once per process and
// never unloaded.
CreateFn loadPlugin() {
    static std::once_flag once;
    static CreateFn create = nullptr;
    std::call_once(once, [] {
        const std::string dir = programDir();
        const std::string path = dir.empty() ? std::string(kPluginName) : dir + "/" + kPluginName;
        std::fflush(stdout);
        const int saved = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && quiet >= 0)
            ::dup2(quiet, STDOUT_FILENO);
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        std::fflush(stdout);
        if (saved >= 0 && quiet >= 0)
            ::dup2(saved, STDOUT_FILENO);
        if (quiet >= 0)
            ::close(quiet);
        if (saved >= 0)
            ::close(saved);
        if (!handle) {
            std::fprintf(stderr, "DDC/CI plugin not loaded: %s\n", ::dlerror());
            return;
        }
        create = reinterpret_cast<CreateFn>(::dlsym(handle, "tl_ddc_create_backend"));
    });
    return create;
}

// Stands in when the plugin cannot be loaded.
class TLMissingDdcBackend final : public ITLDdcBackend {
public:
    TLDdcStatus open(const std::vector<uint8_t>&) override { return TLDdcStatus::Unavailable; }
    void close() override {}
    void redetect() override {}
    bool getVcp(uint8_t, TLVcpValue&) override { return false; }
    bool setVcp(uint8_t, int) override { return false; }
    int lastError() const override { return -1; }
};

// Loads on the first call that needs the library, on the thread that owns the backend.
class TLLazyDdcBackend final : public ITLDdcBackend {
public:
    TLDdcStatus open(const std::vector<uint8_t>& edid) override { return real().open(edid); }
    void close() override {
        if (m_real)
            m_real->close();
    }
    void redetect() override {
        if (m_real)
            m_real->redetect();
    }
    bool getVcp(uint8_t code, TLVcpValue& out) override { return real().getVcp(code, out); }
    bool setVcp(uint8_t code, int value) override { return real().setVcp(code, value); }
    int lastError() const override { return m_real ? m_real->lastError() : 0; }

private:
    ITLDdcBackend& real() {
        if (!m_real) {
            CreateFn create = loadPlugin();
            ITLDdcBackend* made = create ? create() : nullptr;
            if (made)
                m_real.reset(made);
            else
                m_real = std::make_unique<TLMissingDdcBackend>();
        }
        return *m_real;
    }

    std::unique_ptr<ITLDdcBackend> m_real;
};

} // namespace

std::unique_ptr<ITLDdcBackend> tlCreateDdcBackend() {
    return std::make_unique<TLLazyDdcBackend>();
}
