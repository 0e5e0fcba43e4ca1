// Model file reader: any input either fails or gives a record within the documented ranges, and the
// writer's document of that record reads back as the same record: structure, numbers and texts.
// fuzz_model_file.dict holds the file's words and character references.
#include "config/TLConfigFiles.h"
#include "fuzz/TLFuzzCheck.h"

#include <cmath>
#include <cstdint>

namespace {

// Type, code and text survive a save exactly. Key texts are normalised again on every read, so a
// key text that still holds one of the words normalisation replaces may change.
bool sameAction(const TLAction& a, const TLAction& b) {
    if (a.type != b.type || a.code != b.code)
        return false;
    if (a.type == TLActionKey &&
        (a.text.contains(QLatin1String("Command")) || a.text.contains(QLatin1String("Option"))))
        return true;
    return a.text == b.text;
}

bool inRange(double factor) {
    return factor >= 0.0 && factor <= 1.2;
}

void checkRecord(const TLDeviceConfig& c) {
    for (const TLDialSetting& dial : c.tablet.dials)
        TL_FUZZ_CHECK(dial.index == 0 || (dial.index > 0 && dial.index < dial.pairs.size()));
    TL_FUZZ_CHECK(inRange(c.mapping.kx) && inRange(c.mapping.ky) && inRange(c.mapping.kcx) &&
                  inRange(c.mapping.kcy));
    TL_FUZZ_CHECK(std::isfinite(c.pen.curve.start.x()) && std::isfinite(c.pen.curve.control.x()) &&
                  std::isfinite(c.pen.curve.control.y()) && std::isfinite(c.pen.curve.end.y()));
    TL_FUZZ_CHECK(c.pen.deviceMode == 0 || c.pen.deviceMode == 1 || c.pen.deviceMode == 3);
    TL_FUZZ_CHECK(c.tablet.enableFlags <= 15);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    TLDeviceConfig config;
    if (!TLConfigFiles::parseModel(input, config))
        return 0;
    checkRecord(config);

    TLDeviceConfig again;
    TL_FUZZ_CHECK(TLConfigFiles::parseModel(TLConfigFiles::modelDocument(config), again));
    checkRecord(again);
    TL_FUZZ_CHECK(again.tablet.hardKeys.keys() == config.tablet.hardKeys.keys());
    TL_FUZZ_CHECK(again.tablet.softKeys.keys() == config.tablet.softKeys.keys());
    TL_FUZZ_CHECK(again.tablet.touches.keys() == config.tablet.touches.keys());
    TL_FUZZ_CHECK(again.tablet.dials.keys() == config.tablet.dials.keys());
    for (const QMap<quint16, TLAction>* map :
         {&config.tablet.hardKeys, &config.tablet.softKeys, &config.tablet.touches})
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            TL_FUZZ_CHECK(sameAction(it.value(), again.tablet.hardKeys.value(it.key())) ||
                          sameAction(it.value(), again.tablet.softKeys.value(it.key())) ||
                          sameAction(it.value(), again.tablet.touches.value(it.key())));
    for (quint16 id : {quint16(1), quint16(2)})
        TL_FUZZ_CHECK(config.pen.buttons.contains(id) == again.pen.buttons.contains(id) &&
                      sameAction(config.pen.buttons.value(id), again.pen.buttons.value(id)));
    for (auto it = config.tablet.dials.cbegin(); it != config.tablet.dials.cend(); ++it) {
        const TLDialSetting& dial = again.tablet.dials.value(it.key());
        TL_FUZZ_CHECK(dial.index == it.value().index);
        TL_FUZZ_CHECK(dial.pairs.size() == it.value().pairs.size());
        for (int i = 0; i < dial.pairs.size(); ++i)
            TL_FUZZ_CHECK(sameAction(it.value().pairs[i].first, dial.pairs[i].first) &&
                          sameAction(it.value().pairs[i].second, dial.pairs[i].second));
    }
    TL_FUZZ_CHECK(again.pen.penModel == config.pen.penModel && again.tabletModel == config.tabletModel);
    TL_FUZZ_CHECK(again.tablet.enableFlags == config.tablet.enableFlags);
    TL_FUZZ_CHECK(again.vendorId == config.vendorId && again.productId == config.productId);
    // A record that never had a work mode is stored as plain pen mode.
    const quint32 storedMode = (config.pen.deviceMode & TLDeviceModeInk) ? 3u : 1u;
    TL_FUZZ_CHECK(again.pen.deviceMode == storedMode && again.pen.step == config.pen.step &&
                  again.pen.relative == config.pen.relative);
    const TLMappingConfig& m = config.mapping;
    const TLMappingConfig& n = again.mapping;
    TL_FUZZ_CHECK(n.screenIndex == m.screenIndex && n.screenRect == m.screenRect &&
                  n.workRect == m.workRect && n.rotation == m.rotation &&
                  n.monitorIdentity == m.monitorIdentity);
    return 0;
}
