/*
 * Shows the tablet's picture with its keys, dials and touch areas, an action button placed against
 * the picture, four switches that set the enable bits, and a preview shown while Tab is held.
 * Selecting a component stores it in m_current and writes its action text on the button. Clicking
 * the button opens the dialog for that kind of component through m_dialogs, writes the answer to
 * the app preset or the device config, and notifies the host. loadConfig rebuilds the switches and
 * the picture for the connected or configured model. While the page is shown, an application-wide
 * event filter sends every plain Tab in the window to keyPressEvent and keyReleaseEvent, which
 * show and hide the preview.
 */
#include "ui/TLHotKeyPanel.h"

#include "config/TLConfigHolders.h"
#include "config/TLModelTable.h"
#include "config/TLResourceTables.h"
#include "ui/ITLPageHost.h"
#include "ui/TLActionSelector.h"
#include "ui/TLChildWidget.h"
#include "ui/TLDialActionDlg.h"
#include "ui/TLHotkeyPreview.h"
#include "ui/TLIndicateButton.h"
#include "ui/TLKeyLayoutGeometry.h"
#include "ui/TLKeyLayoutPanel.h"
#include "ui/TLSelectorButton.h"
#include "ui/TLSwitchButton.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Size of the action button, used both for its fixed fallback place and for placing it against the
// picture.
const QSize kButtonSize(321, 40);

// The first piece of an action's text and whether more follow; pieces empty after trimming are left
// out.
QString firstPiece(const TLAction& action, bool* more) {
    // Example: "Ctrl+C; ;Ctrl+V" splits into three pieces and the blank one is dropped, so the
    // result is "Ctrl+C" with *more set. An empty text gives an empty string with *more false.
    QStringList pieces;
    for (const QString& piece : action.displayText().split(QLatin1Char(';'))) {
        if (!piece.trimmed().isEmpty())
            pieces.append(piece);
    }
    *more = pieces.size() > 1;
    return pieces.isEmpty() ? QString() : pieces.first();
}

QString keyLikeText(const QString& prefixArg, const TLAction& action, bool keyForm) {
    bool more = false;
    const QString first = firstPiece(action, &more);
    // Keys show as "[K5] ...", touch events show their event text in plain brackets. An action
    // with no text, or with only blank pieces, shows "None" after the prefix.
    const QString open = keyForm ? QStringLiteral("[K%1] ") : QStringLiteral("[%1] ");
    if (first.isEmpty())
        return open.arg(prefixArg) + TLHotKeyPanel::tr("None");
    // Only the first piece is shown, and ";..." marks that more follow, e.g. "[K5] Ctrl+C;...".
    return open.arg(prefixArg) + first + (more ? QStringLiteral(";...") : QString());
}

} // namespace

