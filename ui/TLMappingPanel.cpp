/*
 * Builds the mapping page from widgets sharing one parent's coordinates: a desktop miniature, the
 * rotated tablet picture, a connector laid over both, and the page of combos, spins and buttons.
 * The connector turns drags into real rectangles. The page writes results into the current device
 * configuration. Screen lists come from the host's list source into TLScreenPanel, whose
 * screenUpdated signal refreshes the connector and then the page's monitor combo. Spins, drags and
 * loadMapping all end in applyScreenArea or applyWorkArea. m_loading keeps the host from being
 * notified while a saved mapping is restored.
 */
#include "ui/TLMappingPanel.h"

#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLResourceTables.h"
#include "core/TLScreenMapping.h"
#include "ui/ITLPageHost.h"
#include "ui/TLChildWidget.h"
#include "ui/TLScreenCalibrateDlg.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// Green for the chosen monitor's outline and the tablet's work rectangle.
const QColor kOutline(168, 222, 94);
// Red for the dashed screen and tablet parts and the lines joining them.
const QColor kPart(244, 60, 60);

} // namespace

// ---- TLScreenPanel ----

TLScreenPanel::TLScreenPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("screens"));
    // Polls once a second after a display change; see slot_timeout.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TLScreenPanel::slot_timeout);
}

// Every entry is scaled against the first entry's desktop size, so all share one drawn desktop,
// stored with each so the connector can outline it for the All choice. An empty list leaves no
// entries and an empty drawn desktop.
void TLScreenPanel::layOut(const QList<TLScreenInfo>& list) {
    m_entries.clear();
    m_drawnDesktop = QRect();
    if (!list.isEmpty()) {
        const QSize desktop = list.first().physicalDesktop.size();
        m_drawnDesktop = tlFitDesktop(desktop, size());
        for (const TLScreenInfo& info : list)
            m_entries.append(
                {info, tlMiniatureRect(info.physicalRect, desktop, m_drawnDesktop), m_drawnDesktop});
    }
    update();
}

// Screenshots only while the miniature is on screen: a hidden page (the program usually sits in
// the tray) holds no pictures of the desktop.
void TLScreenPanel::rebuild() {
    layOut(m_source ? m_source(isVisible()) : QList<TLScreenInfo>());
    // Emitted even for an empty list, so listeners drop monitors that are gone.
    emit screenUpdated();
}

void TLScreenPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Pictures are taken afresh each time the page appears, since hideEvent drops them.
    refreshThumbnails();
}

void TLScreenPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    for (Entry& e : m_entries)
        e.info.thumbnail = QImage();
}

// Only thumbnails are copied, by position; when the monitor count has changed the entries stay as
// they are until the next rebuild.
void TLScreenPanel::refreshThumbnails() {
    if (!m_source || !isVisible())
        return;
    const QList<TLScreenInfo> fresh = m_source(true);
    if (fresh.size() != m_entries.size())
        return;
    for (int i = 0; i < fresh.size(); ++i)
        m_entries[i].info.thumbnail = fresh[i].thumbnail;
    update();
}

void TLScreenPanel::displayChanged() {
    m_attempts = 0;
    // Starting a running QTimer restarts it, so a second change begins a new count of attempts.
    m_timer.start();
}

void TLScreenPanel::slot_timeout() {
    // Once every Qt screen's thumbnail shows a picture, the rebuild follows one second later.
    // Otherwise the tenth tick rebuilds anyway. With two screens and one still black, ticks
    // continue until both show pictures or m_attempts reaches 10.
    ++m_attempts;
    const QList<TLScreenInfo> fresh = m_source ? m_source(true) : QList<TLScreenInfo>();
    const int showing = int(std::count_if(fresh.begin(), fresh.end(), [](const TLScreenInfo& s) {
        return tlThumbnailShowsPicture(s.thumbnail);
    }));
    if (showing == QGuiApplication::screens().size() && showing == fresh.size()) {
        m_timer.stop();
        QTimer::singleShot(1000, this, &TLScreenPanel::rebuild);
    } else if (m_attempts > 9) {
        m_timer.stop();
        rebuild();
    }
}

void TLScreenPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(180, 180, 180));
    // Monitors without a drawn rectangle or a thumbnail leave the grey background visible.
    for (const Entry& e : qAsConst(m_entries))
        if (!e.drawnMonitor.isEmpty() && !e.info.thumbnail.isNull())
            p.drawImage(e.drawnMonitor, e.info.thumbnail);
}

// ---- TLDevicePanel ----

TLDevicePanel::TLDevicePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("device"));
}

void TLDevicePanel::setLayout(const QSharedPointer<const TLDesignLayout>& layout) {
    // A null layout is ignored and the previous picture stays.
    if (!layout)
        return;
    m_layout = layout;
    m_picture = tabletPicture(layout->model);
    recompute();
}

void TLDevicePanel::setRotation(int degrees) {
    // Snaps to a multiple of 90 in 0..270: −90 gives 270, 450 gives 90, 100 gives 90.
    const int r = (((degrees / 90) % 4) + 4) % 4 * 90;
    if (r == m_rotation)
        return;
    m_rotation = r;
    recompute();
}

void TLDevicePanel::recompute() {
    // deviceUpdated tells the connector to repaint its outlines.
    m_work = m_layout ? tlDeviceWorkRect(size(), m_picture.size(), m_layout->workRect, m_rotation) : QRect();
    update();
    emit deviceUpdated();
}

void TLDevicePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull()) {
        // The same fit as tlDeviceWorkRect (panel width, vertically centred), so the work outline
        // lies on the picture.
        const int h = int(double(width()) * m_picture.height() / m_picture.width());
        const QRect target(0, (height() - h) / 2, width(), h);
        p.save();
        // The picture turns about the panel centre; m_work already holds rotated coordinates and
        // is drawn after restore.
        if (m_rotation >= 1) {
            p.translate(width() / 2.0, height() / 2.0);
            p.rotate(m_rotation);
            p.translate(-width() / 2.0, -height() / 2.0);
        }
        p.drawImage(target, m_picture);
        p.restore();
    }
    if (!m_work.isEmpty()) {
        p.setPen(QPen(kOutline, 2));
        p.drawRect(m_work);
    }
}

// ---- TLMappingConnector ----

TLMappingConnector::TLMappingConnector(TLScreenPanel* screens, TLDevicePanel* device, QWidget* parent)
    : QWidget(parent), m_screens(screens), m_device(device) {
    setObjectName(QStringLiteral("connector"));
    // Moves without a press return early in mouseMoveEvent.
    setMouseTracking(true);
}

QRect TLMappingConnector::screensRect() const {
    // The connector sits at the parent's origin (see TLScreenMappingPanel), so the sibling's
    // geometry is already in connector coordinates.
    return m_screens->geometry();
}

QSize TLMappingConnector::screenSize() const {
    // AllScreens, and an index past the list, map to the whole physical desktop; every other valid
    // index maps to its monitor's physical size.
    if (m_list.isEmpty() || m_chosen < 0)
        return QSize();
    if (m_chosen == AllScreens || m_chosen >= m_list.size())
        return m_list.first().info.physicalDesktop.size();
    return m_list.at(m_chosen).info.physicalRect.size();
}

QRect TLMappingConnector::screenDrawnRect() const {
    if (m_list.isEmpty() || m_chosen < 0)
        return QRect();
    const TLScreenPanel::Entry& e =
        (m_chosen == AllScreens || m_chosen >= m_list.size()) ? m_list.first() : m_list.at(m_chosen);
    const QRect r = (m_chosen == AllScreens || m_chosen >= m_list.size()) ? e.drawnDesktop : e.drawnMonitor;
    // Drawn rectangles are stored relative to the screen panel and are moved into connector
    // coordinates here.
    return r.isEmpty() ? QRect() : r.translated(screensRect().topLeft());
}

QRect TLMappingConnector::deviceDrawnRect() const {
    const QRect w = m_device->workRect();
    return w.isEmpty() ? QRect() : w.translated(m_device->geometry().topLeft());
}

QRect TLMappingConnector::grownTarget() const {
    // Drags are clamped to the target grown by 8 pixels, so they may start or end just outside it;
    // tlDrawnToReal then cuts the rectangle back to the target.
    if (m_mode == 1)
        return screensRect().adjusted(-8, -8, 8, 8);
    return deviceDrawnRect().adjusted(-8, -8, 8, 8);
}

void TLMappingConnector::selectScreen(int index) {
    // The combo's extra All entry sits at index m_list.size() and becomes AllScreens. The screen
    // part is cleared until setScreenPart gives a drawable rectangle.
    m_chosen = index >= m_list.size() ? AllScreens : index;
    m_screenPart = QRectF();
    update();
}

void TLMappingConnector::setScreenPart(const QRect& r) {
    // A part thinner than one drawn pixel, or an empty size, leaves the previous part shown.
    const QRectF drawn = tlRealToDrawn(r, screenDrawnRect(), screenSize());
    if (drawn.isValid()) {
        m_screenPart = drawn;
        update();
    }
}

void TLMappingConnector::setDevicePart(const QRect& r) {
    // The tablet part is in percent, so its real size is always 100×100.
    const QRectF drawn = tlRealToDrawn(r, deviceDrawnRect(), QSize(100, 100));
    if (drawn.isValid()) {
        m_devicePart = drawn;
        update();
    }
}

void TLMappingConnector::setRotation(int degrees) {
    // Rotation resets the tablet part to the whole work rectangle and reports 0, 0, 100, 100; the
    // page's slot then runs the device rule, which stores the full work area.
    m_device->setRotation(degrees);
    m_devicePart = QRectF(deviceDrawnRect());
    update();
    emit devicePartChanged(QRect(0, 0, 100, 100));
}

void TLMappingConnector::slot_screenUpdated() {
    // A chosen monitor that no longer exists falls back to the first, or to −1 when none are left.
    m_list = m_screens->entries();
    if (m_chosen >= 0 && m_chosen != AllScreens && m_chosen >= m_list.size())
        m_chosen = m_list.isEmpty() ? -1 : 0;
    update();
}

void TLMappingConnector::slot_deviceUpdated() {
    update();
}

void TLMappingConnector::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_moved = false;
    const QPoint pt = event->pos();
    // Mode 1 drags on the miniature, mode 2 on the tablet's work rectangle, and 0 ignores the
    // press; the miniature is tested first.
    m_mode = 0;
    // Without monitors there is nothing to drag onto.
    if (!screenDrawnRect().isEmpty() && screensRect().adjusted(-8, -8, 8, 8).contains(pt))
        m_mode = 1;
    else if (!deviceDrawnRect().isEmpty() && deviceDrawnRect().adjusted(-8, -8, 8, 8).contains(pt))
        m_mode = 2;
    if (m_mode != 0) {
        m_start = m_current = pt;
        m_pressed = true;
    }
}

void TLMappingConnector::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    const QRect g = grownTarget();
    // The pointer is held inside the grown target, so the drag rectangle never leaves it.
    m_current = QPoint(std::clamp(event->pos().x(), g.left(), g.right()),
                       std::clamp(event->pos().y(), g.top(), g.bottom()));
    m_moved = true;
    update();
}

