/*
 * Draws onto an off-screen white canvas that each paint event copies to the window, fed either by
 * Wintab packets or by mouse events. Packets are announced through X client messages:
 * nativeEventFilter keeps those for this window, onWintabMessage fetches the waiting packets on
 * WT_PACKET, and drawPacket turns each into a segment whose width follows pressure. Every packet
 * restarts a timer, and while it is under kPenQuietMs the mouse handlers draw nothing. openContext
 * needs the window to exist, because the context is opened for its winId.
 */
#include "tools/sketchpad/TLSketchpad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

constexpr qreal kMinWidth = 1.0;
constexpr qreal kMaxWidth = 18.0;
constexpr qreal kEraserWidth = 28.0;
// Pressure is divided by this and clamped to 0..1, so a pressure of 4096 gives about 0.5 and a
// width of 1 + 17 × 0.5 = 9.5.
constexpr int kMaxPressure = 8191;
// While the pen was heard from this recently, the pointer's own events (the driver moves the
// pointer too) are not drawn a second time.
constexpr qint64 kPenQuietMs = 400;

// Uses its own short-lived X connection and returns 0 when the connection or the reply fails; a
// zero atom makes nativeEventFilter ignore every event.
uint32_t internAtom(const char* name) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    uint32_t atom = 0;
    if (!xcb_connection_has_error(c)) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        if (r)
            atom = r->atom;
        // The reply is released with free, and it may be null here.
        std::free(r);
    }
    xcb_disconnect(c);
    return atom;
}

} // namespace

TLSketchpad::TLSketchpad(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Sketchpad"));
    // paintEvent covers every pixel from the canvas, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(900, 640);
    m_canvas = QImage(size(), QImage::Format_RGB32);
    m_canvas.fill(Qt::white);
    m_atom = internAtom(PENLINK_MESSAGE_ATOM);
}

TLSketchpad::~TLSketchpad() {
    if (m_ctx)
        WTClose(m_ctx);
}

bool TLSketchpad::openContext() {
    if (WTInfoA(0, 0, nullptr) == 0) // also connects the library to the driver
        return false;
    LOGCONTEXTA lc;
    std::memset(&lc, 0, sizeof lc);
    // The default context must be copied whole; any other returned size counts as failure.
    if (WTInfoA(WTI_DEFCONTEXT, 0, &lc) != sizeof lc)
        return false;
    // lc was zeroed and at most LCNAMELEN - 1 bytes are copied, so the name stays terminated.
    std::strncpy(lc.lcName, "Sketchpad", LCNAMELEN - 1);
    // Without this flag the library sends no WT_PACKET messages, and nothing would be drawn.
    lc.lcOptions |= CXO_MESSAGES;
    lc.lcPktData = kPktData;
    // Mode 0 makes every requested field absolute, and the move mask equal to the data mask also
    // reports hover movement.
    lc.lcPktMode = 0;
    lc.lcMoveMask = kPktData;
    // Screen pixels, y growing downward.
    lc.lcOutOrgX = lc.lcSysOrgX;
    lc.lcOutOrgY = lc.lcSysOrgY;
    lc.lcOutExtX = lc.lcSysExtX > 0 ? lc.lcSysExtX : 1920;
    // When the system extent is missing the height falls back to 1080, giving -1080 here.
    lc.lcOutExtY = -(lc.lcSysExtY > 0 ? lc.lcSysExtY : 1080);
    m_ctx = WTOpenA(static_cast<HWND>(winId()), &lc, 1);
    // Repaints the status strip so it reports the context.
    update();
    return m_ctx != nullptr;
}

bool TLSketchpad::nativeEventFilter(const QByteArray& eventType, void* message, long*) {
    if (eventType != "xcb_generic_event_t" || m_atom == 0)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit set on events that were sent by another client.
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* cm = reinterpret_cast<const xcb_client_message_event_t*>(event);
    // Client messages of any other kind or window are left for Qt to handle.
    if (cm->type != m_atom || cm->format != 32 || cm->window != static_cast<xcb_window_t>(winId()))
        return false;
    const penlink_message m = penlink_decode_message(cm->data.data32);
    onWintabMessage(m.message, m.wParam, m.lParam);
    return true;
}

