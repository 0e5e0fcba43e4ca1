/*
 * Shows a frameless, always-on-top list of a record's assignments on four tool-box pages (hard
 * keys, soft keys, dials, touches) without taking the focus. showPreview rebuilds the pages,
 * selects one, shows the window and grabs the keyboard and mouse. Releasing Tab, or any key while
 * Ctrl is held, starts a short timer that hides the window unless a Tab press stops the timer
 * first. A mouse press also hides it, and hideEvent stops the timer and gives the grabs back.
 */
#include "ui/TLHotkeyPreview.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolBox>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// X11 repeats a held key as release and press pairs; the toolkit does not flag every such release as
// a repetition, so a release hides the window only when no press follows within this time.
constexpr int kRepeatGraceMs = 60;

const char* const kStyle =
    "TLHotkeyPreview{background:transparent;}"
    "QToolBox{background-color:rgba(32,36,44,232);border:1px solid rgb(72,130,200);"
    "border-radius:6px;padding:6px;}"
    "QToolBox::tab{color:rgb(235,235,235);background:rgba(72,130,200,90);"
    "border-radius:3px;font-weight:bold;}"
    "QToolBox QScrollArea, QToolBox QScrollArea>QWidget>QWidget{background:transparent;}"
    "QLabel{color:rgb(225,225,225);font-family:monospace;}";

QLabel* line(const QString& text) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

TLHotkeyPreview::TLHotkeyPreview(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("hotkeyPreview"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(620, 350);
    setStyleSheet(QLatin1String(kStyle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box = new QToolBox(this);
    m_box->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_box);
    connect(m_box, &QToolBox::currentChanged, this, &TLHotkeyPreview::updateIcons);
    // Single-shot: each release starts one countdown, and a later start restarts it.
    m_hideSoon.setSingleShot(true);
    m_hideSoon.setInterval(kRepeatGraceMs);
    connect(&m_hideSoon, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void TLHotkeyPreview::rebuild(const TLDeviceConfig& config) {
    ++m_builds;
    // Blocks currentChanged while pages are removed and added, so updateIcons does not run on a
    // half-built box.
    const QSignalBlocker block(m_box);
    // removeItem leaves the page widget alive, so each one is deleted here.
    while (m_box->count() > 0) {
        QWidget* w = m_box->widget(0);
        m_box->removeItem(0);
        delete w;
    }
    auto addPage = [this](const QString& title, int entries, const QList<QLabel*>& labels) {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        v->setContentsMargins(4, 2, 4, 2);
        v->setSpacing(2);
        for (QLabel* l : labels)
            v->addWidget(l);
        v->addStretch();
        // The title carries the entry count, e.g. "Hard Key(3)".
        m_box->addItem(page, title + QStringLiteral("(%1)").arg(entries));
    };
    auto keyLines = [](const QMap<quint16, TLAction>& map) {
        QList<QLabel*> out;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out.append(line(QStringLiteral("  [K%1] %2").arg(it.key()).arg(it.value().displayText())));
        return out;
    };
    const TLTabletConfig& t = config.tablet;
    addPage(tr("Hard Key"), t.hardKeys.size(), keyLines(t.hardKeys));
    addPage(tr("Soft Key"), t.softKeys.size(), keyLines(t.softKeys));
    QList<QLabel*> dials;
    int number = 0;
    for (auto it = t.dials.cbegin(); it != t.dials.cend(); ++it) {
        // Dials are numbered from 1 in map order, not by their keys; the pair at the dial's index
        // is marked with "*", so index 1 stars the "Action2" line.
        dials.append(line(QStringLiteral("  ") + tr("Dial") + QString::number(++number)));
        for (int i = 0; i < it->pairs.size(); ++i) {
            const TLActionPair& pair = it->pairs.at(i);
            dials.append(line(QLatin1String(i == it->index ? "   *" : "    ") +
                              QStringLiteral("[%1%2] %3  %4")
                                  .arg(tr("Action"))
                                  .arg(i + 1)
                                  .arg(pair.first.displayText(), pair.second.displayText())));
        }
    }
    addPage(tr("Dial"), t.dials.size(), dials);
    QList<QLabel*> touches;
    for (auto it = t.touches.cbegin(); it != t.touches.cend(); ++it)
        touches.append(line(QStringLiteral("  [K%1] %2").arg(it.key()).arg(it.value().displayText())));
    addPage(tr("Touch"), t.touches.size(), touches);
}

void TLHotkeyPreview::updateIcons(int current) {
    for (int i = 0; i < m_box->count(); ++i)
        m_box->setItemIcon(i, QIcon(i == current ? QStringLiteral(":/res/image/comm/arrow_down_16x16.png")
                                                 : QStringLiteral(":/res/image/comm/arrow_right_16x16.png")));
}

void TLHotkeyPreview::showPreview(const TLDeviceConfig& config, int page) {
    rebuild(config);
    // Clamps to the built pages: with four pages, page 7 becomes 3 and -1 becomes 0.
    const int current = qBound(0, page, m_box->count() - 1);
    {
        // Blocked so that updateIcons runs once, from the explicit call below.
        const QSignalBlocker block(m_box);
        m_box->setCurrentIndex(current);
    }
    updateIcons(current);
    show();
    raise();
    // Never activated: the keyboard and the mouse come to this window by grabbing them.
    grabKeyboard();
    grabMouse();
    // True only when a native window exists and it accepted the keyboard grab.
    m_holdsKeyboard = windowHandle() && windowHandle()->setKeyboardGrabEnabled(true);
}

void TLHotkeyPreview::keyPressEvent(QKeyEvent* event) {
    // A Tab press within the grace time means the release was a repeat, so the pending hide is
    // dropped.
    if (event->key() == Qt::Key_Tab)
        m_hideSoon.stop();
    event->accept();
}

void TLHotkeyPreview::keyReleaseEvent(QKeyEvent* event) {
    // Flagged repeats are ignored; other releases of Tab, or of any key with Ctrl held, start or
    // restart the countdown.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Tab || (event->modifiers() & Qt::ControlModifier)))
        m_hideSoon.start();
    event->accept();
}

void TLHotkeyPreview::mousePressEvent(QMouseEvent*) {
    hide();
}

// Runs for every way of hiding (timer, mouse press or caller), so the grabs never outlive the
// window.
void TLHotkeyPreview::hideEvent(QHideEvent* event) {
    m_hideSoon.stop();
    m_holdsKeyboard = false;
    releaseKeyboard();
    releaseMouse();
    QWidget::hideEvent(event);
}