void TLMappingConnector::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    m_pressed = false;
    // Releasing where the press began is a click, not a drag, and changes nothing.
    if (event->pos() == m_start) {
        m_mode = 0;
        update();
        return;
    }
    // The drag ends where the button was let go (a move event need not have come first).
    const QRect g = grownTarget();
    m_current = QPoint(std::clamp(event->pos().x(), g.left(), g.right()),
                       std::clamp(event->pos().y(), g.top(), g.bottom()));
    if (m_mode == 1) {
        // A drag missing the chosen drawn rectangle gives an empty rectangle and emits nothing;
        // for All the target is the whole drawn desktop.
        const QRect r = tlDrawnToReal(m_start, m_current, screenDrawnRect(), screenSize());
        if (!r.isEmpty()) {
            // The dashed part is the drag cut to the drawn target in connector pixels, while the
            // signal carries the rounded real rectangle.
            m_screenPart = QRectF(QRect(m_start, m_current).normalized().intersected(screenDrawnRect()));
            emit screenPartChanged(m_chosen, r);
        }
    } else if (m_mode == 2) {
        const QRect r = tlDrawnToReal(m_start, m_current, deviceDrawnRect(), QSize(100, 100));
        if (!r.isEmpty()) {
            m_devicePart = QRectF(QRect(m_start, m_current).normalized().intersected(deviceDrawnRect()));
            emit devicePartChanged(r);
        }
    }
    m_mode = 0;
    update();
}

void TLMappingConnector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect chosen = screenDrawnRect();
    if (!chosen.isEmpty()) {
        p.setPen(QPen(kOutline, 2));
        p.drawRect(chosen);
    }
    // Corner marks around the miniature.
    const QRect g = screensRect().adjusted(-7, -7, 7, 7);
    p.setPen(QPen(Qt::red, 1));
    for (const QPoint& c : {g.topLeft(), g.topRight(), g.bottomLeft(), g.bottomRight()}) {
        // Each mark's arms point inward: +6 from left and top corners, −6 from right and bottom.
        const int dx = c.x() == g.left() ? 6 : -6;
        const int dy = c.y() == g.top() ? 6 : -6;
        p.drawLine(c, c + QPoint(dx, 0));
        p.drawLine(c, c + QPoint(0, dy));
    }
    // The drag rectangle is filled only after the pointer has moved.
    if (m_pressed && m_moved)
        p.fillRect(QRect(m_start, m_current).normalized(), QColor(140, 160, 170, 200));
    QPen dashed(kPart, 1, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    if (m_screenPart.isValid())
        p.drawRect(m_screenPart);
    if (m_devicePart.isValid())
        p.drawRect(m_devicePart);
    // Corresponding corners are joined to show which tablet part maps to which screen part.
    if (m_screenPart.isValid() && m_devicePart.isValid()) {
        const QRectF a = m_screenPart, b = m_devicePart;
        p.drawLine(a.topLeft(), b.topLeft());
        p.drawLine(a.topRight(), b.topRight());
        p.drawLine(a.bottomLeft(), b.bottomLeft());
        p.drawLine(a.bottomRight(), b.bottomRight());
    }
}

// ---- TLScreenMappingPanel ----

TLScreenMappingPanel::TLScreenMappingPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mapArea"));
    m_screens = new TLScreenPanel(this);
    m_screens->setGeometry(20, 20, 420, 210);
    m_device = new TLDevicePanel(this);
    m_device->setGeometry(120, 260, 200, 200);
    m_connector = new TLMappingConnector(m_screens, m_device, this);
    // The connector spans both panels from the origin and is raised, so it receives every press
    // and paints over them.
    m_connector->setGeometry(0, 0, 460, 460);
    m_connector->raise();
    // Made before the page's own connection, so the connector holds the new list when
    // TLMappingPanel::slot_screenUpdated runs.
    connect(m_screens, &TLScreenPanel::screenUpdated, m_connector, &TLMappingConnector::slot_screenUpdated);
    connect(m_device, &TLDevicePanel::deviceUpdated, m_connector, &TLMappingConnector::slot_deviceUpdated);
}

// ---- TLMappingPanel ----

TLMappingPanel::TLMappingPanel(ITLPageHost* host, QWidget* parent) : TLPanel(host, parent) {
    setObjectName(QStringLiteral("TLMappingPanel"));
    buildUi();
    // Created without a parent and deleted in the destructor.
    m_calibrate = new TLScreenCalibrateDlg();
    connect(m_calibrate, &TLScreenCalibrateDlg::CalibrateFinish, this, &TLMappingPanel::slot_CalibrateFinish);
    connect(m_calibrate, &TLScreenCalibrateDlg::CalibrateCancelled, this,
            &TLMappingPanel::slot_CalibrateCancelled);
    TLScreenPanel* screens = m_mapArea->screens();
    screens->setListSource([this](bool thumbnails) {
        // Without a host the list is empty and the miniature stays blank.
        return this->host() ? this->host()->screenList(thumbnails) : QList<TLScreenInfo>();
    });
    connect(screens, &TLScreenPanel::screenUpdated, this, &TLMappingPanel::slot_screenUpdated);
    retranslate();
    // The first rebuild fills the monitor combo through screenUpdated, connected just above.
    screens->rebuild();
}

TLMappingPanel::~TLMappingPanel() {
    delete m_calibrate;
    // The identification windows have no parent either.
    qDeleteAll(m_detect);
}

