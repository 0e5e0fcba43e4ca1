#pragma once

#include "config/TLDeviceConfig.h"
#include "core/TLDataPacket.h"
#include "core/TLTabletContext.h"

#include <QObject>
#include <QTextStream>
#include <memory>
#include <vector>

class TLTablet;
class TLUsbListener;

// What the program does until the application manager and the settings window exist: it finds the
// family's tablets, opens the first one with its configuration, follows hot-plug, and writes every
// decoded packet to standard output, one line each.
class TLPipelinePreview : public QObject {
    Q_OBJECT

public:
    explicit TLPipelinePreview(QObject* parent = nullptr);
    ~TLPipelinePreview() override;

    // Searches and opens the first tablet, then starts the hot-plug listener.
    void start();
    void stop();

    // One line describing a packet, as the preview prints it.
    static QString describe(const TLDataPacket& packet);

private:
    bool openTablet(const TLTabletContext& found);
    void closeTablet();
    void onReport(const std::vector<uint8_t>& report);
    void onHotplug(const TLTabletContext& context, bool arrived);

    QTextStream m_out;
    std::unique_ptr<TLTablet> m_tablet;
    std::unique_ptr<TLUsbListener> m_listener;
    TLDeviceConfig m_config;
};
