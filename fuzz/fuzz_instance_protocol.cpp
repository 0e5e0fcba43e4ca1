// The single-instance protocol reader on arbitrary byte streams, split at a point taken from the
// input: it never crashes, never keeps more than one frame's worth of bytes, never hands out a
// message over the limit, and once closed stays closed.
#include "TLFuzzCheck.h"
#include "app/TLInstanceProtocol.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const size_t split = data[0] % (size);
    const QByteArray all(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    TLInstanceReader reader(QStringLiteral("fuzz"));
    bool closed = false;
    for (const QByteArray& piece : {all.left(static_cast<int>(split)), all.mid(static_cast<int>(split))}) {
        const TLInstanceReader::Output out = reader.feed(piece);
        TL_FUZZ_CHECK(!closed || out.close);
        closed |= out.close;
        for (const QByteArray& m : out.messages)
            TL_FUZZ_CHECK(static_cast<quint64>(m.size()) <= TLInstanceProtocol::MaxMessageLength);
        TL_FUZZ_CHECK(static_cast<quint64>(reader.pending()) <= TLInstanceProtocol::MaxMessageLength + 8);
        TL_FUZZ_CHECK(out.acks >= 0);
    }
    return 0;
}
