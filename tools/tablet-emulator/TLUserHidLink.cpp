/*
 * Adapts TLUserHidDevice to the TLEmulatorLink interface. Every handler setter, start, stop and
 * query is forwarded to the one device object. start passes that object the directory and tag
 * stored at construction. The only behaviour added here is a message on stderr naming the
 * directory when start fails.
 */
#include "platform/linux/TLUserHidDevice.h"
#include "tools/tablet-emulator/TLEmulatorLink.h"

#include <cstdio>

namespace {

class TLUserHidLink : public TLEmulatorLink {
public:
    TLUserHidLink(const std::string& dir, const std::string& tag) : m_dir(dir), m_tag(tag) {}
    void setStringHandler(StringHandler h) override { m_device.setStringHandler(std::move(h)); }
    void setOutputHandler(OutputHandler h) override { m_device.setOutputHandler(std::move(h)); }
    void setConnectionHandler(ConnectionHandler h) override { m_device.setConnectionHandler(std::move(h)); }
    // The description is passed on unchanged; the directory and tag are fixed for the link's
    // lifetime, so restarting uses the same ones.
    bool start(const TLUserHidDescription& description) override {
        if (m_device.start(m_dir, m_tag, description))
            return true;
        std::fprintf(stderr, "cannot create the device in %s\n", m_dir.c_str());
        return false;
    }
    void stop() override { m_device.stop(); }
    bool running() const override { return m_device.running(); }
    // Returns whatever the device returns; the link adds no queueing or dropping of its own.
    size_t sendInputReport(const uint8_t* report, size_t len) override {
        return m_device.sendInputReport(report, len);
    }
    size_t clientCount() const override { return m_device.clientCount(); }
    std::string interfacePath() const override { return m_device.interfacePath(); }

private:
    std::string m_dir, m_tag;
    TLUserHidDevice m_device;
};

} // namespace

// Only constructs the link; nothing is started until start is called with a description.
std::unique_ptr<TLEmulatorLink> tlCreateUserHidLink(const std::string& dir, const std::string& tag) {
    return std::make_unique<TLUserHidLink>(dir, tag);
}
