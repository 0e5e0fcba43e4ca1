/*
 * Runs a five-point pen-display calibration in a full-screen black dialog, and shows a short-lived
 * screen-number box. startCalibration resets the index and the touch gate and shows target 0. Each
 * pen sample the gate accepts records the cursor, mapped into dialog coordinates, advances the
 * index and repaints the next cross. After the fifth point, finish computes the factors from the
 * points, the dialog size and the rotation, then hides and emits either CalibrateFinish or
 * CalibrateCancelled. Esc, reject and cancel share one path that releases the keyboard and resets
 * state.
 */
#include "ui/TLScreenCalibrateDlg.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Shared by both dialogs: frameless, always on top and placed without the window manager.
constexpr Qt::WindowFlags kFullScreenFlags = Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                             Qt::BypassWindowManagerHint | Qt::MSWindowsFixedSizeDialogHint;

int64_t monotonicMs() {
    // One static clock for the whole program, started on first use.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // Offset so that the first touch of the program is never "too soon".
    return clock.elapsed() + 1000000;
}

} // namespace

TLScreenCalibrateDlg::TLScreenCalibrateDlg(QWidget* parent) : QDialog(parent, kFullScreenFlags) {
    setObjectName(QStringLiteral("TLScreenCalibrateDlg"));
    setStyleSheet(QStringLiteral("TLScreenCalibrateDlg{background-color:rgb(0,0,0)}QLabel{font-size:150px;"
                                 "font-weight:bold;color:rgb(50,50,50);}"));
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(tr("Calibrate"));
    setMouseTracking(true);
    // Real cursor and clock by default; the setters swap these out in tests.
    m_cursor = [] { return QCursor::pos(); };
    m_clock = monotonicMs;
}

void TLScreenCalibrateDlg::startCalibration(const QRect& geometry, int, int, int rotationIndex) {
    // The tablet's size is not needed: the factors are ratios of dialog pixels in every rotation.
    m_rotation = rotationIndex & 3;
    m_index = 0;
    // A touch still held from an earlier run must not count as the first point here.
    m_gate.resetState();
    setGeometry(geometry);
    show();
    raise();
    activateWindow();
    // An override-redirect window gets no keys from a window manager: take them for Esc.
    grabKeyboard();
    // The grab fails while the window is not viewable yet; take it again once the server has it.
    QTimer::singleShot(100, this, [this] {
        if (isVisible())
            grabKeyboard();
    });
    update();
}

void TLScreenCalibrateDlg::penSample(int pressure) {
    if (!isVisible())
        return;
    // The gate decides from pressure and time whether this sample starts a new touch, so a pen
    // held down yields one point, not many.
    if (!m_gate.sample(pressure, m_clock()))
        return;
    // The cursor position is recorded at the moment the gate accepts the touch.
    if (m_index >= 0 && m_index < 5)
        m_points[size_t(m_index)] = mapFromGlobal(m_cursor());
    ++m_index;
    if (m_index >= 5)
        finish();
    update();
}

void TLScreenCalibrateDlg::finish() {
    TLCalibrationFactors f;
    // size() is the rectangle given to startCalibration, so the factors are in that monitor's
    // dialog pixels.
    const bool ok = tlCalibrationFactors(m_points, size(), m_rotation, f);
    releaseKeyboard();
    hide();
    // Reset so a later start, or a paint while hidden, begins at the first target.
    m_index = 0;
    m_gate.resetState();
    if (ok)
        emit CalibrateFinish(f.kx, f.ky, f.kcx, f.kcy);
    else
        emit CalibrateCancelled();
}

void TLScreenCalibrateDlg::cancel() {
    // Nothing to cancel once hidden, so CalibrateCancelled is not emitted again after finish or a
    // second Esc.
    if (!isVisible())
        return;
    releaseKeyboard();
    hide();
    m_index = 0;
    m_gate.resetState();
    emit CalibrateCancelled();
}

void TLScreenCalibrateDlg::reject() {
    // Routes every QDialog rejection through cancel, so it always releases the keyboard and emits
    // the signal.
    cancel();
}

void TLScreenCalibrateDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TLScreenCalibrateDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Outside 0..4 there is no target, so only the black background is drawn.
    if (m_index < 0 || m_index > 4)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 4));
    const QPoint t = tlCalibrationTargets(size())[size_t(m_index)];
    // A white cross 20 px wide and high, with a 4 px pen, centred on the target.
    p.drawLine(t.x() - 10, t.y(), t.x() + 10, t.y());
    p.drawLine(t.x(), t.y() - 10, t.x(), t.y() + 10);
}

TLScreenDetectDlg::TLScreenDetectDlg(QWidget* parent) : QDialog(parent, kFullScreenFlags) {
    setObjectName(QStringLiteral("TLScreenDetectDlg"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(320, 240);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    // 10 px larger than the dialog on every side, so the frame's own border falls outside the
    // visible area.
    m_frame->setGeometry(-10, -10, 340, 260);
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_frame->setFrameShadow(QFrame::Plain);
    m_frame->setStyleSheet(QStringLiteral("QFrame{border-radius: 5px;background-color:rgba(185,196,210,150)}"
                                          "QLabel{font-size:150px;font-weight:bold;color:rgb(50,50,50);}"));
    m_label = new QLabel(m_frame);
    m_label->setObjectName(QStringLiteral("labelNum"));
    m_label->setGeometry(20, 20, 300, 220);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setText(QStringLiteral("1"));
    m_timer.setSingleShot(true);
    // Single shot: the box closes itself two seconds after the last showNumber.
    connect(&m_timer, &QTimer::timeout, this, &QDialog::close);
}

void TLScreenDetectDlg::showNumber(int number, const QRect& screen) {
    m_label->setText(QStringLiteral("%1").arg(number));
    move(tlDetectWindowPosition(screen, size()));
    show();
    // Calling this again within the two seconds restarts the full 2 s for the new number.
    m_timer.start(2000);
}
