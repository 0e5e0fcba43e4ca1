/*
 * Implements DDC/CI monitor control on the shared DDC worker. Reads run as closures on the
 * worker's backend and record each feature's maximum. Writes go through the worker's queue,
 * clamped to that recorded maximum. A monitor must be selected first; selecting takes a hold on
 * the worker with acquire and gives back the previous one. Preset codes are turned to and from VCP
 * 0x14 values through one table.
 */
#include "display/TLDDCControl.h"

#include <algorithm>
#include <cstdio>

ITLDDCControl::~ITLDDCControl() = default;

namespace {
// Each pair is a preset code and its VCP 0x14 value; each value appears only once.
const std::pair<int, int> kPresets[] = {
    {TLColourPreset::SRGB, 1},  {TLColourPreset::K4000, 3}, {TLColourPreset::K5000, 4},
    {TLColourPreset::K6500, 5}, {TLColourPreset::K7500, 6}, {TLColourPreset::K9300, 8},
    {TLColourPreset::User, 11},
};
constexpr uint8_t kGains[3] = {TLVcp::RedGain, TLVcp::GreenGain, TLVcp::BlueGain};
} // namespace

int TLColourPreset::vcpValue(int code) {
    for (const auto& [c, v] : kPresets)
        if (c == code)
            return v;
    return -1;
}

int TLColourPreset::fromVcpValue(int value) {
    for (const auto& [c, v] : kPresets)
        if (v == value && c != K4000)
            return c;
    return 0;
}

TLDDCControl::TLDDCControl(std::shared_ptr<TLDDCWorker> worker) : m_worker(std::move(worker)) {}

TLDDCControl::~TLDDCControl() {
    if (m_selected)
        m_worker->release();
}

bool TLDDCControl::selectMonitor(const std::vector<uint8_t>& edid) {
    // The recorded maxima belong to the previous monitor; they are learned again by reads on the
    // new one.
    m_maximum.clear();
    m_status = m_worker->select(edid);
    const bool selected = m_status == TLDdcStatus::Ok;
    if (selected)
        m_worker->acquire();
    if (m_selected)
        m_worker->release(); // after the new hold: the monitor stays open when it is the same
    m_selected = selected;
    return m_selected;
}

bool TLDDCControl::read(uint8_t code, TLVcpValue& out, int* error) {
    if (!m_selected)
        return false;
    bool ok = false;
    m_worker->run([&](ITLDdcBackend& backend) {
        ok = backend.getVcp(code, out);
        if (error)
            *error = backend.lastError();
    });
    // Only a positive maximum is recorded, so limit() and post() treat a feature whose maximum
    // read as 0 as unknown.
    if (ok && out.maximum > 0)
        m_maximum[code] = out.maximum;
    return ok;
}

bool TLDDCControl::readRange(uint8_t code, int& min, int& current, int& max) {
    TLVcpValue value;
    if (!read(code, value))
        return false;
    // The minimum is always reported as 0, which matches the 0..maximum clamp that writes get.
    min = 0;
    current = value.current;
    max = value.maximum;
    return true;
}

uint32_t TLDDCControl::capabilities(int) {
    if (!m_selected)
        return 0;
    // Only what the monitor actually answers: a capability string costs seconds and says less.
    uint32_t caps = 0;
    // One error variable is shared by all three reads, so the log shows the backend error after
    // the last read (contrast), whatever the earlier reads did.
    int error = 0;
    TLVcpValue value;
    if (read(TLVcp::Brightness, value, &error))
        caps |= TLDdcCapBrightness;
    if (read(TLVcp::ColourPreset, value, &error))
        caps |= TLDdcCapColourTemperature;
    if (read(TLVcp::Contrast, value, &error))
        caps |= TLDdcCapContrast;
    std::printf("monitor err: %d\n", error);
    std::fflush(stdout);
    return caps;
}

bool TLDDCControl::getBrightness(int& min, int& current, int& max) {
    return readRange(TLVcp::Brightness, min, current, max);
}