TLHotKeyPanel::TLHotKeyPanel(ITLPageHost* host, QWidget* parent) : TLPanel(host, parent) {
    setObjectName(QStringLiteral("TLHotKeyPanel"));
    // Strong focus lets the page itself hold the focus that showEvent gives it, so Tab reaches
    // event().
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("#btnAppPreset{image:url(:/img/res/img/AppPreset_36x36.png);border:none;}"));

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(59, 10, 561, 21);
    m_label->setAlignment(Qt::AlignCenter);

    m_keyLayout = new TLKeyLayoutPanel(this);
    m_keyLayout->setGeometry(40, 30, 620, 350);
    m_btnHotKey = new TLIndicateButton(m_keyLayout);
    m_btnHotKey->setObjectName(QStringLiteral("btnHotKey"));
    // This is the place used while no layout is loaded; placeButton moves the button once a layout
    // exists.
    m_btnHotKey->setGeometry(190, 150, kButtonSize.width(), kButtonSize.height());
    m_btnHotKey->setDirection(true);
    m_btnHotKey->setRadius(5, 5);

    m_preview = new TLHotkeyPreview(this);

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setGeometry(40, 390, 621, 90);
    auto makeLabel = [this](const char* name, const QRect& r) {
        return tlChildWidget<QLabel>(m_groupBox, name, r);
    };
    auto makeSwitch = [this](const char* name, const QRect& r) {
        return tlChildWidget<TLSwitchButton>(m_groupBox, name, r);
    };
    m_labelPKey = makeLabel("labelPKey", QRect(20, 10, 191, 21));
    m_sbtnPKey = makeSwitch("sbtnPKey", QRect(240, 10, 46, 22));
    m_labelVKey = makeLabel("labelVKey", QRect(20, 50, 191, 21));
    m_sbtnVKey = makeSwitch("sbtnVKey", QRect(240, 50, 46, 22));
    m_labelLine = makeLabel("labelLine", QRect(310, 10, 1, 72));
    m_labelLine->setStyleSheet(QStringLiteral("background-color: rgb(209, 209, 209);"));
    m_labelDial = makeLabel("labelDial", QRect(330, 10, 191, 21));
    m_sbtnDial = makeSwitch("sbtnDial", QRect(550, 10, 46, 22));
    m_labelTouch = makeLabel("labelTouch", QRect(330, 50, 191, 21));
    m_sbtnTouch = makeSwitch("sbtnTouch", QRect(550, 50, 46, 22));

    m_widgetAppPreset = new TLSelectorButton(this);
    m_widgetAppPreset->setObjectName(QStringLiteral("widgetAppPreset"));
    m_widgetAppPreset->setGeometry(650, 10, 32, 32);
    connect(m_widgetAppPreset, &TLSelectorButton::selectChanged, this, &TLPanel::appSelectChanged);
    connect(m_widgetAppPreset, &TLSelectorButton::markClicked, this, &TLPanel::appMarkClicked);

    connect(m_keyLayout, &TLKeyLayoutPanel::componentSelected, this,
            &TLHotKeyPanel::slot_keyLayout_componentSelected);
    connect(m_btnHotKey, &TLIndicateButton::click, this, &TLHotKeyPanel::slot_btnHotKey_click);
    connect(m_sbtnPKey, &TLSwitchButton::stateChanged, this, &TLHotKeyPanel::slot_stateChanged_PKey);
    connect(m_sbtnVKey, &TLSwitchButton::stateChanged, this, &TLHotKeyPanel::slot_stateChanged_VKey);
    connect(m_sbtnDial, &TLSwitchButton::stateChanged, this, &TLHotKeyPanel::slot_stateChanged_Dial);
    connect(m_sbtnTouch, &TLSwitchButton::stateChanged, this, &TLHotKeyPanel::slot_stateChanged_Touch);
    // The preview goes when another program takes the focus from the window. Holding the keyboard
    // grab moves the focus to the preview as far as the toolkit can tell; the release comes anyway.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && !m_preview->holdsKeyboard())
            m_preview->hide();
    });
    // The action is both the current value and the result. When the selector returns false, the
    // caller returns at once and ignores whatever the action holds.
    m_dialogs.chooseAction = [](QWidget* parent, const QString& title, TLAction& action) {
        return TLActionSelector::choose(parent, title, action, action);
    };
    m_dialogs.editDial = [](QWidget* parent, int dialId, TLDialSetting& setting) {
        // The dialog is modal and lives on the stack. setting is overwritten only after OK, so a
        // cancel leaves the caller's copy unchanged.
        TLDialActionDlg dlg(parent);
        dlg.setDial(dialId, setting);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        setting = dlg.dialEntry();
        return true;
    };
    retranslateForm();
    placeButton();
}

TLHotKeyPanel::~TLHotKeyPanel() = default;

// Maps one enable-flag bit to its switch. Any other value, including several bits together, gives
// nullptr.
TLSwitchButton* TLHotKeyPanel::switchButton(int bit) const {
    switch (bit) {
    case TLEnableHardKeys:
        return m_sbtnPKey;
    case TLEnableSoftKeys:
        return m_sbtnVKey;
    case TLEnableDials:
        return m_sbtnDial;
    case TLEnableTouch:
        return m_sbtnTouch;
    default:
        return nullptr;
    }
}

