#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <atomic>

// The one transient message box of the program: a short text near the bottom of the screen under
// the mouse, gone after 1.5 s. It never takes the focus nor any input, so a key pressed (or
// injected) right after a message still reaches the program the user works in.
//
// create() makes it on the GUI thread at start-up; after that any thread may call request(), which
// only posts the text to the GUI thread.
class TLTipMessageBox : public QWidget {
    Q_OBJECT

public:
    // The widest box; longer texts are cut with an ellipsis.
    static constexpr int MaxWidth = 640;
    // The box hides after this many ticks of TickMs while shown.
    static constexpr int TickMs = 500;
    static constexpr int HideAfterTicks = 3;

    // Creates the instance (GUI thread, once); later calls return the same one.
    static TLTipMessageBox* create();
    // The instance, or nullptr before create() and after it was destroyed.
    static TLTipMessageBox* instance();
    // Shows text when messages are enabled or force is set. Safe from any thread; does nothing
    // before create().
    static void request(const QString& text, bool force = false);
    // The program-wide switch (the common settings' hot-key message option).
    static void setEnabled(bool enabled);
    static bool isEnabled();

    ~TLTipMessageBox() override;
    QLabel* label() const { return m_text; }
    bool timerActive() const { return m_timer.isActive(); }

signals:
    void showMessage(QString text);

public slots:
    void display(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TLTipMessageBox();
    void tick();

    QLabel* m_text;
    QTimer m_timer;
    int m_ticks = 99;
    static std::atomic<bool> s_enabled;
};
