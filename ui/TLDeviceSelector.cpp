#include "ui/TLDeviceSelector.h"
#include "ui/TLMainLogo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

// Each TLDeviceItem shows a model name and draws its picture. setDevices builds one item per
// device, sizes the dialog to the rows and shrinks it to the screen if needed. popup places the
// list on screen and shows it. A row click hides the dialog and emits the row index, and a window
// deactivation hides it too. resizeEvent keeps a mask that matches the rounded shape paintEvent
// fills.
TLDeviceItem::TLDeviceItem(const QString& model, const QImage& picture, QWidget* parent)
    : QWidget(parent), m_picture(picture) {
    setFixedSize(356, 128);
    m_name = new QLabel(TLMainLogo::displayName(model), this);
    m_name->setObjectName(QStringLiteral("modelName"));
    // The name takes the left 30 % less a 12-pixel margin: 0.3 × 356 = 106, so the label is 94
    // wide.
    m_name->setGeometry(12, 0, static_cast<int>(0.3 * width()) - 12, height());
    m_name->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_name->setWordWrap(true);
}

QString TLDeviceItem::modelText() const {
    return m_name->text();
}

void TLDeviceItem::paintEvent(QPaintEvent*) {
    // Without a picture the row shows only the name.
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(0.3 * width(), 0, 0.7 * width(), height());
    // The picture is fitted into the right 70 % (249 × 128) with its aspect ratio kept, then
    // centred there.
    QSizeF size = QSizeF(m_picture.size()).scaled(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(area.center());
    p.drawImage(target, m_picture);
}

TLDeviceSelector::TLDeviceSelector(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TLDeviceSelector"));
    resize(360, 370);
    setFocusPolicy(Qt::ClickFocus);
    // A frameless, stay-on-top tool window behaves like a popup; the translucent background lets
    // the rounded corners painted in paintEvent show through.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::BypassWindowManagerHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("devList"));
    m_list->setGeometry(2, 8, 356, 260);
    // Scroll bars stay hidden unless fitToScreen has to cut rows off.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setAutoScroll(false);
    m_list->setDropIndicatorShown(false);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setStyleSheet(QStringLiteral("QListWidget{background:transparent;}"));
    connect(m_list, &QListWidget::itemClicked, this, &TLDeviceSelector::slot_devList_itemClicked);
}

void TLDeviceSelector::setDevices(const QList<Device>& devices) {
    m_list->clear();
    for (const Device& d : devices) {
        auto* item = new QListWidgetItem(m_list);
        // Every row is exactly RowHeight tall, and the height arithmetic below depends on that.
        item->setSizeHint(QSize(356, RowHeight));
        m_list->setItemWidget(item, new TLDeviceItem(d.model, d.picture));
    }
    // The first row starts current, so currentRow is valid before any click.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    const int rows = m_list->count();
    // Rows plus a 16-pixel margin: three devices give 3 × 128 + 16 = 400; no devices leave a
    // 16-pixel strip with an empty list.
    resize(width(), rows * RowHeight + 16);
    m_list->resize(width() - 4, rows * RowHeight);
    // A long list never reaches past the screen: the rows scroll instead.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        fitToScreen(screen->availableGeometry());
}

void TLDeviceSelector::resizeEvent(QResizeEvent* event) {
    // The rounded shape as a mask too: without a compositor the transparent corners would be black.
    QPainterPath shape;
    // The same inset rounded rectangle that paintEvent fills.
    shape.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
    QDialog::resizeEvent(event);
}

void TLDeviceSelector::fitToScreen(const QRect& available) {
    // Only ever shrinks: an available height of 500 fits (500 - 16) / 128 = 3 rows, giving 400; at
    // least one row stays even on a tiny screen.
    if (height() <= available.height())
        return;
    const int rowsThatFit = qMax(1, (available.height() - 16) / RowHeight);
    resize(width(), rowsThatFit * RowHeight + 16);
    m_list->resize(width() - 4, rowsThatFit * RowHeight);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TLDeviceSelector::popup(const QPoint& globalPos) {
    // The screen under the point, or else the primary screen.
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint pos = globalPos;
    if (screen) {
        const QRect area = screen->availableGeometry();
        fitToScreen(area);
        // Clamped so the whole dialog lies within the available area: its right edge, x + width -
        // 1, stays at or left of area.right().
        pos.setX(qBound(area.left(), pos.x(), area.right() - width() + 1));
        pos.setY(qBound(area.top(), pos.y(), area.bottom() - height() + 1));
    }
    move(pos);
    show();
    activateWindow();
    setFocus();
}

void TLDeviceSelector::slot_devList_itemClicked(QListWidgetItem*) {
    // The row is read before hiding, and hiding comes before the signal, so handlers find the list
    // already closed.
    const int row = m_list->currentRow();
    hide();
    emit itemClick(row);
}

bool TLDeviceSelector::event(QEvent* event) {
    // Losing the focus (a click elsewhere) closes the list, like a menu.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        hide();
    return QDialog::event(event);
}

void TLDeviceSelector::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A semi-transparent grey-blue fill with alpha 200 of 255.
    p.setBrush(QColor(185, 196, 210, 200));
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
}