void TLMappingPanel::buildUi() {
    // Four-digit pixel values and the longer button texts of some languages fit the fixed layout.
    setStyleSheet(QStringLiteral("QPushButton,QSpinBox,QComboBox{font-size:11px;}"));
    m_mapArea = new TLScreenMappingPanel(this);
    m_mapArea->setGeometry(0, 0, 460, 460);
    auto button = [this](const char* name, const QRect& g) {
        return tlChildWidget<QPushButton>(this, name, g);
    };
    m_btnDetect = button("btnMonitorDetect", QRect(450, 20, 24, 24));
    m_btnColor = button("btnMonitorColor", QRect(450, 50, 24, 24));
    m_btnFullScreen = button("btnFullScreen", QRect(485, 72, 100, 24));
    m_btnCalibrate = button("btnMonitorCalibration", QRect(590, 72, 100, 24));
    m_btnFullWork = button("btnFullWork", QRect(485, 261, 101, 24));
    m_btnRatio = button("btnRatio", QRect(590, 261, 100, 24));
    m_btnRatio->setCheckable(true);
    m_btnDetect->setText(QStringLiteral("#"));
    m_btnColor->setText(QStringLiteral("\u25D0"));
    // Raised so the map area, created before them, does not cover them where they overlap.
    for (QPushButton* b : {m_btnDetect, m_btnColor, m_btnCalibrate})
        b->raise();
    // The colour dialog comes with the display control; until it is wired the button stays off.
    m_btnColor->setEnabled(false);
    // Enabled later only by updatePenDisplayButtons.
    m_btnCalibrate->setEnabled(false);

    struct LabelPlace {
        const char* name;
        QRect g;
    };
    // The order is fixed: retranslate sets texts by index (0 screen area, 1 pixel part, 6 work
    // area, 7 percent part, 12 rotation; 2 to 5 and 8 to 11 hold X, W, Y, H).
    static const LabelPlace labels[13] = {
        {"labelScreenArea", {485, 10, 131, 21}}, {"label_12", {485, 110, 161, 16}},
        {"label_2", {487, 148, 16, 16}},         {"label_3", {585, 148, 20, 16}},
        {"label_4", {487, 187, 16, 16}},         {"label_5", {585, 187, 20, 16}},
        {"labelWorkArea", {485, 231, 131, 21}},  {"label_13", {485, 300, 171, 16}},
        {"label_8", {487, 340, 16, 16}},         {"label_7", {585, 340, 20, 16}},
        {"label_10", {487, 379, 16, 16}},        {"label_9", {585, 379, 20, 16}},
        {"label_11", {485, 420, 131, 16}},
    };
    for (int i = 0; i < 13; ++i) {
        m_labels[i] = new QLabel(this);
        m_labels[i]->setObjectName(QLatin1String(labels[i].name));
        m_labels[i]->setGeometry(labels[i].g);
    }
    m_comboScreen = new QComboBox(this);
    m_comboScreen->setObjectName(QStringLiteral("comboCurrentScreen"));
    m_comboScreen->setGeometry(485, 40, 205, 24);
    m_comboRotate = new QComboBox(this);
    m_comboRotate->setObjectName(QStringLiteral("comboDeviceRotate"));
    m_comboRotate->setGeometry(485, 450, 101, 24);
    // Item i stands for i × 90 degrees; slot_device_currentIndexChanged and loadMapping rely on
    // it.
    for (int i = 0; i < 4; ++i)
        m_comboRotate->addItem(QStringLiteral("%1\u00B0").arg(i * 90));

    static const char* const screenNames[4] = {"spinScreenX", "spinScreenY", "spinScreenW", "spinScreenH"};
    static const char* const deviceNames[4] = {"spinDeviceX", "spinDeviceY", "spinDeviceW", "spinDeviceH"};
    static const QRect screenGeo[4] = {
        {505, 140, 60, 24}, {505, 180, 60, 24}, {605, 140, 60, 24}, {605, 180, 60, 24}};
    static const QRect deviceGeo[4] = {
        {505, 331, 60, 24}, {505, 371, 60, 24}, {605, 331, 60, 24}, {605, 371, 60, 24}};
    for (int i = 0; i < 4; ++i) {
        m_screenSpins[i] = new QSpinBox(this);
        m_screenSpins[i]->setObjectName(QLatin1String(screenNames[i]));
        m_screenSpins[i]->setGeometry(screenGeo[i]);
        // A wide range until resetScreenSpins narrows it to the chosen monitor.
        m_screenSpins[i]->setMaximum(10000);
        m_deviceSpins[i] = new QSpinBox(this);
        m_deviceSpins[i]->setObjectName(QLatin1String(deviceNames[i]));
        m_deviceSpins[i]->setGeometry(deviceGeo[i]);
        // Percent ranges: X and Y 0..99, W and H 1..100, the same as tlApplyAreaRule gives for a
        // 100×100 domain.
        m_deviceSpins[i]->setRange(i < 2 ? 0 : 1, i < 2 ? 99 : 100);
    }
    m_deviceSpins[2]->setValue(100);
    m_deviceSpins[3]->setValue(100);

    using P = TLMappingPanel;
    connect(m_comboScreen, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &P::slot_map_currentIndexChanged);
    connect(m_comboRotate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &P::slot_device_currentIndexChanged);
    TLMappingConnector* c = m_mapArea->connector();
    connect(c, &TLMappingConnector::screenPartChanged, this, &P::slot_connector_screenPartChanged);
    connect(c, &TLMappingConnector::devicePartChanged, this, &P::slot_connector_devicePartChanged);
    // Slot arrays in X, Y, W, H order, matching the spin arrays.
    void (P::*screenSlots[4])(int) = {&P::slot_ScreenX_valueChanged, &P::slot_ScreenY_valueChanged,
                                      &P::slot_ScreenW_valueChanged, &P::slot_ScreenH_valueChanged};
    void (P::*deviceSlots[4])(int) = {&P::slot_DeviceX_valueChanged, &P::slot_DeviceY_valueChanged,
                                      &P::slot_DeviceW_valueChanged, &P::slot_DeviceH_valueChanged};
    for (int i = 0; i < 4; ++i) {
        connect(m_screenSpins[i], qOverload<int>(&QSpinBox::valueChanged), this, screenSlots[i]);
        connect(m_deviceSpins[i], qOverload<int>(&QSpinBox::valueChanged), this, deviceSlots[i]);
    }
    connect(m_btnFullScreen, &QPushButton::clicked, this, &P::on_btnFullScreen_clicked);
    connect(m_btnFullWork, &QPushButton::clicked, this, &P::on_btnFullWork_clicked);
    connect(m_btnDetect, &QPushButton::clicked, this, &P::on_btnMonitorDetect_clicked);
    connect(m_btnCalibrate, &QPushButton::clicked, this, &P::on_btnMonitorCalibration_clicked);
    connect(m_btnColor, &QPushButton::clicked, this, &P::on_btnMonitorColor_clicked);
    connect(m_btnRatio, &QPushButton::toggled, this, &P::on_btnRatio_toggled);
}