void TLSketchpad::onWintabMessage(UINT message, WPARAM, LPARAM lParam) {
    if (message == WT_PACKET && m_ctx) {
        // Reads at most 32 waiting packets for each message.
        Packet packets[32];
        const int n = WTPacketsGet(m_ctx, 32, packets);
        for (int i = 0; i < n; ++i)
            drawPacket(packets[i]);
    } else if (message == WT_PROXIMITY && (lParam & 0xFFFF) == 0) {
        m_penDown = false; // the pen left
    }
}

bool TLSketchpad::penActive() const {
    // Before the first packet the timer is invalid, so the mouse draws.
    return m_lastPenEvent.isValid() && m_lastPenEvent.elapsed() < kPenQuietMs;
}

void TLSketchpad::drawPacket(const Packet& p) {
    ++m_packets;
    m_lastPenEvent.start();
    // The context's output is mapped to screen pixels, so packets need converting to widget
    // coordinates.
    const QPointF at = QPointF(mapFromGlobal(QPoint(p.x, p.y)));
    const bool touching = p.pressure > 0;
    if (touching) {
        const bool erase = p.cursor == 2 || (p.buttons & 2) != 0; // the lower barrel button held
        const qreal pressure = qBound(0.0, qreal(p.pressure) / kMaxPressure, 1.0);
        const qreal width = erase ? kEraserWidth : kMinWidth + (kMaxWidth - kMinWidth) * pressure;
        // The first contact after a lift has from equal to at, which draws a dot.
        drawSegment(m_penDown ? m_last : at, at, width, erase);
    }
    // A hovering packet (pressure 0) ends the stroke.
    m_penDown = touching;
    m_last = at;
}

void TLSketchpad::drawSegment(const QPointF& from, const QPointF& to, qreal width, bool erase) {
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = erase ? QColor(Qt::white) : QColor(20, 40, 110);
    painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A zero-length segment is drawn as a point, so a single tap leaves a mark.
    if (from == to)
        painter.drawPoint(to);
    else
        painter.drawLine(from, to);
    // Covers half the pen width plus antialiasing, e.g. width 18 gives a margin of 20.
    const int margin = int(width) + 2;
    update(QRectF(from, to).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin));
}

void TLSketchpad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_canvas);
    painter.setPen(QColor(90, 90, 90));
    const QString state = m_ctx ? QStringLiteral("pen through penlink (context %1), %2 packets")
                                      .arg(quintptr(m_ctx))
                                      .arg(m_packets)
                                : QStringLiteral("no Wintab context: drawing with the mouse");
    // The 24-pixel strip is painted over the bottom of the canvas.
    painter.fillRect(QRect(0, height() - 24, width(), 24), QColor(240, 240, 240));
    painter.drawText(QRect(8, height() - 24, width() - 16, 24), Qt::AlignVCenter | Qt::AlignLeft, state);
}

void TLSketchpad::resizeEvent(QResizeEvent*) {
    if (m_canvas.size() == size())
        return;
    // The canvas only grows: 900x640 resized to 800x700 becomes 900x700, so drawing hidden by a
    // smaller window comes back when it grows again.
    QImage bigger(size().expandedTo(m_canvas.size()), QImage::Format_RGB32);
    bigger.fill(Qt::white);
    QPainter(&bigger).drawImage(0, 0, m_canvas);
    m_canvas = bigger;
}

void TLSketchpad::mousePressEvent(QMouseEvent* e) {
    if (penActive())
        return;
    // Only the left or right button starts a stroke; the right one erases at the eraser's width.
    m_mouseDown = e->button() == Qt::LeftButton || e->button() == Qt::RightButton;
    m_lastMouse = e->pos();
    if (m_mouseDown)
        drawSegment(e->pos(), e->pos(), e->button() == Qt::RightButton ? kEraserWidth : 3,
                    e->button() == Qt::RightButton);
}

void TLSketchpad::mouseMoveEvent(QMouseEvent* e) {
    if (!m_mouseDown || penActive())
        return;
    // The buttons held during the move decide, so holding right partway through a left stroke
    // switches it to erasing.
    const bool erase = e->buttons() & Qt::RightButton;
    drawSegment(m_lastMouse, e->pos(), erase ? kEraserWidth : 3, erase);
    m_lastMouse = e->pos();
}

void TLSketchpad::mouseReleaseEvent(QMouseEvent*) {
    m_mouseDown = false;
}
