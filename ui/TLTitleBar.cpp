/*
 * Builds a title bar widget that holds four buttons drawn by the style sheet and a centred title,
 * and moves a target window when the bar is dragged. The constructor creates the children, then
 * calls retranslate and layoutButtons. layoutButtons runs again on every resize and every mask
 * change, and places the shown buttons from the right in the order close, max, min, set. Clicks on
 * close, min and set go through emitClicked. A left press first offers the drag to the window
 * system; when that is refused, m_pressed and m_last drive a manual move in mouseMoveEvent until
 * the button is released.
 */
#include "ui/TLTitleBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QWindow>

TLTitleBar::TLTitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TLTitleBar"));
    setAttribute(Qt::WA_StyledBackground);
    // The bar starts at the parent's width (800 when there is no parent) and 28 pixels high.
    // resizeEvent lays it out again whenever that size changes.
    resize(parent ? parent->width() : 800, 28);
    move(0, 0);
    auto makeButton = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::ArrowCursor);
        return b;
    };
    m_close = makeButton("close");
    m_set = makeButton("set");
    m_min = makeButton("min");
    m_max = makeButton("max");
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    // The label covers the middle of the bar, and letting mouse events pass through it means a
    // press on the title still reaches mousePressEvent and can start a drag.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(m_close, &QPushButton::clicked, this, &TLTitleBar::on_close_clicked);
    connect(m_min, &QPushButton::clicked, this, &TLTitleBar::on_min_clicked);
    connect(m_set, &QPushButton::clicked, this, &TLTitleBar::on_set_clicked);
    retranslate();
    layoutButtons();
}

void TLTitleBar::retranslate() {
    // The pictures come from the style sheet; the texts name the buttons for tool tips and screen
    // readers.
    const std::pair<QPushButton*, QString> texts[] = {
        {m_close, tr("close")}, {m_set, tr("set")}, {m_min, tr("min")}, {m_max, tr("max")}};
    for (const auto& [b, text] : texts) {
        b->setToolTip(text);
        b->setAccessibleName(text);
    }
}

void TLTitleBar::setButtonMask(int mask) {
    m_mask = mask;
    layoutButtons();
}

void TLTitleBar::setTitle(const QString& title) {
    m_text->setText(title);
}
QString TLTitleBar::title() const {
    return m_text->text();
}

QWidget* TLTitleBar::dragTarget() const {
    return m_target ? m_target.data() : window();
}

QPushButton* TLTitleBar::button(BarBtnFlag flag) const {
    switch (flag) {
    case BarBtnClose:
        return m_close;
    case BarBtnMax:
        return m_max;
    case BarBtnMin:
        return m_min;
    case BarBtnSet:
        return m_set;
    default:
        return nullptr;
    }
}

void TLTitleBar::layoutButtons() {
    const int h = height();
    // Each button is a third wider than the bar is high: at the 28-pixel height, int(28 * 1.33)
    // gives 37 pixels.
    const int w = static_cast<int>(h * 1.33);
    int visible = 0;
    int right = width();
    const std::pair<QPushButton*, int> order[] = {
        {m_close, BarBtnClose}, {m_max, BarBtnMax}, {m_min, BarBtnMin}, {m_set, BarBtnSet}};
    for (const auto& [b, bit] : order) {
        if (m_mask & bit) {
            right -= w;
            b->setGeometry(right, 0, w, h);
            b->show();
            ++visible;
        } else {
            b->hide();
        }
    }
    // The title is centred over the whole bar: it starts as far from the left as the buttons take.
    const int left = w * visible;
    // Example: a bar 800 wide with three buttons of 37 gives left 111 and a label 578 wide,
    // running from 111 to 689, with 111 free on each side. qMax keeps the width at 0 when the bar
    // is narrower than twice the buttons.
    m_text->setGeometry(left, 0, qMax(0, width() - 2 * left), h);
}

void TLTitleBar::emitClicked(BarBtnFlag flag, QPushButton* button) {
    // The point sent is the top-left corner of the button in screen coordinates.
    emit titleBarClicked(flag, button->mapToGlobal(QPoint(0, 0)));
}

void TLTitleBar::on_set_clicked() {
    emitClicked(BarBtnSet, m_set);
}
void TLTitleBar::on_min_clicked() {
    emitClicked(BarBtnMin, m_min);
}
void TLTitleBar::on_close_clicked() {
    emitClicked(BarBtnClose, m_close);
}

void TLTitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    QWidget* target = dragTarget();
    // The window manager's own move keeps snapping and works where a client cannot place itself.
    if (m_systemMove && target && target->windowHandle() && target->windowHandle()->startSystemMove())
        return;
    m_pressed = true;
    m_last = event->globalPos();
}

void TLTitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed)
        return;
    if (QWidget* target = dragTarget())
        target->move(target->pos() + event->globalPos() - m_last);
    m_last = event->globalPos();
}

void TLTitleBar::mouseReleaseEvent(QMouseEvent*) {
    m_pressed = false;
}

void TLTitleBar::resizeEvent(QResizeEvent*) {
    layoutButtons();
}

void TLTitleBar::paintEvent(QPaintEvent*) {
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    // A QWidget subclass with Q_OBJECT does not draw its style-sheet background on its own;
    // drawing PE_Widget here makes the background from the bar's style sheet appear.
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}
