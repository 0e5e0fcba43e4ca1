#pragma once

#include <QLocale>

// The user-interface language (a TLLanguageType code) that matches a system locale: Chinese gives
// Simplified Chinese in China and Traditional Chinese elsewhere; German, Italian, Japanese, Korean and
// French give their own; every other language gives English.
qint32 tlLanguageForLocale(const QLocale& locale);

// tlLanguageForLocale of the system locale.
qint32 tlSystemDefaultLanguage();