bool TLDDCControl::getContrast(int& min, int& current, int& max) {
    return readRange(TLVcp::Contrast, min, current, max);
}

bool TLDDCControl::getRgbGain(std::vector<int>& red, std::vector<int>& green, std::vector<int>& blue) {
    if (!m_selected)
        return false;
    std::vector<int>* channels[3] = {&red, &green, &blue};
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        std::vector<int>& c = *channels[i];
        // Each array is reset to {0, 0, 0} first, so a channel whose read failed keeps maximum 0;
        // the dialog treats that as unread.
        c.assign(3, 0);
        if (!readRange(kGains[i], c[0], c[1], c[2]))
            all = false;
    }
    return all;
}

int TLDDCControl::colorTemperature() {
    TLVcpValue value;
    if (!read(TLVcp::ColourPreset, value))
        return 0;
    return TLColourPreset::fromVcpValue(value.current);
}

bool TLDDCControl::limit(uint8_t code, int& value) {
    auto known = m_maximum.find(code);
    // The first write of a feature that was never read reads it once to learn the range. With a
    // maximum of 100, a value of 150 becomes 100 and -3 becomes 0.
    if (known == m_maximum.end()) {
        TLVcpValue range;
        if (!read(code, range) || range.maximum <= 0)
            return false;
        known = m_maximum.find(code);
    }
    value = std::clamp(value, 0, known->second);
    return true;
}

bool TLDDCControl::write(uint8_t code, int value) {
    if (!m_selected)
        return false;
    // The second flush waits only for this write, so its result is this write's result.
    m_worker->flush(); // earlier queued writes report on their own flush
    m_worker->post(code, value);
    return m_worker->flush();
}

bool TLDDCControl::setBrightness(int value) {
    return m_selected && limit(TLVcp::Brightness, value) && write(TLVcp::Brightness, value);
}

bool TLDDCControl::setContrast(int value) {
    return m_selected && limit(TLVcp::Contrast, value) && write(TLVcp::Contrast, value);
}

bool TLDDCControl::setColorTemperature(int code) {
    const int value = TLColourPreset::vcpValue(code);
    // An unknown preset code fails without touching the monitor. No clamp is needed, because the
    // value comes from the table.
    return value >= 0 && write(TLVcp::ColourPreset, value);
}

bool TLDDCControl::setGain(int channel, int value) {
    if (channel < 0 || channel > 2 || !m_selected)
        return false;
    return limit(kGains[channel], value) && write(kGains[channel], value);
}

bool TLDDCControl::setRgbGain(int red, int green, int blue) {
    const int values[3] = {red, green, blue};
    bool any = false;
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        // Zero means "leave this channel" here; setGain itself writes 0 when asked.
        if (values[i] == 0)
            continue;
        any = true;
        if (!setGain(i, values[i]))
            all = false;
    }
    // For example, (0, 0, 0) writes nothing and returns false, and (50, 0, 60) returns true when
    // both writes succeed.
    return any && all;
}

bool TLDDCControl::resetFactory() {
    return write(TLVcp::FactoryColour, 1);
}

bool TLDDCControl::saveSettings() {
    return write(TLVcp::SaveSettings, 1);
}

bool TLDDCControl::post(uint8_t code, int value) {
    if (!m_selected)
        return false;
    auto known = m_maximum.find(code);
    // Unlike limit(), post never reads the monitor, so it never waits. A feature can be queued
    // only after some read recorded its maximum.
    if (known == m_maximum.end())
        return false;
    m_worker->post(code, std::clamp(value, 0, known->second));
    return true;
}

bool TLDDCControl::flush() {
    return m_worker->flush();
}

void TLDDCControl::discard() {
    m_worker->discard();
}

std::shared_ptr<ITLDDCControl> createDDCControl() {
    return std::make_shared<TLDDCControl>(TLDDCWorker::shared());
}

void tlDdcMonitorsChanged() {
    TLDDCWorker::shared()->monitorsChanged();
}