QSharedPointer<const TLDesignLayout> TLHotKeyPanel::layoutFor(const QString& model, bool* softKeysForced) {
    *softKeysForced = false;
    // A model with a substitute borrows the substitute's picture and reports it through
    // softKeysForced.
    const QString substitute = TLModelTable::instance().layoutSubstitute(model);
    if (substitute.isEmpty())
        return tabletLayout(model);
    const QSharedPointer<const TLDesignLayout> used = tabletLayout(substitute);
    // A substitute without a layout gives null, and softKeysForced stays false.
    if (!used)
        return used;
    *softKeysForced = true;
    // The model has no soft keys: the substitute's stay on the picture but cannot be chosen.
    auto copy = QSharedPointer<TLDesignLayout>::create(*used);
    for (auto it = copy->components.begin(); it != copy->components.end();) {
        const auto key = TLDesignLayout::toKey(it.value());
        // erase returns the next iterator, so both removed and kept entries advance the loop
        // exactly once.
        it = key && key->isVirtual ? copy->components.erase(it) : std::next(it);
    }
    return copy;
}

QString TLHotKeyPanel::componentText(const TLLayoutComponent& component, const TLTabletConfig& tablet) {
    switch (component.type) {
    case TLLayoutComponent::Key: {
        const auto& key = static_cast<const TLLayoutKey&>(component);
        // Virtual keys read the soft-key map and the others the hard-key map. A key with no entry
        // gets the map's default-constructed action.
        const auto& map = key.isVirtual ? tablet.softKeys : tablet.hardKeys;
        return keyLikeText(QString::number(key.id), map.value(quint16(key.id)), true);
    }
    case TLLayoutComponent::Touch: {
        const auto& touch = static_cast<const TLLayoutTouch&>(component);
        return keyLikeText(touchEventDisplayText(quint16(touch.event)),
                           tablet.touches.value(quint16(touch.event)), false);
    }
    case TLLayoutComponent::Dial: {
        const auto it = tablet.dials.constFind(quint16(component.id));
        // A dial without an entry, or whose active index lies outside its pairs, shows None for
        // both turns. Example: index 1 with two pairs shows the second pair, while index 2 shows
        // None.
        if (it == tablet.dials.cend() || it->index < 0 || it->index >= it->pairs.size())
            return QStringLiteral("[L]%1    [R]%2").arg(tr("None"), tr("None"));
        const TLActionPair& pair = it->pairs.at(it->index);
        return QStringLiteral("[L] %1    [R] %2").arg(pair.first.displayText(), pair.second.displayText());
    }
    default:
        return QString();
    }
}

TLTabletConfig TLHotKeyPanel::effectiveTablet() {
    // Dials and touches always come from the device config; an active app preset replaces only the
    // hard-key and soft-key maps.
    TLTabletConfig tablet = currentDeviceConfig().tablet;
    if (const TLAppPresetPtr preset = currentAppPreset()) {
        tablet.hardKeys = preset->config.tablet.hardKeys;
        tablet.softKeys = preset->config.tablet.softKeys;
    }
    return tablet;
}

