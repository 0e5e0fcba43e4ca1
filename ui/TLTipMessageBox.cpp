/*
 * Keeps one program-wide tip window, created through create() and held in a guarded pointer under
 * a mutex, so request() from any thread sees either the live box or null. request drops the text
 * when the global switch is off, unless forced, and otherwise emits showMessage, whose queued
 * connection runs display on the box's thread. display fits the label to the text, centres the box
 * just above the bottom of the screen under the cursor, and restarts a 500 ms timer. tick hides
 * the box on the third tick, and hiding stops the timer.
 */
#include "ui/TLTipMessageBox.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>

std::atomic<bool> TLTipMessageBox::s_enabled{true};

namespace {
QMutex g_lock;
// The QPointer turns null when the box is deleted, so instance() and request() then see nullptr.
QPointer<TLTipMessageBox> g_instance;

QFont tipFont() {
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(24);
    f.setBold(true);
    return f;
}
} // namespace

TLTipMessageBox::TLTipMessageBox() : QWidget(nullptr) {
    setObjectName(QStringLiteral("TLTipMessageBox"));
    // A tool window that the window manager never focuses and that lets every click through.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint | Qt::WindowDoesNotAcceptFocus |
                   Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral(
        "#text{font-size:24px;font-weight:bold;color:rgb(50,50,50);font-family:'Microsoft YaHei'}"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setFont(tipFont());
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &TLTipMessageBox::tick);
    // Queued even when emitted on the GUI thread, so display always runs from the event loop.
    connect(this, &TLTipMessageBox::showMessage, this, &TLTipMessageBox::display, Qt::QueuedConnection);
}

TLTipMessageBox::~TLTipMessageBox() = default;

TLTipMessageBox* TLTipMessageBox::create() {
    QMutexLocker lock(&g_lock);
    if (!g_instance)
        g_instance = new TLTipMessageBox();
    return g_instance;
}

TLTipMessageBox* TLTipMessageBox::instance() {
    QMutexLocker lock(&g_lock);
    return g_instance;
}

void TLTipMessageBox::request(const QString& text, bool force) {
    // The switch is an atomic read without the lock; the lock is taken only to reach the instance.
    if (!force && !s_enabled.load())
        return;
    QMutexLocker lock(&g_lock);
    if (g_instance)
        emit g_instance->showMessage(text); // queued to the box's thread
}

void TLTipMessageBox::setEnabled(bool enabled) {
    s_enabled.store(enabled);
}
bool TLTipMessageBox::isEnabled() {
    return s_enabled.load();
}

void TLTipMessageBox::display(const QString& text) {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The fixed rectangle is used only when no screen at all is reported.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);

    const QFontMetrics fm(tipFont());
    // 8 px of label slack plus 64 px of side padding (32 px each side, matching the label's x). A
    // 700 px text is elided to 568 px and the box becomes 640 px wide.
    const bool tooWide = fm.horizontalAdvance(text) + 8 + 64 > MaxWidth;
    const QString shown = tooWide ? fm.elidedText(text, Qt::ElideRight, MaxWidth - 64 - 8) : text;
    const QRect bounds = fm.boundingRect(shown);
    m_text->setText(shown);
    m_text->resize(bounds.width() + 8, bounds.height());
    // A 200 px text gives a box 272 px wide and 24 px taller than the text.
    resize(tooWide ? MaxWidth : qMin(MaxWidth, bounds.width() + 8 + 64), bounds.height() + 24);
    m_text->move(32, 12);
    // Centred horizontally and 8 px above the bottom of the available area, so it stays clear of a
    // taskbar.
    move(area.left() + (area.width() - width()) / 2, area.top() + area.height() - 8 - height());
    // The shape comes from a mask as well, so that without a compositor the corners are not black.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
    // Reset the count so each message gets three full ticks.
    m_ticks = 0;
    show();
    raise();
    m_timer.start(); // a fresh 1.5 s for every message
}

void TLTipMessageBox::tick() {
    // 3 ticks of 500 ms hide the box 1.5 s after the last message.
    if (++m_ticks >= HideAfterTicks) {
        m_ticks = 99;
        hide();
    }
}

void TLTipMessageBox::hideEvent(QHideEvent*) {
    // Stops the timer however the box was hidden, so no ticks run while it is not shown.
    m_timer.stop();
}

void TLTipMessageBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(185, 196, 210, 150));
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
}
