/*
 * Maps the language of a QLocale to a TLLanguageType code with one switch; the system variant
 * reads the system locale each time it is called.
 */
#include "config/TLSystemLanguage.h"

#include "config/TLDeviceConfig.h"

qint32 tlLanguageForLocale(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
        // Only the country China picks Simplified Chinese; Chinese with any other country, such as
        // Taiwan or Hong Kong, gives Traditional Chinese.
        return locale.country() == QLocale::China ? TLLanguageSimplifiedChinese
                                                  : TLLanguageTraditionalChinese;
    case QLocale::German:
        return TLLanguageGerman;
    case QLocale::Italian:
        return TLLanguageItalian;
    case QLocale::Japanese:
        return TLLanguageJapanese;
    case QLocale::Korean:
        return TLLanguageKorean;
    case QLocale::French:
        return TLLanguageFrench;
    default:
        return TLLanguageEnglish;
    }
}

qint32 tlSystemDefaultLanguage() {
    return tlLanguageForLocale(QLocale::system());
}
