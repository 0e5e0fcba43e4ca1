#pragma once

#include "display/ITLDDCControl.h"
#include "display/TLDDCWorker.h"

#include <map>

// ITLDDCControl on a DDC worker. Remembers the maximum read for each feature and limits writes to it.
class TLDDCControl final : public ITLDDCControl {
public:
    explicit TLDDCControl(std::shared_ptr<TLDDCWorker> worker);
    ~TLDDCControl() override;

    bool selectMonitor(const std::vector<uint8_t>& edid) override;
    TLDdcStatus status() const override { return m_status; }
    uint32_t capabilities(int unused) override;
    bool getBrightness(int& min, int& current, int& max) override;
    bool getContrast(int& min, int& current, int& max) override;
    bool getRgbGain(std::vector<int>& red, std::vector<int>& green, std::vector<int>& blue) override;
    int colorTemperature() override;
    bool setBrightness(int value) override;
    bool setContrast(int value) override;
    bool setColorTemperature(int code) override;
    bool setRgbGain(int red, int green, int blue) override;
    bool setGain(int channel, int value) override;
    bool resetFactory() override;
    bool saveSettings() override;
    bool post(uint8_t code, int value) override;
    bool flush() override;
    void discard() override;

private:
    bool read(uint8_t code, TLVcpValue& out, int* error = nullptr);
    bool readRange(uint8_t code, int& min, int& current, int& max);
    // A write that waits for its result; ranged features are limited to their maximum.
    bool write(uint8_t code, int value);
    bool limit(uint8_t code, int& value);

    std::shared_ptr<TLDDCWorker> m_worker;
    bool m_selected = false;
    TLDdcStatus m_status = TLDdcStatus::NoDisplay;
    std::map<uint8_t, int> m_maximum;
};
