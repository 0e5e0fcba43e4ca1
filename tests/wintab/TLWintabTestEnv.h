#pragma once

#include "platform/linux/wintab/TLLinuxWintabPlatform.h"
#include "wintab/WintabFormat.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

// A session of the Wintab bridge of its own for one test: a unique name suffix (so the shared
// memory objects of parallel tests never meet) and a private runtime directory for the pipe.
// Removes the objects when it ends.
class TLWintabTestEnv {
public:
    TLWintabTestEnv() {
        static int counter = 0;
        suffix = "t" + std::to_string(::getpid()) + "x" + std::to_string(++counter);
        char dir[] = "/tmp/tlwintab-test-XXXXXX";
        if (::mkdtemp(dir) != nullptr)
            runtimeDir = dir;
    }
    ~TLWintabTestEnv() {
        auto p = platform();
        ::unlink(p->objectPath(wintab::kBlockBaseName).c_str());
        ::unlink(p->objectPath(wintab::kMutexBaseName).c_str());
        ::unlink(p->socketPath(wintab::kPipeBaseName).c_str());
        ::rmdir(runtimeDir.c_str());
    }
    std::shared_ptr<TLLinuxWintabPlatform> platform() const {
        return std::make_shared<TLLinuxWintabPlatform>(suffix, runtimeDir);
    }

    std::string suffix;
    std::string runtimeDir;
};
