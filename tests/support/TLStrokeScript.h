#pragma once

// An emulated tablet's side of the tablet tests: the mode commands it records and a scripted pen
// stroke with the reports it sends for it.

#include "platform/TLHidService.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The lines of a text file (the emulator's --record file); empty when it cannot be read.
inline QStringList tlFileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A mode command as the emulator records it: output report 9 in hex, zero-padded to its length.
inline QString tlModeCommandHex(int b1, int b2, int length) {
    std::vector<uint8_t> r(static_cast<size_t>(length), 0);
    r[0] = 9;
    r[1] = static_cast<uint8_t>(b1);
    r[2] = static_cast<uint8_t>(b2);
    return QString::fromStdString(tlReportToHex(r.data(), r.size()));
}

// Writes the emulator's "play" script for a stroke (hover in, tip down with a pressure ramp and tilt,
// lift, leave) to `path` and returns the reports the tablet sends for it; empty when the script
// cannot be written.
inline std::vector<std::vector<uint8_t>> tlWriteStrokeScript(const QString& path) {
    struct Sample {
        int status;
        uint32_t x, y;
        uint16_t p;
        int tx, ty;
    };
    const Sample stroke[] = {
        {0xA0, 1000, 2000, 0, 0, 0},          {0xA1, 1100, 2050, 100, 5, -5},
        {0xA1, 70000, 2100, 2000, 10, -20},   {0xA1, 0x01ABCD, 0x012345, 8191, 60, -60},
        {0xA0, 0x01ABCD, 0x012345, 0, -1, 1}, {0xC0, 0x01ABCD, 0x012345, 0, 0, 0},
    };
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    std::vector<std::vector<uint8_t>> expected;
    for (const Sample& s : stroke) {
        script.write(QStringLiteral("pen 0x%1 %2 %3 %4 %5 %6\n")
                         .arg(s.status, 0, 16)
                         .arg(s.x)
                         .arg(s.y)
                         .arg(s.p)
                         .arg(s.tx)
                         .arg(s.ty)
                         .toLatin1());
        // Report 9, class 0x41, status, X and Y in three bytes, pressure, tilt in bytes 11 and 12.
        expected.push_back({9, 0x41, uint8_t(s.status), uint8_t(s.x), uint8_t(s.x >> 8), uint8_t(s.x >> 16),
                            uint8_t(s.y), uint8_t(s.y >> 8), uint8_t(s.y >> 16), uint8_t(s.p),
                            uint8_t(s.p >> 8), uint8_t(int8_t(s.tx)), uint8_t(int8_t(s.ty))});
    }
    if (!script.flush())
        return {};
    return expected;
}
