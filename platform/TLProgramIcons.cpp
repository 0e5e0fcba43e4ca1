/*
 * Chooses one picture from a window icon property. It walks the width, height, pixels entries,
 * keeps the one whose longer side is nearest the requested size, and copies that entry's pixels
 * out.
 */
#include "platform/TLProgramIcons.h"

bool tlPickWindowIcon(const std::vector<unsigned long>& data, uint32_t wanted, TLIconPixels& icon) {
    const uint64_t count = data.size();
    uint64_t best = count;
    uint64_t bestDistance = UINT64_MAX;
    uint64_t i = 0;
    while (i + 2 <= count) {
        const uint64_t w = data[i] & 0xFFFFFFFFu;
        const uint64_t h = data[i + 1] & 0xFFFFFFFFu;
        const uint64_t length = w * h; // both below 2^32: no overflow in 64 bits
        // An entry whose pixels would run past the end of the data ends the scan, since no later
        // entry can be located after it.
        if (length > count - i - 2)
            break;
        if (w >= 1 && w <= 512 && h >= 1 && h <= 512) {
            const uint64_t side = w > h ? w : h;
            const uint64_t distance = side > wanted ? side - wanted : wanted - side;
            // Strict less-than keeps the first of equally near entries: with wanted 48, a 32 and a
            // 64 entry are both 16 away, and the earlier one wins.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        i += 2 + length;
    }
    if (best == count)
        return false;
    icon.width = uint32_t(data[best]);
    icon.height = uint32_t(data[best + 1]);
    icon.argb.assign(size_t(icon.width) * icon.height, 0);
    for (size_t k = 0; k < icon.argb.size(); ++k)
        icon.argb[k] = uint32_t(data[best + 2 + k] & 0xFFFFFFFFu);
    return true;
}
