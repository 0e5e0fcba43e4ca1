/*
 * Supplies empty defaults for the page host interface and for every page hook, so hosts and pages
 * override only what they use.
 */
#include "ui/TLPanel.h"
#include "ui/ITLPageHost.h"

ITLPageHost::~ITLPageHost() = default;
// With these defaults, a host reports no screens and a null rectangle.
QList<TLScreenInfo> ITLPageHost::screenList(bool) const {
    return {};
}
QRect ITLPageHost::primaryScreenGeometry() const {
    return {};
}
void ITLPageHost::setCalibrationMode(bool) {}
void ITLPageHost::openDisplayAdjustment(const QByteArray&) {}

TLPanel::TLPanel(ITLPageHost* host, QWidget* parent) : QWidget(parent), m_host(host) {
    setFixedSize(PageWidth, PageHeight);
}

QString TLPanel::pageName() const {
    // The name of the most derived class that declares Q_OBJECT, such as TLPenPanel.
    return QString::fromLatin1(metaObject()->className());
}
void TLPanel::applyPageName() {
    setWindowTitle(pageName());
}

void TLPanel::loadConfig(const TLDeviceConfig&) {}
void TLPanel::retranslate() {}
void TLPanel::refreshPresets(int) {}
void TLPanel::setPressure(int, int) {}
void TLPanel::penSample(int, int, int) {}
void TLPanel::screensRebuilt() {}
void TLPanel::setConnected(bool) {}
void TLPanel::switchScreen() {}
