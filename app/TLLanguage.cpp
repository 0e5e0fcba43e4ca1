/*
 * Loads one translation file per language code from a resource prefix and keeps exactly one of its
 * own translators installed in the application. setLanguage checks that the exact file exists,
 * installs the new translator, and only then removes the old one and emits languageChanged.
 * applyStartupLanguage layers the stored choice over the system language. A process-wide pointer
 * refers to the first instance constructed.
 */
#include "app/TLLanguage.h"

#include "config/TLDeviceConfig.h"
#include "config/TLSystemLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

namespace {
TLLanguage* g_instance = nullptr;
}

TLLanguage::TLLanguage(QObject* parent) : QObject(parent), m_prefix(QStringLiteral(":/res/lang/")) {
    // Only the first instance registers itself; later instances work, but instance() keeps
    // returning the first.
    if (!g_instance)
        g_instance = this;
}

TLLanguage::~TLLanguage() {
    // A later instance being destroyed must not clear the pointer held by the first.
    if (g_instance == this)
        g_instance = nullptr;
}

TLLanguage* TLLanguage::instance() {
    return g_instance;
}

QString TLLanguage::fileNameOf(qint32 type) {
    switch (type) {
    case TLLanguageSimplifiedChinese:
        return QStringLiteral("zh_CN.qm");
    case TLLanguageTraditionalChinese:
        return QStringLiteral("zh_TW.qm");
    case TLLanguageFrench:
        return QStringLiteral("fr.qm");
    case TLLanguageGerman:
        return QStringLiteral("de.qm");
    case TLLanguageItalian:
        return QStringLiteral("it.qm");
    case TLLanguageJapanese:
        return QStringLiteral("ja.qm");
    case TLLanguageKorean:
        return QStringLiteral("ko.qm");
    case TLLanguageRussian:
        return QStringLiteral("ru.qm");
    case TLLanguageSpanish:
        return QStringLiteral("es.qm");
    default:
        return QStringLiteral("en.qm");
    }
}

void TLLanguage::setResourcePrefix(const QString& prefix) {
    m_prefix = prefix;
    // Ensures exactly one trailing slash is added: "tests/lang" becomes "tests/lang/". An empty
    // prefix stays empty.
    if (!m_prefix.isEmpty() && !m_prefix.endsWith(QLatin1Char('/')))
        m_prefix += QLatin1Char('/');
}

bool TLLanguage::setLanguage(qint32 type) {
    // Check the exact file first: QTranslator::load would otherwise fall back to other names
    // (a missing "zh_TW.qm" could load "zh.qm").
    const QString path = m_prefix + fileNameOf(type);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return false;

    // Parented to the application, which owns it. m_translator is a QPointer and clears itself if
    // the application deletes the translator first.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    // The new translator goes in before the old one comes out, so a failed install leaves the
    // previous translation in place.
    if (!QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = translator;
    m_current = type;
    emit languageChanged(type);
    return true;
}

qint32 TLLanguage::systemDefaultLanguage() {
    return tlSystemDefaultLanguage();
}

bool TLLanguage::applyStartupLanguage(qint32 storedLanguage) {
    const qint32 systemLanguage = systemDefaultLanguage();
    // The system language goes in first, so some translation is installed even when the stored one
    // fails. For example, stored French on a German system installs German, then French, and
    // returns the French result. Stored TLLanguageNone (255) installs only the system language.
    const bool systemOk = setLanguage(systemLanguage);
    const qint32 wanted = storedLanguage == TLLanguageNone ? systemLanguage : storedLanguage;
    if (wanted == systemLanguage)
        return systemOk;
    return setLanguage(wanted);
}