void TLMappingPanel::retranslate() {
    m_btnDetect->setToolTip(tr("Identify"));
    m_btnColor->setToolTip(tr("Color temperature"));
    m_labels[0]->setText(tr("Screen Area"));
    m_btnFullScreen->setText(tr("Full Screen"));
    m_btnFullScreen->setToolTip(tr("Full Screen"));
    m_btnCalibrate->setText(tr("Calibrate"));
    m_btnCalibrate->setToolTip(tr("Calibrate"));
    m_labels[1]->setText(tr("Part(pixel)"));
    m_labels[6]->setText(tr("Work Area"));
    m_btnFullWork->setText(tr("Full Work"));
    m_btnFullWork->setToolTip(tr("Full Work"));
    m_btnRatio->setText(tr("Keep proportions"));
    m_btnRatio->setToolTip(tr("The tablet part keeps the shape of the screen part"));
    m_labels[7]->setText(tr("Part(%)"));
    m_labels[12]->setText(tr("Rotation"));
    for (int i : {2, 8})
        m_labels[i]->setText(QStringLiteral("X"));
    for (int i : {3, 9})
        m_labels[i]->setText(QStringLiteral("W"));
    for (int i : {4, 10})
        m_labels[i]->setText(QStringLiteral("Y"));
    for (int i : {5, 11})
        m_labels[i]->setText(QStringLiteral("H"));
    // Keeps each item's size part from the W onward and rebuilds its head: "Screen1 W:1920,H:1080"
    // keeps "W:1920,H:1080". The last item becomes "All " with two or more monitors. Items are
    // numbered here by position, while fillMonitorList uses each monitor's index.
    const int n = m_comboScreen->count();
    for (int i = 0; i < n; ++i) {
        const QString text = m_comboScreen->itemText(i);
        const int w = text.indexOf(QLatin1Char('W'));
        const QString head = (n >= 2 && i == n - 1 && m_list.size() >= 2)
                                 ? tr("All") + QLatin1Char(' ')
                                 : tr("Screen") + QString::number(i + 1) + QLatin1Char(' ');
        m_comboScreen->setItemText(i, head + (w >= 0 ? text.mid(w) : QString()));
    }
}

// ---- monitors ----

void TLMappingPanel::fillMonitorList() {
    // m_list copies the screen panel's entries, so combo index i and m_list[i] describe the same
    // monitor.
    m_list.clear();
    for (const TLScreenPanel::Entry& e : m_mapArea->screens()->entries())
        m_list.append(e.info);
    // Blocked so clearing and refilling does not run slot_map_currentIndexChanged with passing
    // indices; callers choose the index afterwards.
    QSignalBlocker block(m_comboScreen);
    m_comboScreen->clear();
    for (const TLScreenInfo& s : qAsConst(m_list))
        m_comboScreen->addItem(
            tr("Screen") +
            QStringLiteral("%1 W:%2,H:%3").arg(s.index).arg(s.geometry.width()).arg(s.geometry.height()));
    // The All entry exists only for two or more monitors and sits after them, at index
    // m_list.size().
    if (m_list.size() >= 2) {
        const QRect d = m_list.first().physicalDesktop;
        m_comboScreen->addItem(tr("All") + QStringLiteral(" W:%1,H:%2").arg(d.width()).arg(d.height()));
    }
}

void TLMappingPanel::slot_screenUpdated() {
    fillMonitorList();
    // A connected tablet gets its saved mapping back. Otherwise the first monitor is chosen with
    // m_loading set, so the host is not notified and the rotation does not follow the monitor.
    if (m_connected) {
        loadMapping(currentDeviceConfig().mapping, false);
    } else if (m_comboScreen->count() > 0) {
        m_loading = true;
        m_comboScreen->setCurrentIndex(0);
        slot_map_currentIndexChanged(0);
        m_loading = false;
    }
    if (host())
        host()->refreshScreens();
}

const TLScreenInfo* TLMappingPanel::chosenEntry() const {
    const int i = m_comboScreen->currentIndex();
    if (i < 0 || m_list.isEmpty())
        return nullptr;
    // The All index falls back to the first monitor's entry.
    return i < m_list.size() ? &m_list.at(i) : &m_list.first();
}

bool TLMappingPanel::connectedDisplay() const {
    // False without a host or a tablet context.
    TLTabletContext context;
    return host() && host()->currentTabletContext(context) && context.isDisplay;
}

