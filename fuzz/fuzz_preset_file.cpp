// Preset file reader: any input either fails or gives a preset whose kind is in range, and the
// writer's document of that preset reads back with the same name, path, kind and controls.
// fuzz_preset_file.dict holds the file's words and character references.
#include "config/TLConfigFiles.h"
#include "fuzz/TLFuzzCheck.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    TLAppPreset preset;
    if (!TLConfigFiles::parsePreset(input, preset))
        return 0;
    TL_FUZZ_CHECK(preset.kind == 0xFFFF || (preset.kind >= 1 && preset.kind <= 65534));
    for (const TLDialSetting& dial : preset.config.tablet.dials)
        TL_FUZZ_CHECK(dial.index == 0 || (dial.index > 0 && dial.index < dial.pairs.size()));

    TLAppPreset again;
    TL_FUZZ_CHECK(TLConfigFiles::parsePreset(TLConfigFiles::presetDocument(preset), again));
    TL_FUZZ_CHECK(again.kind == preset.kind);
    TL_FUZZ_CHECK(again.name == preset.name);
    TL_FUZZ_CHECK(again.path == preset.path);
    QList<quint16> buttons;
    for (quint16 id : preset.config.pen.buttons.keys())
        if (id == 1 || id == 2)
            buttons << id;
    TL_FUZZ_CHECK(again.config.pen.buttons.keys() == buttons);
    TL_FUZZ_CHECK(again.config.tablet.hardKeys.keys() == preset.config.tablet.hardKeys.keys());
    TL_FUZZ_CHECK(again.config.tablet.softKeys.keys() == preset.config.tablet.softKeys.keys());
    // Texts of actions other than key combinations (which are normalised again on reading) come
    // back unchanged.
    for (const QMap<quint16, TLAction>* map :
         {&preset.config.tablet.hardKeys, &preset.config.tablet.softKeys}) {
        const QMap<quint16, TLAction>& back = map == &preset.config.tablet.hardKeys
                                                  ? again.config.tablet.hardKeys
                                                  : again.config.tablet.softKeys;
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            TL_FUZZ_CHECK(back.value(it.key()).type == it.value().type);
            if (it.value().type != TLActionKey)
                TL_FUZZ_CHECK(back.value(it.key()).text == it.value().text);
        }
    }
    for (quint16 id : buttons)
        if (preset.config.pen.buttons.value(id).type != TLActionKey)
            TL_FUZZ_CHECK(again.config.pen.buttons.value(id).text ==
                          preset.config.pen.buttons.value(id).text);
    return 0;
}