void TLHotKeyPanel::loadConfig(const TLDeviceConfig& config) {
    TLTabletContext context;
    // Without a host or a connected tablet, the switches keep whatever enabled state they had, and
    // only their on and off states are reloaded.
    const bool connected = host() && host()->currentTabletContext(context);
    if (connected) {
        // Index i of each array belongs to the same group, so capability i enables switch i and
        // sets the colour of label i.
        const bool groups[4] = {context.hasKeys, context.hasInfo8, context.hasDialKeys, context.hasInfo6};
        QLabel* labels[4] = {m_labelPKey, m_labelVKey, m_labelDial, m_labelTouch};
        TLSwitchButton* switches[4] = {m_sbtnPKey, m_sbtnVKey, m_sbtnDial, m_sbtnTouch};
        for (int i = 0; i < 4; ++i) {
            switches[i]->setEnabled(groups[i]);
            labels[i]->setStyleSheet(groups[i] ? QStringLiteral("QLabel{color:rgb(0,0,0);}")
                                               : QStringLiteral("QLabel{color:rgb(80,80,80);}"));
        }
        // With no group available there is nothing to edit, so the action button is hidden.
        m_btnHotKey->setVisible(groups[0] || groups[1] || groups[2] || groups[3]);
    }
    const quint32 flags = config.tablet.enableFlags;
    m_sbtnPKey->setState(flags & TLEnableHardKeys);
    m_sbtnVKey->setState(flags & TLEnableSoftKeys);
    m_sbtnDial->setState(flags & TLEnableDials);
    m_sbtnTouch->setState(flags & TLEnableTouch);

    const QString model = connected ? context.model : config.tabletModel;
    bool softKeysForced = false;
    const QSharedPointer<const TLDesignLayout> layout = layoutFor(model, &softKeysForced);
    // A substituted layout has had its soft keys removed, so an enabled soft-key bit is switched
    // off. The slot is called directly so that the stored config and the host are updated as well.
    if (softKeysForced && (flags & TLEnableSoftKeys)) {
        m_sbtnVKey->setState(false);
        slot_stateChanged_VKey(false);
    }
    // A model without a layout shows nothing rather than the previous model's controls.
    if (layout)
        m_keyLayout->setLayout(layout);
    else
        m_keyLayout->clearLayout();
    // Outlines follow the current device's common setting, not the config argument.
    m_keyLayout->setShowOutlines(currentDeviceConfig().common.showComponentLayout);
    placeButton();
    // Refreshes m_current and the button text for the new layout's selection.
    slot_keyLayout_componentSelected(m_keyLayout->selectedComponent() != nullptr);
}

void TLHotKeyPanel::placeButton() {
    const QSharedPointer<const TLDesignLayout> layout = m_keyLayout->layout();
    if (!layout) {
        m_btnHotKey->setGeometry(QRect(QPoint(190, 150), kButtonSize));
        return;
    }
    // The place depends on the picture's transform and the panel's size, so this runs again after
    // each layout change.
    m_btnHotKey->setGeometry(TLKeyLayoutGeometry::buttonRect(*layout, m_keyLayout->pictureTransform(),
                                                             m_keyLayout->size(), kButtonSize));
}

void TLHotKeyPanel::retranslate() {
    // Rewrites the button text in the new language, such as "None" for a component with no action.
    slot_keyLayout_componentSelected(true);
    retranslateForm();
    m_widgetAppPreset->retranslate();
}

// Another preset shows other keys: the button and the selector follow.
void TLHotKeyPanel::refreshPresets(int index) {
    m_widgetAppPreset->showEntry(index);
    // With no current component, this clears the button text instead.
    slot_keyLayout_componentSelected(m_current != nullptr);
}

void TLHotKeyPanel::retranslateForm() {
    m_label->setText(tr("Quick preview using the \"Tab\" key"));
    m_labelPKey->setText(tr("Hard Key"));
    m_labelVKey->setText(tr("Soft Key"));
    m_labelDial->setText(tr("Dial"));
    m_labelTouch->setText(tr("Touch"));
}

void TLHotKeyPanel::slot_keyLayout_componentSelected(bool selected) {
    // The text is cleared first, so it is empty whenever the function returns without a component.
    m_btnHotKey->setText(QString());
    // Nothing selected means nothing to edit: the button must not keep editing an earlier choice.
    const TLLayoutComponentPtr first = selected ? m_keyLayout->selectedComponent() : TLLayoutComponentPtr();
    m_current = first;
    if (!first)
        return;
    // Uses the effective tablet, so while a preset is active the key texts are the preset's.
    m_btnHotKey->setText(componentText(*first, effectiveTablet()));
}

