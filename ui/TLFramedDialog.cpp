/*
 * Builds the shared dialog frame. The window is 20 pixels larger than the requested frame, so the
 * inner frame sits in a 10-pixel margin on every side, where the shadow or a painted edge goes.
 * The process-wide g_translucent flag is read once per dialog at construction to set the
 * translucent attribute, and again at every paint to choose how the margin is filled.
 */
#include "ui/TLFramedDialog.h"
#include "ui/TLTitleBar.h"

#include <QFile>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <atomic>

namespace {
std::atomic<bool> g_translucent{false};
}

void TLFramedDialog::setTranslucentMargins(bool translucent) {
    // Dialogs built before this call keep their translucent attribute; only their painting follows
    // the new value.
    g_translucent = translucent;
}

TLFramedDialog::TLFramedDialog(QWidget* parent, int frameWidth, int frameHeight) : QDialog(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground, g_translucent.load());
    setFixedSize(frameWidth + 20, frameHeight + 20);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frameWindow"));
    m_frame->setGeometry(10, 10, frameWidth, frameHeight);
    // The title bar looks like the main window's: its rules from the window's style sheet.
    QString css =
        QStringLiteral("#frameWindow{background-color:white;}#frameWindow QPushButton{padding:0px 2px;}");
    QFile qss(QStringLiteral(":/res/qss/MainWindow.qss"));
    if (qss.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Each line that begins with "#TLTitleBar" is copied with that selector renamed to this
        // title bar's object name. If the resource cannot be opened, only the base rules apply.
        for (const QString& line : QString::fromUtf8(qss.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("#TLTitleBar")))
                css += QString(line).replace(QLatin1String("#TLTitleBar"), QLatin1String("#titleBar"));
    }
    m_frame->setStyleSheet(css);
    auto* shadow = new QGraphicsDropShadowEffect(m_frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(50, 50, 50, 80));
    shadow->setBlurRadius(10);
    m_frame->setGraphicsEffect(shadow);
    m_title = new TLTitleBar(m_frame);
    m_title->setObjectName(QStringLiteral("titleBar"));
    m_title->setGeometry(0, 0, frameWidth, 28);
    m_title->setButtonMask(BarBtnClose);
    m_title->setDragTarget(this);
    connect(m_title, &TLTitleBar::titleBarClicked, this,
            [this](BarBtnFlag flag, QPoint) { slot_title_buttonClick(flag); });
}

void TLFramedDialog::setTitle(const QString& title) {
    m_title->setTitle(title);
    setWindowTitle(title);
}

void TLFramedDialog::slot_title_buttonClick(BarBtnFlag flag) {
    if (flag == BarBtnClose)
        reject();
}

void TLFramedDialog::showEvent(QShowEvent* event) {
    QWidget* p = parentWidget();
    if (p && p->isVisible())
        move(p->window()->geometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TLFramedDialog::paintEvent(QPaintEvent* event) {
    if (!g_translucent) {
        // No compositor: the margin gets the colour of the main window's frame edge.
        QPainter p(this);
        p.fillRect(rect(), QColor(214, 219, 226));
        return;
    }
    QDialog::paintEvent(event);
}