void TLMappingPanel::resetScreenSpins() {
    // Skipped for an empty monitor size, leaving the old ranges.
    if (m_monitorSize.width() <= 0 || m_monitorSize.height() <= 0)
        return;
    const int w = m_monitorSize.width(), h = m_monitorSize.height();
    // Blocked so narrowing the ranges, which can clamp a value, runs no area rule; the values then
    // become the whole monitor.
    QSignalBlocker b0(m_screenSpins[0]), b1(m_screenSpins[1]), b2(m_screenSpins[2]), b3(m_screenSpins[3]);
    m_screenSpins[0]->setRange(0, w - 1);
    m_screenSpins[1]->setRange(0, h - 1);
    m_screenSpins[2]->setRange(1, w);
    m_screenSpins[3]->setRange(1, h);
    setSpins(m_screenSpins, QRect(0, 0, w, h));
}

void TLMappingPanel::slot_map_currentIndexChanged(int index) {
    if (index < 0)
        return;
    // The connector must know the new choice before screenSize is read, and the spins must hold
    // the whole monitor before applyScreenArea sends them on.
    TLMappingConnector* c = m_mapArea->connector();
    c->selectScreen(index);
    m_monitorSize = c->screenSize();
    m_workDomain = QSize(100, 100);
    resetScreenSpins();
    m_mapArea->screens()->refreshThumbnails();
    // The list and primary geometry are copied for the lambda that edits the configuration.
    const QList<TLScreenInfo> list = m_list;
    const QRect primary = host() ? host()->primaryScreenGeometry() : QRect();
    editCurrentDeviceConfig([&](TLDeviceConfig& config) {
        config.mapping.screenIndex = quint16(index);
        tlFillRuntimeMapping(config.mapping, list, primary);
    });
    updatePenDisplayButtons();
    const TLScreenInfo* entry = chosenEntry();
    // Setting the rotation combo here is not blocked, so slot_device_currentIndexChanged runs and
    // the tablet part resets to the full area.
    if (entry && currentDeviceConfig().common.useSysScreenOrientation && !m_loading)
        m_comboRotate->setCurrentIndex(entry->orientation & 3);
    applyScreenArea();
}

void TLMappingPanel::updatePenDisplayButtons() {
    const TLScreenInfo* entry = chosenEntry();
    // The All entry counts as no single monitor, which disables both buttons.
    const bool single = entry && m_comboScreen->currentIndex() < m_list.size();
    const bool display = connectedDisplay();
    m_btnCalibrate->setVisible(display);
    m_btnColor->setVisible(display);
    // A mirrored output would turn every correction the wrong way: no calibration there.
    m_btnCalibrate->setEnabled(display && single && entry->penDisplay && !entry->reflected);
    m_btnColor->setEnabled(display && single && entry->penDisplay);
}

void TLMappingPanel::slot_switchScreen() {
    const int next = tlNextMonitorIndex(m_comboScreen->currentIndex(), m_list.size());
    // A negative result leaves the choice unchanged.
    if (next >= 0)
        m_comboScreen->setCurrentIndex(next);
}

void TLMappingPanel::switchScreen() {
    slot_switchScreen();
}

void TLMappingPanel::screensRebuilt() {
    // Starts the poll that waits for thumbnails before rebuilding the miniature.
    m_mapArea->screens()->displayChanged();
}

void TLMappingPanel::setConnected(bool connected) {
    m_connected = connected;
    // Losing the tablet cancels a running calibration.
    if (!connected)
        m_calibrate->cancel();
    updatePenDisplayButtons();
}

// ---- spin boxes ----

void TLMappingPanel::setSpins(QSpinBox* const spins[4], const QRect& r) {
    // Each box is blocked while set, so a half-written rectangle does not run one field's area
    // rule against stale others.
    const int v[4] = {r.x(), r.y(), r.width(), r.height()};
    for (int i = 0; i < 4; ++i) {
        QSignalBlocker block(spins[i]);
        spins[i]->setValue(v[i]);
    }
}

QRect TLMappingPanel::spinRect(QSpinBox* const spins[4]) const {
    return QRect(spins[0]->value(), spins[1]->value(), spins[2]->value(), spins[3]->value());
}

// The spin already holds the new value when valueChanged arrives, so before is the edited
// rectangle; the rule only clamps it and adjusts the partner field.
void TLMappingPanel::screenRule(TLAreaField field, int value) {
    if (m_monitorSize.isEmpty())
        return;
    QRect before = spinRect(m_screenSpins);
    setSpins(m_screenSpins, tlApplyAreaRule(before, field, value, m_monitorSize));
    applyScreenArea();
}

// m_chosenWork keeps the user's own work rectangle, which Keep proportions fits from and restores
// when turned off.
void TLMappingPanel::deviceRule(TLAreaField field, int value) {
    const QRect r = tlApplyAreaRule(spinRect(m_deviceSpins), field, value, m_workDomain);
    setSpins(m_deviceSpins, r);
    m_chosenWork = r;
    applyWorkArea();
}

void TLMappingPanel::slot_ScreenX_valueChanged(int i) {
    screenRule(TLAreaField::X, i);
}
void TLMappingPanel::slot_ScreenY_valueChanged(int i) {
    screenRule(TLAreaField::Y, i);
}
void TLMappingPanel::slot_ScreenW_valueChanged(int i) {
    screenRule(TLAreaField::W, i);
}
void TLMappingPanel::slot_ScreenH_valueChanged(int i) {
    screenRule(TLAreaField::H, i);
}
void TLMappingPanel::slot_DeviceX_valueChanged(int i) {
    deviceRule(TLAreaField::X, i);
}
void TLMappingPanel::slot_DeviceY_valueChanged(int i) {
    deviceRule(TLAreaField::Y, i);
}
void TLMappingPanel::slot_DeviceW_valueChanged(int i) {
    deviceRule(TLAreaField::W, i);
}
void TLMappingPanel::slot_DeviceH_valueChanged(int i) {
    deviceRule(TLAreaField::H, i);
}

