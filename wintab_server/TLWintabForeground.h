#pragma once

#include "platform/ITLWintabPlatform.h"

#include <functional>

// The window system as the Wintab publisher asks it, made from any function that names the
// process owning the foreground window (0 when unknown), e.g. the foreground tracking service.
class TLWintabForeground : public wintab::ITLWintabWindowSystem {
public:
    explicit TLWintabForeground(std::function<uint64_t()> foregroundProcessId)
        : m_foregroundProcessId(std::move(foregroundProcessId)) {}
    uint64_t foregroundProcessId() override { return m_foregroundProcessId ? m_foregroundProcessId() : 0; }

private:
    std::function<uint64_t()> m_foregroundProcessId;
};