void TLHotKeyPanel::slot_btnHotKey_click() {
    const TLLayoutComponentPtr component = m_current;
    // A component the layout no longer holds, as after a reload, is dropped and no dialog opens.
    if (!component || !m_keyLayout->holds(component)) {
        m_current.reset();
        return;
    }
    // A hot-plug may reload the page while a dialog is open: the answer then belongs to nothing.
    auto stillShown = [this, component] { return m_current == component && m_keyLayout->holds(component); };
    // A closed dialog leaves the window without a focus widget; Tab must reach the page again.
    struct RefocusOnReturn {
        QWidget* page;
        // Runs on every return below, including the early ones and a cancelled dialog.
        ~RefocusOnReturn() {
            if (page->isVisible())
                page->setFocus(Qt::OtherFocusReason);
        }
    } refocus{this};
    // The dialog title is the button's current text, e.g. "[K5] Ctrl+C".
    const QString title = m_btnHotKey->text();
    if (component->type == TLLayoutComponent::Key) {
        const auto key = TLDesignLayout::toKey(component);
        const quint16 id = quint16(key->id);
        const TLTabletConfig tablet = effectiveTablet();
        TLAction action = (key->isVirtual ? tablet.softKeys : tablet.hardKeys).value(id);
        // A missing selector counts as a cancel. stillShown is checked after the dialog closes, so
        // an answer for a replaced component is thrown away.
        if (!m_dialogs.chooseAction || !m_dialogs.chooseAction(this, title, action) || !stillShown())
            return;
        auto store = [&](TLTabletConfig& t) { (key->isVirtual ? t.softKeys : t.hardKeys)[id] = action; };
        // Writes to the active app preset when there is one; the device config takes the action
        // only when editCurrentAppPreset returns false.
        if (!editCurrentAppPreset([&](TLAppPreset& p) { store(p.config.tablet); }))
            editCurrentDeviceConfig([&](TLDeviceConfig& c) { store(c.tablet); });
    } else if (component->type == TLLayoutComponent::Dial) {
        const quint16 id = quint16(component->id);
        const TLTabletConfig tablet = currentDeviceConfig().tablet;
        const auto it = tablet.dials.constFind(id);
        // A dial the config has no entry for opens no dialog.
        if (it == tablet.dials.cend())
            return;
        TLDialSetting setting = *it;
        // The dial dialog is parented to the picture widget. Its result replaces the whole
        // setting, pairs beyond the fourth included.
        if (!m_dialogs.editDial || !m_dialogs.editDial(m_keyLayout, id, setting) || !stillShown())
            return;
        editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.tablet.dials[id] = setting; });
    } else if (component->type == TLLayoutComponent::Touch) {
        // Touch actions are stored per event id and always in the device config, never in a
        // preset.
        const quint16 event = quint16(TLDesignLayout::toTouch(component)->event);
        TLAction action = currentDeviceConfig().tablet.touches.value(event);
        // Parented like the key selector, so it cannot open behind the window.
        if (!m_dialogs.chooseAction || !m_dialogs.chooseAction(this, title, action) || !stillShown())
            return;
        editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.tablet.touches[event] = action; });
    } else {
        return;
    }
    // Refreshes the button text from the stored result before the host is told.
    slot_keyLayout_componentSelected(true);
    if (host())
        host()->notifyConfigChanged(false);
}

void TLHotKeyPanel::setEnableBit(quint32 bit, bool on) {
    // Only the given bit changes; every other enable bit keeps its value.
    editCurrentDeviceConfig([&](TLDeviceConfig& c) {
        if (on)
            c.tablet.enableFlags |= bit;
        else
            c.tablet.enableFlags &= ~bit;
    });
    if (host())
        host()->notifyConfigChanged(false);
}