void TLMappingPanel::applyScreenArea() {
    // Pushes the spin rectangle to the connector and the configuration; with Keep proportions on,
    // applyWorkArea refits the tablet part and makes the one apply call.
    const QRect r = spinRect(m_screenSpins);
    m_mapArea->connector()->setScreenPart(r);
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.mapping.screenRect = r; });
    if (m_btnRatio->isChecked())
        applyWorkArea(); // the tablet part follows the new shape
    else
        apply();
}

QSize TLMappingPanel::tabletExtent() const {
    TLTabletContext context;
    if (!host() || !host()->currentTabletContext(context))
        return QSize();
    const int r = m_comboRotate->currentIndex();
    // The axes swap at 90 and 270 degrees to match the turned tablet. Without a tablet context the
    // extent is empty and tlProportionalWorkRect returns m_chosenWork unchanged.
    return (r == 1 || r == 3) ? QSize(int(context.maxY), int(context.maxX))
                              : QSize(int(context.maxX), int(context.maxY));
}

void TLMappingPanel::applyWorkArea() {
    QRect r = spinRect(m_deviceSpins);
    if (m_btnRatio->isChecked()) {
        // Fitted from m_chosenWork, not from the spins, so repeated screen changes do not shrink
        // the part step by step.
        r = tlProportionalWorkRect(m_chosenWork, spinRect(m_screenSpins).size(), tabletExtent());
        setSpins(m_deviceSpins, r);
    }
    m_mapArea->connector()->setDevicePart(r);
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.mapping.workRect = r; });
    updatePenDisplayButtons();
    apply();
}

void TLMappingPanel::apply() {
    // Nothing is reported while a mapping is being loaded.
    if (host() && !m_loading)
        host()->notifyConfigChanged(false);
}

void TLMappingPanel::slot_connector_screenPartChanged(int, QRect r) {
    // The four values are set silently, then the X rule with the current X clamps them all and
    // applies.
    setSpins(m_screenSpins, r);
    screenRule(TLAreaField::X, r.x());
}

void TLMappingPanel::slot_connector_devicePartChanged(QRect r) {
    setSpins(m_deviceSpins, r);
    deviceRule(TLAreaField::X, r.x());
}

void TLMappingPanel::slot_device_currentIndexChanged(int index) {
    if (index < 0)
        return;
    const int degrees = index * 90;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.mapping.rotation = degrees; });
    // setRotation emits devicePartChanged with the full percent rectangle, so a rotation also
    // resets the tablet part to 100 %.
    m_mapArea->connector()->setRotation(degrees);
}

void TLMappingPanel::on_btnFullScreen_clicked() {
    if (m_monitorSize.isEmpty())
        return;
    setSpins(m_screenSpins, QRect(QPoint(0, 0), m_monitorSize));
    applyScreenArea();
}

void TLMappingPanel::on_btnFullWork_clicked() {
    // Resets both the spins and the remembered choice.
    setSpins(m_deviceSpins, QRect(0, 0, 100, 100));
    m_chosenWork = QRect(0, 0, 100, 100);
    applyWorkArea();
}

void TLMappingPanel::on_btnRatio_toggled(bool on) {
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.mapping.keepProportions = on; });
    // Turning it off shows the user's own rectangle again.
    if (!on)
        setSpins(m_deviceSpins, m_chosenWork);
    applyWorkArea();
}

// ---- loading ----

void TLMappingPanel::loadConfig(const TLDeviceConfig& config) {
    loadMapping(config.mapping, false);
}

