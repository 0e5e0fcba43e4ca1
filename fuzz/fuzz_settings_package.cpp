// Settings package decoder: any input is refused whole or gives entries that are plain, bounded and
// account for every byte; those entries encode again, and decode(encode(x)) == x.
#include "TLFuzzCheck.h"
#include "config/TLSettingsPackage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace TLSettingsPackage;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const Decoded decoded = decode(input);
    if (!decoded.ok()) {
        TL_FUZZ_CHECK(decoded.entries.isEmpty());
        return 0;
    }
    const qint64 n = decoded.entries.size();
    TL_FUZZ_CHECK(n >= 1 && n <= MaxEntries);
    qint64 total = HeaderSize + EntrySize * n;
    for (const TLPackageEntry& e : decoded.entries) {
        TL_FUZZ_CHECK(nameError(e.type, e.name.toUtf8()).isEmpty());
        TL_FUZZ_CHECK(!e.data.isEmpty() && e.data.size() <= MaxEntrySize);
        total += e.data.size();
    }
    TL_FUZZ_CHECK(total == qint64(size));

    QByteArray again;
    TL_FUZZ_CHECK(encode(decoded.entries, again));
    TL_FUZZ_CHECK(again.size() == input.size());
    const Decoded back = decode(again);
    TL_FUZZ_CHECK(back.ok() && back.entries == decoded.entries);
    return 0;
}
