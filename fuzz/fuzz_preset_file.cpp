// Preset file reader: any input either fails or gives a preset whose kind is in range, and the
// writer's document of that preset reads back with the same name, path, kind and controls.
#include "config/TLConfigFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define check(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "failed: %s (line %d)\n", #condition, __LINE__);                            \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    TLAppPreset preset;
    if (!TLConfigFiles::parsePreset(input, preset))
        return 0;
    check(preset.kind == 0xFFFF || (preset.kind >= 1 && preset.kind <= 65534));
    for (const TLDialSetting& dial : preset.config.tablet.dials)
        check(dial.index == 0 || (dial.index > 0 && dial.index < dial.pairs.size()));

    TLAppPreset again;
    check(TLConfigFiles::parsePreset(TLConfigFiles::presetDocument(preset), again));
    check(again.kind == preset.kind);
    check(again.name == preset.name);
    check(again.path == preset.path);
    QList<quint16> buttons;
    for (quint16 id : preset.config.pen.buttons.keys())
        if (id == 1 || id == 2)
            buttons << id;
    check(again.config.pen.buttons.keys() == buttons);
    check(again.config.tablet.hardKeys.keys() == preset.config.tablet.hardKeys.keys());
    check(again.config.tablet.softKeys.keys() == preset.config.tablet.softKeys.keys());
    return 0;
}
