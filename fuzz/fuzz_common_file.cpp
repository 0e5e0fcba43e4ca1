// Common file reader: any input either fails or gives a language within the known codes, and the
// writer's document reads back to the same settings.
#include "config/TLConfigFiles.h"
#include "config/TLSystemLanguage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    TLCommonSettings settings;
    if (!TLConfigFiles::parseCommonSettings(input, settings))
        return 0;
    if (settings.language != TLLanguageNone && (settings.language < 0 || settings.language > 9))
        std::abort();
    TLCommonSettings again;
    again.language = -1;
    // "No language chosen" is stored as such and reads back as the system's language.
    TLCommonSettings expected = settings;
    if (expected.language == TLLanguageNone)
        expected.language = tlSystemDefaultLanguage();
    if (!TLConfigFiles::parseCommonSettings(TLConfigFiles::commonSettingsDocument(settings), again) ||
        !(again == expected))
        std::abort();
    return 0;
}
