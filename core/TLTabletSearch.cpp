/*
 * Finds and describes the family's tablets. The hardware id list is built once from the vendor hex
 * and the model table's product ids. tlIsTabletPath matches an interface path against that list.
 * tlReadTabletDescription queries an already opened device for its strings. The width read from
 * string 22 decides how the record in string 20 is split. searchTablets enumerates HID interfaces,
 * keeps those whose path matches, and opens and describes each one in turn.
 */
#include "core/TLTabletSearch.h"

#include "config/TLModelTable.h"
#include "core/HidHandle.h"

#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

namespace {

// Model codes and product ids of the family's tablets; only the id strings are used for matching.
struct TabletModel {
    int code;
    const char* productId;
};
constexpr TabletModel kTabletModels[] = {
    {1, "0001"},    {2, "0002"},    {3, "0003"},    {4, "0004"},    {5, "0005"},
    {6, "0006"},    {7, "0007"},    {8, "0008"},    {9, "0009"},    {10, "000B"},
    {1001, "1001"}, {1002, "1002"}, {1004, "1004"}, {1005, "1005"}, {1006, "1006"},
};

// UTF-16LE text up to the first zero unit, never beyond the buffer.
QString utf16Text(const uint8_t* buf, size_t len) {
    QString text;
    // The bound i + 1 < len drops an odd trailing byte; with len 5 only the units at bytes 0 and 2
    // are read.
    for (size_t i = 0; i + 1 < len; i += 2) {
        const char16_t unit = static_cast<char16_t>(buf[i] | (buf[i + 1] << 8));
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// Unsigned little-endian value of width bytes (at most 4).
quint32 littleEndian(const uint8_t* p, int width) {
    quint32 value = 0;
    // Starts from the highest byte, so bytes 10 27 with width 2 give 0x2710, which is 10000.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Cuts the piece of length n starting at marker; empty when the marker is missing or the path
// ends before the piece is complete.
std::string piece(const std::string& upper, const char* marker, size_t n) {
    const size_t pos = upper.find(marker);
    // The size check keeps a truncated piece from matching. For example, a path ending in "PID_12"
    // leaves 6 characters from the marker, fewer than 8, so the result is empty.
    if (pos == std::string::npos || upper.size() - pos < n)
        return std::string();
    return upper.substr(pos, n);
}

} // namespace

void tlSleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

const QStringList& tlTabletHardwareIds() {
    static const QStringList ids = [] {
        QStringList list;
        const QString vendor = tlFamilyVendorHex();
        for (const TabletModel& model : kTabletModels)
            list << QStringLiteral("VID_%1&PID_%2&MI_02").arg(vendor, QLatin1String(model.productId));
        return list;
    }();
    return ids;
}

bool tlIsTabletPath(const std::string& path) {
    // Only ASCII letters are upper-cased, so the match ignores the case of the path.
    std::string upper = path;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    const std::string vid = piece(upper, "VID_", 8);
    const std::string pid = piece(upper, "PID_", 8);
    const std::string mi = piece(upper, "MI_", 5);
    if (vid.empty() || pid.empty() || mi.empty())
        return false;
    // All three pieces must occur in the same id. Each piece keeps its marker, so a VID piece
    // cannot match the PID part of an id.
    for (const QString& id : tlTabletHardwareIds()) {
        const std::string s = id.toStdString();
        if (s.find(vid) != std::string::npos && s.find(pid) != std::string::npos &&
            s.find(mi) != std::string::npos)
            return true;
    }
    return false;
}

bool tlReadTabletDescription(HidHandle& handle, TLTabletContext& context, const TLPauseFunction& pause,
                             const TLCancelCheck& cancelled) {
    context.vendorId = handle.vendorId();
    context.productId = handle.productId();
    context.devicePath = QString::fromStdString(handle.path());

    // The pause before every query, and no query once the caller is shutting down.
    auto pauseThenGoOn = [&] {
        pause(50);
        return !(cancelled && cancelled());
    };
    uint8_t buf[32];
    if (!pauseThenGoOn() || !handle.indexedString(2, buf, 32))
        return false;
    context.model = TLModelTable::instance().renamedModel(utf16Text(buf, 32), context.productId);

    if (!pauseThenGoOn() || !handle.indexedString(3, buf, 32))
        return false;
    context.string3 = utf16Text(buf, 32);

    // String 23 is optional: a device without it leaves string23 empty. The cancellation check
    // still applies.
    if (!pauseThenGoOn())
        return false;
    if (handle.indexedString(23, buf, 32))
        context.string23 = utf16Text(buf, 32);

    // Only 16 bytes are asked for, and only byte 2 is read from them.
    if (!pauseThenGoOn() || !handle.indexedString(22, buf, 16))
        return false;
    context.coordBytes = buf[2] != 0 ? 3 : 2;

    if (!pauseThenGoOn() || !handle.indexedString(20, buf, 32))
        return false;
    // The offsets after the coordinates depend on the width. With w = 3, maxX takes bytes 0 to 2,
    // maxY 3 to 5, the two words 6 to 9, and the single bytes 10 to 14. With w = 2, everything
    // shifts down to end at byte 12.
    const int w = context.coordBytes;
    context.maxX = littleEndian(buf, w);
    context.maxY = littleEndian(buf + w, w);
    context.infoWord0 = static_cast<quint16>(littleEndian(buf + 2 * w, 2));
    context.infoWord1 = static_cast<quint16>(littleEndian(buf + 2 * w + 2, 2));
    context.info4 = buf[2 * w + 4];
    context.keyCount = buf[2 * w + 5];
    context.info6 = buf[2 * w + 6];
    context.dialKeyCount = buf[2 * w + 7];
    context.info8 = buf[2 * w + 8];
    context.hasKeys = context.keyCount != 0;
    context.hasInfo6 = context.info6 != 0;
    context.hasDialKeys = context.dialKeyCount != 0;
    context.hasInfo8 = context.info8 != 0;
    context.isDisplay = context.productId > 1000;
    return true;
}

QList<TLTabletContext> searchTablets() {
    return searchTablets(tlHidService());
}

QList<TLTabletContext> searchTablets(const std::shared_ptr<ITLHidService>& service,
                                     const TLPauseFunction& pause) {
    // Builds the static id list before any path is checked; the returned list itself is not needed
    // here.
    tlTabletHardwareIds();
    std::vector<TLHidDeviceInfo> devices;
    // Without a service nothing is enumerated and the result is empty.
    if (service)
        devices = service->enumerate();
    std::cout << "SearchDevicePaths size:" << devices.size() << std::endl;

    QList<TLTabletContext> result;
    for (const TLHidDeviceInfo& device : devices) {
        if (!tlIsTabletPath(device.path))
            continue;
        HidHandle handle(service);
        if (!handle.openPath(device.path))
            continue;
        TLTabletContext context;
        // A device whose description cannot be read is left out, and its partly filled context is
        // dropped; the handle is closed either way.
        if (tlReadTabletDescription(handle, context, pause))
            result.append(context);
        handle.close();
    }
    return result;
}
