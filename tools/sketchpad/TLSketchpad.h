#pragma once

#include "penlink/wintab.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QWidget>

// The drawing surface. With a Wintab context open it draws what the pen sends: each WT_PACKET
// brings the waiting packets, the stroke's width follows the pressure and the eraser (or the
// barrel button) erases. Without a driver the mouse draws with a fixed width.
class TLSketchpad : public QWidget, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TLSketchpad(QWidget* parent = nullptr);
    ~TLSketchpad() override;

    // Opens the Wintab context for this window; false when the library gave none.
    bool openContext();
    int packetCount() const { return m_packets; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    struct Packet {
        UINT status;
        UINT serial;
        UINT cursor;
        DWORD buttons;
        LONG x;
        LONG y;
        UINT pressure;
    };
    static constexpr WTPKT kPktData =
        PK_STATUS | PK_SERIAL_NUMBER | PK_CURSOR | PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE;

    void onWintabMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void drawPacket(const Packet& p);
    void drawSegment(const QPointF& from, const QPointF& to, qreal width, bool erase);
    bool penActive() const;

    QImage m_canvas;
    HCTX m_ctx = nullptr;
    uint32_t m_atom = 0;
    int m_packets = 0;
    bool m_penDown = false;
    QPointF m_last;
    QElapsedTimer m_lastPenEvent;
    bool m_mouseDown = false;
    QPoint m_lastMouse;
};