void TLMappingPanel::loadMapping(const TLMappingConfig& mapping, bool wholeMonitor) {
    // m_loading stays set until near the end, so only the final applyWorkArea notifies the host.
    m_loading = true;
    TLMappingConnector* c = m_mapArea->connector();
    if (TLDevicePanel* device = m_mapArea->device()) {
        TLTabletContext context;
        if (host() && host()->currentTabletContext(context))
            device->setLayout(tabletLayout(context.model));
    }
    int index = int(mapping.screenIndex);
    // A saved index past the current combo, as after a monitor is removed, falls back to 0 and the
    // configuration is corrected.
    if (index >= m_comboScreen->count()) {
        index = 0;
        editCurrentDeviceConfig([](TLDeviceConfig& cfg) { cfg.mapping.screenIndex = 0; });
    }
    {
        QSignalBlocker block(m_comboScreen);
        // −1 clears the choice when there are no monitors.
        m_comboScreen->setCurrentIndex(m_comboScreen->count() > 0 ? index : -1);
    }
    c->selectScreen(index);
    m_monitorSize = c->screenSize();
    // The ranges follow the monitor as it is now (it may have changed size since).
    resetScreenSpins();
    // The saved screen part is cut to the monitor; if nothing remains, or wholeMonitor is set, the
    // whole monitor is used. A saved (1500, 0, 800, 600) on a 1920×1080 monitor becomes (1500, 0,
    // 420, 600).
    if (m_monitorSize.width() > 0) {
        QRect r(QPoint(0, 0), m_monitorSize);
        if (!wholeMonitor && !mapping.screenRect.isEmpty()) {
            const QRect cut = mapping.screenRect.intersected(r);
            if (!cut.isEmpty())
                r = cut;
        }
        setSpins(m_screenSpins, r);
        const QList<TLScreenInfo> list = m_list;
        const QRect primary = host() ? host()->primaryScreenGeometry() : QRect();
        editCurrentDeviceConfig([&](TLDeviceConfig& cfg) {
            cfg.mapping.screenIndex = quint16(index);
            cfg.mapping.screenRect = r;
            tlFillRuntimeMapping(cfg.mapping, list, primary);
        });
        applyScreenArea();
    }
    // Any saved angle is normalised: −90 gives 270; 100 gives index 1 and a panel rotation of 90.
    const int rotation = ((mapping.rotation % 360) + 360) % 360;
    {
        QSignalBlocker block(m_comboRotate);
        m_comboRotate->setCurrentIndex(rotation / 90);
    }
    m_mapArea->device()->setRotation(rotation - rotation % 90);
    const TLScreenInfo* entry = chosenEntry();
    // With system orientation in use, the monitor's orientation overrides the saved rotation and
    // is stored.
    if (entry && currentDeviceConfig().common.useSysScreenOrientation &&
        (entry->orientation & 3) != m_comboRotate->currentIndex()) {
        QSignalBlocker block(m_comboRotate);
        m_comboRotate->setCurrentIndex(entry->orientation & 3);
        m_mapArea->device()->setRotation(entry->orientation * 90);
        editCurrentDeviceConfig(
            [&](TLDeviceConfig& cfg) { cfg.mapping.rotation = (entry->orientation & 3) * 90; });
        resetScreenSpins();
    }
    {
        QSignalBlocker block(m_btnRatio);
        m_btnRatio->setChecked(mapping.keepProportions);
    }
    const QRect w = mapping.workRect;
    // Negative offsets become 0 and sizes at most 100; the X and Y rules then shrink the size to
    // end inside 100, so (60, 0, 70, 100) becomes (60, 0, 40, 100).
    m_chosenWork =
        QRect(std::max(0, w.x()), std::max(0, w.y()), std::min(100, w.width()), std::min(100, w.height()));
    m_chosenWork = tlApplyAreaRule(m_chosenWork, TLAreaField::X, m_chosenWork.x(), m_workDomain);
    m_chosenWork = tlApplyAreaRule(m_chosenWork, TLAreaField::Y, m_chosenWork.y(), m_workDomain);
    setSpins(m_deviceSpins, m_chosenWork);
    m_loading = false;
    updatePenDisplayButtons();
    applyWorkArea();
}

// ---- buttons ----

void TLMappingPanel::on_btnMonitorDetect_clicked() {
    // A press while the numbers are still shown does nothing; otherwise old windows are deleted
    // and one opens per Qt screen, numbered from 1 in QGuiApplication::screens order.
    if (!m_detect.isEmpty() && m_detect.first()->isVisible())
        return;
    qDeleteAll(m_detect);
    m_detect.clear();
    int n = 1;
    for (QScreen* s : QGuiApplication::screens()) {
        auto* dlg = new TLScreenDetectDlg();
        dlg->showNumber(n++, s->geometry());
        m_detect.append(dlg);
    }
    m_mapArea->screens()->refreshThumbnails();
}

void TLMappingPanel::on_btnMonitorCalibration_clicked() {
    TLTabletContext context;
    const TLScreenInfo* entry = chosenEntry();
    // No calibration without a host, a tablet context or a chosen monitor, on a reflected output,
    // or while one is running.
    if (!host() || !host()->currentTabletContext(context) || !entry || entry->reflected ||
        m_calibrate->running())
        return;
    const TLMappingConfig before = currentDeviceConfig().mapping;
    // The current factors are kept for a cancel, then set to 1.0 and applied so the measurements
    // are taken without the old correction.
    m_factorsBefore = {before.kx, before.ky, before.kcx, before.kcy};
    editCurrentDeviceConfig(
        [](TLDeviceConfig& c) { c.mapping.kx = c.mapping.ky = c.mapping.kcx = c.mapping.kcy = 1.0; });
    apply();
    m_calibrating = true;
    host()->setCalibrationMode(true);
    m_calibrate->startCalibration(entry->geometry, int(context.maxX), int(context.maxY),
                                  m_comboRotate->currentIndex());
}

void TLMappingPanel::on_btnMonitorColor_clicked() {
    const TLScreenInfo* entry = chosenEntry();
    if (entry && host())
        host()->openDisplayAdjustment(entry->edid);
}

void TLMappingPanel::slot_CalibrateFinish(double Kx, double Ky, double Kcx, double Kcy) {
    editCurrentDeviceConfig([&](TLDeviceConfig& c) {
        c.mapping.kx = Kx;
        c.mapping.ky = Ky;
        c.mapping.kcx = Kcx;
        c.mapping.kcy = Kcy;
    });
    // Calibration mode is left only if this panel entered it.
    if (m_calibrating && host())
        host()->setCalibrationMode(false);
    m_calibrating = false;
    apply();
}

void TLMappingPanel::slot_CalibrateCancelled() {
    // A cancel restores the factors saved when calibration started.
    const TLCalibrationFactors f = m_factorsBefore;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) {
        c.mapping.kx = f.kx;
        c.mapping.ky = f.ky;
        c.mapping.kcx = f.kcx;
        c.mapping.kcy = f.kcy;
    });
    if (m_calibrating && host())
        host()->setCalibrationMode(false);
    m_calibrating = false;
    apply();
}

void TLMappingPanel::penSample(int, int, int pressure) {
    // Only the pressure is passed on; the position arguments are not used here.
    m_calibrate->penSample(pressure);
}
