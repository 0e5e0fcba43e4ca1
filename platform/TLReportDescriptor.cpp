/*
 * Walks a HID report descriptor item by item, tracking global items with a push/pop stack, the
 * first pending usage and the collection depth. The first top-level collection supplies the usage
 * page and usage. Report bits are summed per report id and direction, and the largest sum per
 * direction becomes a byte length that includes one byte for the report id. Any malformed
 * structure ends the walk with false.
 */
#include "platform/TLReportDescriptor.h"

#include <vector>

namespace {

struct GlobalState {
    uint32_t usagePage = 0;
    uint32_t reportSize = 0;
    uint32_t reportCount = 0;
    uint32_t reportId = 0;
};

constexpr size_t kMaxPushDepth = 32;
// Keeps the final length, (bits + 7) / 8 + 1, at most 65534 so that it fits the uint16_t length
// fields.
constexpr uint64_t kMaxReportBits = 65533ull * 8; // + id byte stays within u16
enum Direction { Input = 0, Output = 1, Feature = 2 };

} // namespace

bool tlParseReportDescriptor(const uint8_t* data, size_t size, TLReportDescriptorInfo& out) {
    out = TLReportDescriptorInfo();
    if (data == nullptr || size == 0)
        return false;

    GlobalState g;
    std::vector<GlobalState> stack;
    // Bits per report id (0 = reports without id) and direction.
    std::vector<uint64_t> bits(256 * 3, 0);
    // Marks slots that had a main item at all, so a report of zero bits still gets length 1, its
    // id byte.
    std::vector<bool> present(256 * 3, false);
    int depth = 0;
    bool sawCollection = false;
    bool haveTop = false;
    uint32_t pendingUsage = 0;
    bool pendingUsageExtended = false;
    bool havePendingUsage = false;

    size_t pos = 0;
    while (pos < size) {
        const uint8_t prefix = data[pos++];
        // A long item has a data-size byte and a tag byte; its data is skipped because no long
        // item affects the result.
        if (prefix == 0xFE) { // long item: size, tag, data
            if (size - pos < 2)
                return false;
            const size_t len = data[pos];
            pos += 2;
            if (size - pos < len)
                return false;
            pos += len;
            continue;
        }
        // Short item prefix: bits 0-1 give the size (code 3 means 4 bytes), bits 2-3 the type,
        // bits 4-7 the tag. For example 0x95 0x08 is a 1-byte global item with tag 9, report count
        // 8.
        const size_t code = prefix & 0x03;
        const size_t len = code == 3 ? 4 : code;
        const int type = (prefix >> 2) & 0x03;
        const int tag = prefix >> 4;
        if (size - pos < len)
            return false;
        uint32_t value = 0;
        for (size_t i = 0; i < len; ++i)
            value |= static_cast<uint32_t>(data[pos + i]) << (8 * i);
        pos += len;

        switch (type) {
        case 0: { // main
            Direction dir;
            if (tag == 0x8)
                dir = Input;
            else if (tag == 0x9)
                dir = Output;
            else if (tag == 0xB)
                dir = Feature;
            else if (tag == 0xA) { // collection
                // Only the first top-level collection sets usagePage and usage; later collections
                // at depth 0 leave them alone.
                if (depth == 0 && !haveTop) {
                    haveTop = true;
                    // A 4-byte usage carries its own page in the high half (0x000D0002 gives page
                    // 0x0D, usage 2); a shorter usage takes the current global usage page.
                    if (havePendingUsage && pendingUsageExtended) {
                        out.usagePage = static_cast<uint16_t>(pendingUsage >> 16);
                        out.usage = static_cast<uint16_t>(pendingUsage & 0xFFFF);
                    } else {
                        out.usagePage = static_cast<uint16_t>(g.usagePage);
                        out.usage = static_cast<uint16_t>(havePendingUsage ? pendingUsage : 0);
                    }
                }
                ++depth;
                sawCollection = true;
                // Every main item clears the pending usage, so a usage declared before one item
                // never applies to a later collection.
                havePendingUsage = false;
                break;
            } else if (tag == 0xC) { // end collection
                if (depth == 0)
                    return false;
                --depth;
                havePendingUsage = false;
                break;
            } else {
                return false;
            }
            if (depth == 0)
                return false;
            const size_t slot = g.reportId * 3 + dir;
            // Report size times report count; size 8 with count 6 adds 48 bits to this id and
            // direction.
            bits[slot] += static_cast<uint64_t>(g.reportSize) * g.reportCount;
            present[slot] = true;
            if (bits[slot] > kMaxReportBits)
                return false;
            havePendingUsage = false;
            break;
        }
        case 1: // global
            switch (tag) {
            case 0x0:
                g.usagePage = value;
                break;
            case 0x7:
                g.reportSize = value;
                break;
            case 0x8:
                // Id 0 is refused and the id must fit the 256 rows of the bits table.
                if (value == 0 || value > 255)
                    return false;
                g.reportId = value;
                out.usesReportIds = true;
                break;
            case 0x9:
                g.reportCount = value;
                break;
            case 0xA:
                if (stack.size() >= kMaxPushDepth)
                    return false;
                stack.push_back(g);
                break;
            case 0xB:
                if (stack.empty())
                    return false;
                g = stack.back();
                stack.pop_back();
                break;
            default: // logical/physical extents, unit, exponent
                break;
            }
            break;
        case 2: // local
            // Only the first Usage since the last main item is kept; later usages and all other
            // local items are ignored.
            if (tag == 0x0 && !havePendingUsage) {
                pendingUsage = value;
                pendingUsageExtended = len == 4;
                havePendingUsage = true;
            }
            break;
        default: // reserved item type
            return false;
        }
    }
    if (depth != 0 || !sawCollection)
        return false;

    uint16_t* lengths[3] = {&out.inputReportLength, &out.outputReportLength, &out.featureReportLength};
    for (size_t id = 0; id < 256; ++id) {
        for (int dir = 0; dir < 3; ++dir) {
            const size_t slot = id * 3 + static_cast<size_t>(dir);
            if (!present[slot])
                continue;
            // Bits rounded up to bytes plus the id byte: 64 input bits for id 1 give (64 + 7) / 8
            // + 1 = 9. The largest value over all ids wins for each direction.
            const uint64_t bytes = (bits[slot] + 7) / 8 + 1;
            if (bytes > *lengths[dir])
                *lengths[dir] = static_cast<uint16_t>(bytes);
        }
    }
    return true;
}