void TLHotKeyPanel::slot_stateChanged_PKey(bool state) {
    setEnableBit(TLEnableHardKeys, state);
}
void TLHotKeyPanel::slot_stateChanged_VKey(bool state) {
    setEnableBit(TLEnableSoftKeys, state);
}
void TLHotKeyPanel::slot_stateChanged_Dial(bool state) {
    setEnableBit(TLEnableDials, state);
}
void TLHotKeyPanel::slot_stateChanged_Touch(bool state) {
    setEnableBit(TLEnableTouch, state);
}

namespace {
bool isPlainTab(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab with Ctrl or Alt held is left to normal handling.
    return key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

// While the page is shown, Tab pressed anywhere in its window belongs to the preview, whichever
// widget of the window has the focus (or none has, after a dialog closed).
bool TLHotKeyPanel::eventFilter(QObject* watched, QEvent* event) {
    // Events for the panel itself are skipped because event() handles them. Tab stays with modal
    // dialogs and with other windows.
    if (isPlainTab(event) && watched->isWidgetType() && isVisible() && !QApplication::activeModalWidget() &&
        static_cast<QWidget*>(watched)->window() == window() && watched != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress)
            keyPressEvent(key);
        else
            keyReleaseEvent(key);
        // Returning true stops the event, so the focused widget never moves the focus.
        return true;
    }
    return TLPanel::eventFilter(watched, event);
}

// Tab belongs to the preview here, not to focus navigation.
bool TLHotKeyPanel::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (event->type() == QEvent::KeyPress)
                keyPressEvent(key);
            else
                keyReleaseEvent(key);
            return true;
        }
    }
    return TLPanel::event(event);
}

// Returning false keeps focus navigation from leaving the page.
bool TLHotKeyPanel::focusNextPrevChild(bool) {
    return false;
}

void TLHotKeyPanel::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat presses and any other key go to the base class, so holding Tab opens the preview
    // only once.
    if (event->isAutoRepeat() || event->key() != Qt::Key_Tab || !isVisible()) {
        TLPanel::keyPressEvent(event);
        return;
    }
    event->accept();
    if (m_preview->isVisible())
        return;
    // The preview opens at the page for the selected component's kind, or the hard-key page when
    // nothing is selected. Example: a selected soft key opens SoftKeyPage.
    int page = TLHotkeyPreview::HardKeyPage;
    if (m_current) {
        if (m_current->type == TLLayoutComponent::Key)
            page = TLDesignLayout::toKey(m_current)->isVirtual ? TLHotkeyPreview::SoftKeyPage
                                                               : TLHotkeyPreview::HardKeyPage;
        else if (m_current->type == TLLayoutComponent::Dial)
            page = TLHotkeyPreview::DialPage;
        else if (m_current->type == TLLayoutComponent::Touch)
            page = TLHotkeyPreview::TouchPage;
    }
    TLDeviceConfig record = currentDeviceConfigCopy();
    // The preview gets the device config with the preset's key maps, so it matches what the button
    // shows.
    record.tablet = effectiveTablet();
    m_preview->move(m_keyLayout->mapToGlobal(QPoint(0, 0)));
    m_preview->showPreview(record, page);
}

void TLHotKeyPanel::keyReleaseEvent(QKeyEvent* event) {
    // Only a real Tab release hides the preview; auto-repeat releases and other keys go to the
    // base class.
    if (!event->isAutoRepeat() && event->key() == Qt::Key_Tab) {
        event->accept();
        m_preview->hide();
        return;
    }
    TLPanel::keyReleaseEvent(event);
}

void TLHotKeyPanel::showEvent(QShowEvent* event) {
    TLPanel::showEvent(event);
    // The page takes the focus so that Tab reaches it before any widget has been clicked.
    setFocus(Qt::OtherFocusReason);
    // The application-wide filter exists only while the page is shown; hideEvent removes it.
    qApp->installEventFilter(this);
}

void TLHotKeyPanel::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    // Hiding the page also hides an open preview, since the Tab release may no longer reach this
    // page.
    m_preview->hide();
    TLPanel::hideEvent(event);
}
