#include "ui/TLFramedDialog.h"
#include "ui/TLTitleBar.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>

TLFramedDialog::TLFramedDialog(QWidget* parent, int frameWidth, int frameHeight) : QDialog(parent) {
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::Dialog);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(frameWidth + 20, frameHeight + 20);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frameWindow"));
    m_frame->setGeometry(10, 10, frameWidth, frameHeight);
    m_frame->setStyleSheet(QStringLiteral("#frameWindow{background-color:white;}"));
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
