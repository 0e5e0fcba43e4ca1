/*
 * Finds the tablets and opens the first one that succeeds, with its configuration, then follows
 * hot-plug. Each decoded report is printed as one line to standard output. Device and listener
 * callbacks are re-posted as queued calls guarded by a QPointer, so onReport and onHotplug run on
 * the event loop of the preview's thread. A preview destroyed meanwhile makes those calls no-ops.
 * stop, also run by the destructor, shuts the listener down before the tablet is closed.
 */
#include "app/TLPipelinePreview.h"

#include "config/TLConfigFiles.h"
#include "core/TLReportDecoder.h"
#include "core/TLTablet.h"
#include "core/TLTabletSearch.h"
#include "core/TLUsbListener.h"

#include <QMetaObject>
#include <QPointer>

TLPipelinePreview::TLPipelinePreview(QObject* parent) : QObject(parent), m_out(stdout) {}

TLPipelinePreview::~TLPipelinePreview() {
    stop();
}

void TLPipelinePreview::start() {
    const QList<TLTabletContext> found = searchTablets();
    m_out << "tablets found: " << found.size() << Qt::endl;
    // Candidates are tried in search order; the loop stops at the first tablet that opens, so at
    // most one is ever held.
    for (const TLTabletContext& c : found) {
        if (openTablet(c))
            break;
    }
    m_listener = std::make_unique<TLUsbListener>();
    QPointer<TLPipelinePreview> self(this);
    m_listener->start(
        [self](const TLTabletContext& context, bool arrived, void*) {
            // The listener callback may run outside the preview's thread. Posting a queued call
            // moves the work onto the event loop, and the QPointer check skips it if the preview
            // is gone by then.
            QMetaObject::invokeMethod(
                self,
                [self, context, arrived] {
                    if (self)
                        self->onHotplug(context, arrived);
                },
                Qt::QueuedConnection);
        },
        nullptr);
}

void TLPipelinePreview::stop() {
    // The listener is stopped before it is destroyed, so no hot-plug callback can arrive while the
    // tablet is being closed.
    if (m_listener)
        m_listener->stop();
    m_listener.reset();
    closeTablet();
}

bool TLPipelinePreview::openTablet(const TLTabletContext& found) {
    auto tablet = std::make_unique<TLTablet>();
    if (!tablet->open(found.devicePath.toStdString())) {
        m_out << "could not open " << found.devicePath << Qt::endl;
        return false;
    }
    const TLTabletContext& c = tablet->context();
    m_out << "opened " << c.model << " (pid 0x" << QString::number(c.productId, 16) << ", max " << c.maxX
          << "x" << c.maxY << ", " << c.keyCount << " keys, " << c.dialKeyCount << " dial keys"
          << (c.isDisplay ? ", pen display" : "") << ")" << Qt::endl;

    TLDeviceConfig config;
    // The user file wins over the shipped default. If neither loads, m_config keeps whatever the
    // previous tablet had.
    if (TLConfigFiles::loadUserConfig(c.model, config) || TLConfigFiles::loadDefaultConfig(c.model, config))
        m_config = config;
    else
        m_out << "not found default configure file ." << Qt::endl;

    QPointer<TLPipelinePreview> self(this);
    // The report vector is captured by value, so the queued call gets its own copy after the
    // callback returns.
    tablet->setDataCallback([self](std::vector<uint8_t>& report) {
        QMetaObject::invokeMethod(
            self,
            [self, report] {
                if (self)
                    self->onReport(report);
            },
            Qt::QueuedConnection);
    });
    m_tablet = std::move(tablet);
    return true;
}

void TLPipelinePreview::closeTablet() {
    if (!m_tablet)
        return;
    // The callback is cleared before closing, so no new reports are queued. Reports already queued
    // are dropped by the check in onReport.
    m_tablet->clearDataCallback();
    m_tablet->close();
    m_tablet.reset();
}

void TLPipelinePreview::onReport(const std::vector<uint8_t>& report) {
    if (!m_tablet)
        return;
    if (TLDataPacketPtr packet = classifyReport(report, &m_tablet->context(), m_config))
        m_out << describe(*packet) << Qt::endl;
}

void TLPipelinePreview::onHotplug(const TLTabletContext& context, bool arrived) {
    m_out << (arrived ? "arrived " : "removed ") << context.devicePath << Qt::endl;
    // A second tablet arriving while one is open is ignored. A removal closes the open tablet only
    // when its device path matches.
    if (arrived && !m_tablet)
        openTablet(context);
    else if (!arrived && m_tablet && m_tablet->context().devicePath == context.devicePath)
        closeTablet();
}

QString TLPipelinePreview::describe(const TLDataPacket& packet) {
    // Packet types are tried in turn. A packet of none of the four types gives an empty string.
    if (auto* pen = dynamic_cast<const TLPenDataPacket*>(&packet))
        return QStringLiteral("pen x=%1 y=%2 pressure=%3 tilt=%4,%5 status=0x%6%7%8")
            .arg(pen->x)
            .arg(pen->y)
            .arg(pen->pressure)
            .arg(pen->tiltX)
            .arg(pen->tiltY)
            .arg(pen->status, 0, 16)
            .arg(pen->button1 ? QStringLiteral(" button1") : QString())
            .arg(pen->button2 ? QStringLiteral(" button2") : QString());
    if (auto* key = dynamic_cast<const TLKeyDataPacket*>(&packet))
        return QStringLiteral("%1 %2 %3")
            .arg(key->group ? QStringLiteral("softkey") : QStringLiteral("key"))
            .arg(key->key)
            .arg(key->pressed ? QStringLiteral("pressed") : QStringLiteral("released"));
    // A direction of 0 is printed as the dial's key being pressed; any other value is printed as a
    // turn.
    if (auto* dial = dynamic_cast<const TLDialDataPacket*>(&packet))
        return dial->direction == 0 ? QStringLiteral("dial %1 key pressed").arg(dial->dial)
                                    : QStringLiteral("dial %1 turn %2").arg(dial->dial).arg(dial->direction);
    if (auto* touch = dynamic_cast<const TLTouchDataPacket*>(&packet))
        return QStringLiteral("touch gesture %1").arg(touch->gesture);
    return QString();
}
