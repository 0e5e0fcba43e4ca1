/*
 * Implements the settings prompt interface with the toolkit's modal file dialogs and message
 * boxes. tlDialogSettingsPrompt is the only way to obtain one, as a shared pointer. confirm builds
 * its own box so that it can carry the logo, custom button texts and the application stylesheet.
 */
#include "app/TLSettingsPrompt.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

class DialogPrompt : public ITLSettingsPrompt {
public:
    QString saveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                         const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, title, proposedName, filter);
    }
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }
    void information(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::information(parent, title, text);
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::warning(parent, title, text);
    }
    bool confirm(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                 const QString& no) override {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setText(text);
        box.setIconPixmap(QPixmap(QStringLiteral(":/res/image/comm/logo.png")));
        QPushButton* yesButton = box.addButton(yes, QMessageBox::YesRole);
        QPushButton* noButton = box.addButton(no, QMessageBox::NoRole);
        // "No" is the default button, so pressing Enter without choosing answers no.
        box.setDefaultButton(noButton);
        QString qss;
        QFile f(QStringLiteral(":/res/qss/TLTablet.qss"));
        if (f.open(QIODevice::ReadOnly | QIODevice::Text))
            qss = QString::fromUtf8(f.readAll());
        // If the stylesheet resource cannot be opened, only the button size rule is applied.
        box.setStyleSheet(qss + QStringLiteral("QPushButton{min-width:64px;min-height:20px;}"));
        box.exec();
        // True only when the yes button was clicked; any other way of closing the box gives false.
        return box.clickedButton() == yesButton;
    }
};

} // namespace

std::shared_ptr<ITLSettingsPrompt> tlDialogSettingsPrompt() {
    return std::make_shared<DialogPrompt>();
}
