/*
 * Emulates a tablet on a HID link, either USB/IP or a user-space HID device, driven by text
 * commands one line at a time. execute looks up the first word in the command table and runs its
 * handler, which builds pen, key, dial or touch input reports from the model's layout and sends
 * them to the connected clients. Commands share the last pen position, which out and button reuse,
 * and the held barrel buttons, which later pen reports carry. Output reports from the host are
 * counted, printed and optionally appended to a record file. Scripts, built in or read from a
 * file, run line by line through execute.
 */
#include "tools/tablet-emulator/TLEmulator.h"
#include "config/TLModelTable.h"
#include "platform/TLHidService.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

constexpr uint16_t kUsagePage = 0xFF00;
constexpr int kInterfaceNumber = 2;

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    // Words are split on whitespace. A word starting with '#' ends the line, while a '#' inside a
    // word is kept.
    while (in >> w) {
        if (w[0] == '#')
            break;
        words.push_back(w);
    }
    return words;
}

// A whole number, decimal or 0x-prefixed hexadecimal, with an optional minus sign.
bool parseNumber(const std::string& text, long long& value) {
    const char* p = text.data();
    const char* end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    int base = 10;
    // "0x" needs at least one digit after it to count as hexadecimal, so a bare "0x" is parsed as
    // decimal and fails. Any sign other than a leading '-' is rejected, since from_chars accepts
    // none.
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    }
    unsigned long long magnitude = 0;
    const std::from_chars_result r = std::from_chars(p, end, magnitude, base);
    // An empty number, trailing characters or a magnitude above the largest long long all fail, so
    // the negation can't overflow. "-0x10" gives -16.
    if (p == end || r.ec != std::errc() || r.ptr != end || magnitude > 0x7FFFFFFFFFFFFFFFull)
        return false;
    value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return true;
}

// A coordinate: a number, or a percentage of the axis maximum ("50%").
bool parseCoordinate(const std::string& text, uint32_t max, uint32_t& value) {
    long long v;
    if (!text.empty() && text.back() == '%') {
        if (!parseNumber(text.substr(0, text.size() - 1), v) || v < 0 || v > 100)
            return false;
        // Percentages from 0 to 100 are taken of the axis maximum in 64 bits and rounded down:
        // "50%" of 21600 is 10800, and "33%" of 1000 is 330.
        value = static_cast<uint32_t>(static_cast<unsigned long long>(max) *
                                      static_cast<unsigned long long>(v) / 100);
        return true;
    }
    if (!parseNumber(text, v) || v < 0 || v > 0xFFFFFF)
        return false;
    // Absolute values up to 0xFFFFFF are accepted and clamped to max, so 99999 on an axis of 21600
    // becomes 21600. Negative values fail.
    value = static_cast<uint32_t>(std::min<long long>(v, max));
    return true;
}

std::string hex(const std::vector<uint8_t>& bytes) {
    return tlReportToHex(bytes.data(), bytes.size());
}

// Writes value little-endian in width bytes starting at at, dropping without notice any byte
// beyond the report's end.
void put(std::vector<uint8_t>& r, size_t at, uint32_t value, int width) {
    for (int i = 0; i < width && at + static_cast<size_t>(i) < r.size(); ++i)
        r[at + static_cast<size_t>(i)] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream f(path);
    if (!f)
        return false;
    std::stringstream ss;
    ss << f.rdbuf();
    text = ss.str();
    return true;
}

} // namespace

TLEmulator::TLEmulator(const TLModelInfo& model, const TLEmulatorOptions& options)
    : m_model(model), m_options(options) {
    if (!m_options.recordFile.empty())
        m_record = std::fopen(m_options.recordFile.c_str(), "a");
    if (m_options.usb)
        m_device = tlCreateUsbIpLink(m_options.verbose);
    else
        m_device = tlCreateUserHidLink(m_options.dir, m_options.tag);
    m_device->setStringHandler([this](int index, std::vector<uint8_t>& out) {
        if (m_options.verbose) {
            std::lock_guard<std::mutex> lock(m_outMutex);
            std::printf("string request %d\n", index);
        }
        // The failString23 option makes string 23 unavailable, and an index with no model string
        // is refused as well.
        if (index == 23 && m_options.failString23)
            return false;
        const QByteArray bytes = m_model.indexedString(index);
        if (bytes.isEmpty())
            return false;
        out.assign(bytes.begin(), bytes.end());
        return true;
    });
    m_device->setOutputHandler([this](const std::vector<uint8_t>& report) { onOutput(report); });
    m_device->setConnectionHandler([this](size_t clients) {
        if (m_options.verbose) {
            std::lock_guard<std::mutex> lock(m_outMutex);
            std::printf("clients: %zu\n", clients);
        }
    });
}

TLEmulator::~TLEmulator() {
    leave();
    if (m_record)
        std::fclose(m_record);
}

bool TLEmulator::arrive() {
    TLUserHidDescription d;
    d.vendorId = TL_FAMILY_VENDOR_ID;
    d.productId = m_model.productId;
    d.interfaceNumber = kInterfaceNumber;
    d.usagePage = kUsagePage;
    d.inputReportLength = m_model.inputReportLength;
    // An output report length from the options overrides the model's when it is above zero.
    d.outputReportLength = static_cast<uint16_t>(
        m_options.outputReportLength > 0 ? m_options.outputReportLength : m_model.outputReportLength);
    // The name is cut to kTLUserHidMaxName characters.
    d.name = m_model.name.toStdString().substr(0, kTLUserHidMaxName);
    if (!m_device->start(d))
        return false;
    std::lock_guard<std::mutex> lock(m_outMutex);
    std::printf("arrived: %s\n", m_device->interfacePath().c_str());
    return true;
}

void TLEmulator::leave() {
    // When the device isn't running, leave does nothing and prints nothing, so it can be repeated
    // and the destructor can call it.
    if (!m_device->running())
        return;
    m_device->stop();
    std::lock_guard<std::mutex> lock(m_outMutex);
    std::printf("left: %s\n", m_device->interfacePath().c_str());
}

bool TLEmulator::waitForModeCommand(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_modeMutex);
    // The predicate is checked first, so this returns true at once if a report came earlier.
    // Otherwise it waits up to timeoutMs for onOutput to raise the count.
    return m_modeArrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this] { return m_modeCommands.load() > 0; });
}

void TLEmulator::onOutput(const std::vector<uint8_t>& report) {
    {
        // Incrementing under m_modeMutex keeps a waiter from missing the notify between checking
        // the count and going to sleep.
        std::lock_guard<std::mutex> lock(m_modeMutex);
        ++m_modeCommands;
    }
    m_modeArrived.notify_all();
    std::lock_guard<std::mutex> lock(m_outMutex);
    const std::string line = hex(report);
    std::printf("mode command: %s\n", line.c_str());
    if (m_record) {
        std::fprintf(m_record, "%s\n", line.c_str());
        // The file is flushed after each line so it holds every report received so far even if the
        // process is killed.
        std::fflush(m_record);
    }
}

void TLEmulator::send(const std::vector<uint8_t>& report) {
    // The returned client count is only printed, and only in verbose mode.
    const size_t clients = m_device->sendInputReport(report.data(), report.size());
    if (m_options.verbose) {
        std::lock_guard<std::mutex> lock(m_outMutex);
        std::printf("sent to %zu: %s\n", clients, hex(report).c_str());
    }
}

std::vector<uint8_t> TLEmulator::penReport(int status, uint32_t x, uint32_t y, uint16_t pressure, int tiltX,
                                           int tiltY) const {
    // The layout is report id, class, status, then X and Y in w bytes each and two bytes of
    // pressure, all little-endian. With w = 2, pressure ends at byte 8, hence the 9-byte minimum.
    // With w = 3, pressure takes bytes 9 and 10, which put drops if the report is shorter.
    const int w = m_model.coordBytes == 3 ? 3 : 2;
    std::vector<uint8_t> r(std::max<size_t>(m_model.inputReportLength, 9), 0);
    r[0] = kReportId;
    r[1] = kPenClass;
    r[2] = static_cast<uint8_t>(status);
    put(r, 3, x, w);
    put(r, 3 + static_cast<size_t>(w), y, w);
    put(r, 3 + 2 * static_cast<size_t>(w), pressure, 2);
    // Tilt X and Y are signed bytes 11 and 12, written only when the report has at least 13 bytes.
    if (r.size() > 12) {
        r[11] = static_cast<uint8_t>(static_cast<int8_t>(std::max(-128, std::min(127, tiltX))));
        r[12] = static_cast<uint8_t>(static_cast<int8_t>(std::max(-128, std::min(127, tiltY))));
    }
    return r;
}

std::vector<uint8_t> TLEmulator::keyReport(int kind, bool pressed, uint32_t maskOrValue) const {
    // The bytes are id, class, kind and the pressed flag, followed by a 32-bit little-endian key
    // mask or dial value in bytes 4 to 7.
    std::vector<uint8_t> r(std::max<size_t>(m_model.inputReportLength, 8), 0);
    r[0] = kReportId;
    r[1] = kKeyClass;
    r[2] = static_cast<uint8_t>(kind);
    r[3] = pressed ? 1 : 0;
    put(r, 4, maskOrValue, 4);
    return r;
}

std::vector<uint8_t> TLEmulator::touchReport(int gesture) const {
    std::vector<uint8_t> r(std::max<size_t>(m_model.inputReportLength, 4), 0);
    r[0] = kReportId;
    r[1] = kTouchClass;
    r[2] = 1;
    // There is one bit per gesture: gesture 1 sets 0x01 and gesture 8 sets 0x80. The touch command
    // keeps the gesture within 1 to 8.
    r[3] = static_cast<uint8_t>(1u << (gesture - 1));
    return r;
}

bool TLEmulator::penCommand(int status, const std::vector<std::string>& a, size_t first, bool withPressure,
                            bool withTilt) {
    // X Y [PRESSURE] [TILTX TILTY], as far as the command takes them.
    const size_t most = first + 2 + (withPressure ? 1 : 0) + (withTilt ? 2 : 0);
    uint32_t x, y;
    long long p = 0, tx = 0, ty = 0;
    size_t i = first + 2;
    // The sizes include the command word. There must be at least first+2 words and at most most
    // words, and with tilt a single tilt value (most-1 words) is refused. Pressure is optional and
    // stays 0 when absent, and tilt follows it when given. So "down 50% 50% 4000 10 -5" sets
    // pressure 4000 and tilts 10 and -5, while "hover 10 20 5" fails.
    const bool ok = a.size() >= first + 2 && a.size() <= most && (!withTilt || a.size() != most - 1) &&
                    parseCoordinate(a[first], m_model.maxX, x) &&
                    parseCoordinate(a[first + 1], m_model.maxY, y) &&
                    (!withPressure || a.size() <= i || parseNumber(a[i++], p)) && p >= 0 && p <= 0xFFFF &&
                    (a.size() <= i || (parseNumber(a[i], tx) && parseNumber(a[i + 1], ty)));
    if (!ok) {
        std::cerr << "expected: X Y" << (withPressure ? " PRESSURE" : "")
                  << (withTilt ? " [TILTX TILTY]" : "") << " (X, Y: device units or N%)\n";
        return false;
    }
    // The error is applied before storing, so m_lastX and m_lastY hold the position actually
    // reported, which out and button then repeat.
    applyPositionError(x, y);
    m_lastX = x;
    m_lastY = y;
    // Tilt is one signed byte on the wire.
    const auto tilt = [](long long t) { return static_cast<int>(std::max(-128LL, std::min(127LL, t))); };
    send(penReport(status, x, y, static_cast<uint16_t>(p), tilt(tx), tilt(ty)));
    return true;
}

void TLEmulator::applyPositionError(uint32_t& x, uint32_t& y) const {
    const auto skew = [this](uint32_t v, uint32_t max, double offset) {
        const double centre = max / 2.0;
        // Scales the distance from the axis centre by errorScale, adds the offset, then rounds and
        // clamps to 0..max. With max 1000, scale 1.1 and offset 5, a value of 900 becomes 500 +
        // 400 × 1.1 + 5 = 945. Scale 1 with offset 0 leaves values unchanged.
        const double r = std::round(centre + (double(v) - centre) * m_options.errorScale + offset);
        return static_cast<uint32_t>(std::max(0.0, std::min(double(max), r)));
    };
    x = skew(x, m_model.maxX, m_options.errorOffsetX);
    y = skew(y, m_model.maxY, m_options.errorOffsetY);
}

int TLEmulator::barrelStatus(int buttonBits) {
    // Only one barrel bit is reported; with both buttons held, button 1 wins.
    return (buttonBits & kBarrel1) ? kBarrel1 : (buttonBits & kBarrel2) ? kBarrel2 : 0;
}

bool TLEmulator::pressRelease(const std::string& how, const std::vector<uint8_t>& down,
                              const std::vector<uint8_t>& up) {
    // An unknown word sends nothing and returns false, so callers can print their usage text.
    if (how != "press" && how != "release" && how != "click")
        return false;
    if (how != "release")
        send(down);
    if (how == "click")
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (how != "press")
        send(up);
    return true;
}

namespace {

using Args = std::vector<std::string>;

// Number argument i within [lo, hi].
bool numberArg(const Args& a, size_t i, long long lo, long long hi, long long& v) {
    // Fails when the argument is missing, isn't a number, or lies outside [lo, hi].
    return a.size() > i && parseNumber(a[i], v) && v >= lo && v <= hi;
}

// Optional word argument i ("click" when absent).
std::string howArg(const Args& a, size_t i) {
    return a.size() > i ? a[i] : std::string("click");
}

bool usage(const char* text) {
    // Returns false so a malformed command counts as failed and stops a running script.
    std::cerr << text << "\n";
    return false;
}

} // namespace

const std::vector<TLEmulator::Command>& TLEmulator::commands() {
    // The table is built once, on first use. The second field marks commands that run under
    // m_commandMutex.
    static const std::vector<Command> table = {
        {"help", true,
         [](TLEmulator&, const Args&) {
             std::cout << helpText();
             return true;
         }},
        {"hover", true,
         [](TLEmulator& e, const Args& a) {
             // The held barrel buttons are carried in every hover, down, move and up report.
             return e.penCommand(kPenInRange | barrelStatus(e.m_buttonBits), a, 1, false, true);
         }},
        {"down", true,
         [](TLEmulator& e, const Args& a) {
             return e.penCommand(kPenInRange | kPenTip | barrelStatus(e.m_buttonBits), a, 1, true, true);
         }},
        {"move", true,
         [](TLEmulator& e, const Args& a) {
             return e.penCommand(kPenInRange | kPenTip | barrelStatus(e.m_buttonBits), a, 1, true, true);
         }},
        {"up", true,
         [](TLEmulator& e, const Args& a) {
             // up takes exactly X and Y, with no pressure and no tilt.
             return e.penCommand(kPenInRange | barrelStatus(e.m_buttonBits), a, 1, false, false);
         }},
        {"out", true,
         [](TLEmulator& e, const Args& a) {
             if (a.size() != 1)
                 return usage("out");
             // Repeats the last reported position with zero pressure and no tilt.
             e.send(e.penReport(kPenOutOfRange, e.m_lastX, e.m_lastY, 0, 0, 0));
             return true;
         }},
        {"pen", true,
         [](TLEmulator& e, const Args& a) {
             long long status;
             if (!numberArg(a, 1, 0, 255, status))
                 return usage("pen STATUS X Y [PRESSURE [TILTX TILTY]]");
             return e.penCommand(static_cast<int>(status), a, 2, true, true);
         }},
        {"button", true,
         [](TLEmulator& e, const Args& a) {
             long long n;
             const std::string how = howArg(a, 2);
             if (!numberArg(a, 1, 1, 2, n) || a.size() > 3 ||
                 (how != "press" && how != "release" && how != "click"))
                 return usage("button 1|2 [press|release|click]");
             const int bit = n == 1 ? kBarrel1 : kBarrel2;
             const auto hoverWith = [&](int bits) {
                 return e.penReport(kPenInRange | barrelStatus(bits), e.m_lastX, e.m_lastY, 0, 0, 0);
             };
             // Both reports hover at the last position. press sends only the one with the bit set
             // and keeps the bit held, release sends only the one without it, and click sends both
             // 50 ms apart. Any word but press leaves the bit cleared.
             e.pressRelease(how, hoverWith(e.m_buttonBits | bit), hoverWith(e.m_buttonBits & ~bit));
             if (how == "press")
                 e.m_buttonBits |= bit;
             else
                 e.m_buttonBits &= ~bit;
             return true;
         }},
        {"key", true, [](TLEmulator& e, const Args& a) { return e.keyCommand(kKeyHard, a); }},
        {"softkey", true, [](TLEmulator& e, const Args& a) { return e.keyCommand(kKeySoft, a); }},
        {"dial", true,
         [](TLEmulator& e, const Args& a) {
             const int dials = e.m_model.dialCount();
             const std::string dir = howArg(a, 2);
             long long n;
             if (dials == 0)
                 return usage("this model has no dial");
             if (!numberArg(a, 1, 1, dials, n) || a.size() != 3 || (dir != "cw" && dir != "ccw"))
                 return usage("dial N cw|ccw");
             // Each dial has two values, odd for clockwise and even for counter-clockwise: dial 1
             // sends 1 or 2, dial 2 sends 3 or 4. Only a pressed report is sent, never a release.
             e.send(e.keyReport(kKeyDial, true, static_cast<uint32_t>(dir == "cw" ? 2 * n - 1 : 2 * n)));
             return true;
         }},
        {"dialkey", true,
         [](TLEmulator& e, const Args& a) {
             const int dials = e.m_model.dialCount();
             long long n;
             if (dials == 0)
                 return usage("this model has no dial");
             if (!numberArg(a, 1, 1, dials, n) || a.size() > 3)
                 return usage("dialkey N [press|release|click]");
             // The dial keys are the last express-key positions.
             const uint32_t mask = 1u << (e.m_model.keyCount - dials + n - 1);
             return e.pressRelease(howArg(a, 2), e.keyReport(kKeyHard, true, mask),
                                   e.keyReport(kKeyHard, false, mask)) ||
                    usage("dialkey N [press|release|click]");
         }},
        {"touch", true,
         [](TLEmulator& e, const Args& a) {
             long long g;
             if (!e.m_model.hasTouch())
                 return usage("this model has no touch pad");
             if (!numberArg(a, 1, 1, 8, g) || a.size() != 2)
                 return usage("touch 1..8");
             e.send(e.touchReport(static_cast<int>(g)));
             return true;
         }},
        {"raw", true,
         [](TLEmulator& e, const Args& a) {
             std::vector<uint8_t> r;
             for (size_t i = 1; i < a.size(); ++i) {
                 long long b;
                 // Each argument is one or two hex digits without a prefix, because "0x" is
                 // prepended: "A3" gives 0xA3, while "0xA3" and "123" fail.
                 if (a[i].size() > 2 || !parseNumber("0x" + a[i], b))
                     return usage("raw HEXBYTE...");
                 r.push_back(static_cast<uint8_t>(b));
             }
             if (r.empty())
                 return usage("raw HEXBYTE...");
             e.send(r);
             return true;
         }},
        // Pauses and scripts hold no lock, so a long script never blocks what is typed.
        {"wait", false,
         [](TLEmulator& e, const Args& a) {
             long long ms;
             if (!numberArg(a, 1, 0, 3600000, ms) || a.size() != 2)
                 return usage("wait MS");
             const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
             // Sleeps in slices of at most 50 ms so an interrupt ends the pause within about that
             // time. The longest pause allowed is one hour.
             while (!e.m_interrupted && std::chrono::steady_clock::now() < end)
                 std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                     end - std::chrono::steady_clock::now(), std::chrono::milliseconds(50)));
             return true;
         }},
        {"play", false,
         [](TLEmulator& e, const Args& a) {
             if (a.size() != 2)
                 return usage("play NAME|FILE");
             // A built-in name takes precedence. An unknown name yields empty text and is then
             // tried as a file path.
             std::string text = e.builtinScript(a[1]);
             if (text.empty() && !readFile(a[1], text)) {
                 std::cerr << "no such script: " << a[1] << "\n";
                 return false;
             }
             // The script's lines go through execute one at a time, so locked commands take the
             // lock per line and typed commands can run in between.
             return e.runScript(text);
         }},
        {"leave", true,
         [](TLEmulator& e, const Args&) {
             e.leave();
             return true;
         }},
        {"arrive", true, [](TLEmulator& e, const Args&) { return e.present() || e.arrive(); }},
        {"rearrive", true,
         [](TLEmulator& e, const Args& a) {
             // Without an argument the device stays away 500 ms; up to 60000 ms may be given.
             long long ms = 500;
             if (a.size() > 1 && !numberArg(a, 1, 0, 60000, ms))
                 return usage("rearrive [MS]");
             e.leave();
             std::this_thread::sleep_for(std::chrono::milliseconds(ms));
             return e.arrive();
         }},
        {"wedge", true,
         [](TLEmulator& e, const Args& a) {
             long long after = 0;
             // Only "on" takes AFTER, from 0 to 1000 with a default of 0; "off" takes no argument.
             if (a.size() < 2 || a.size() > 3 || (a[1] != "on" && a[1] != "off") ||
                 (a.size() == 3 && (a[1] != "on" || !numberArg(a, 2, 0, 1000, after))))
                 return usage("wedge on [AFTER] | wedge off");
             // setOutputWedged returns false for a link that can't be wedged, and that case is
             // reported through the usage text.
             return e.m_device->setOutputWedged(a[1] == "on", static_cast<int>(after)) ||
                    usage("only a USB device can be wedged");
         }},
        {"status", true,
         [](TLEmulator& e, const Args&) {
             std::lock_guard<std::mutex> lock(e.m_outMutex);
             std::printf("model %s, product id 0x%04X, %s, clients %zu, mode commands %d\n",
                         e.m_model.name.toStdString().c_str(), e.m_model.productId,
                         e.present() ? "present" : "absent", e.m_device->clientCount(),
                         e.m_modeCommands.load());
             return true;
         }},
        {"quit", true,
         [](TLEmulator& e, const Args&) {
             e.m_quit = true;
             return true;
         }},
        {"exit", true,
         [](TLEmulator& e, const Args&) {
             e.m_quit = true;
             return true;
         }},
    };
    return table;
}

bool TLEmulator::keyCommand(int kind, const std::vector<std::string>& a) {
    // Soft keys and hard keys are counted separately. N runs from 1 to that count and selects bit
    // N-1, so key 3 has mask 0x04.
    const int count = kind == kKeySoft ? m_model.softKeyCount() : m_model.hardKeyCount();
    long long n;
    if (count == 0)
        return usage("this model has no such keys");
    if (!numberArg(a, 1, 1, count, n) || a.size() > 3)
        return usage("key number out of range");
    const uint32_t mask = 1u << (n - 1);
    // An invalid press/release/click word makes pressRelease fail before anything is sent.
    return pressRelease(howArg(a, 2), keyReport(kind, true, mask), keyReport(kind, false, mask)) ||
           usage("press|release|click");
}

bool TLEmulator::execute(const std::string& line) {
    const std::vector<std::string> a = split(line);
    // Blank and comment-only lines succeed without doing anything.
    if (a.empty())
        return true;
    for (const Command& c : commands()) {
        if (a[0] != c.name)
            continue;
        // Typed commands and a playing script may run at once; each command runs whole.
        std::unique_lock<std::mutex> commandLock(m_commandMutex, std::defer_lock);
        // play must stay unlocked, because its lines come back through here and take the
        // non-recursive m_commandMutex themselves.
        if (c.locked)
            commandLock.lock();
        return c.run(*this, a);
    }
    // An unknown first word fails, which also stops a running script.
    std::cerr << "unknown command: " << a[0] << " (try help)\n";
    return false;
}

bool TLEmulator::runScript(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Interrupt and quit are checked before each line, so a script stops between lines, never
        // inside one, and either of them makes the script fail.
        if (m_interrupted || m_quit)
            return false;
        if (!execute(line)) {
            // Line numbers count from 1 and include blank and comment lines.
            std::cerr << "script stopped at line " << number << ": " << line << "\n";
            return false;
        }
    }
    return true;
}

std::vector<std::string> TLEmulator::builtinScriptNames() {
    return {"hover", "stroke", "circle", "buttons", "keys", "softkeys", "dial", "touch", "demo"};
}

std::string TLEmulator::builtinScript(const std::string& name) const {
    std::ostringstream s;
    // The pressure maximum is infoWord0, or 8191 when that is 0.
    const uint32_t pmax = m_model.infoWord0 ? m_model.infoWord0 : 8191;
    if (name == "hover") {
        s << "# the pen glides over the middle without touching\n";
        // Makes 21 hover steps across from 20% to 80%, 3% apart and 10 ms each.
        for (int i = 0; i <= 20; ++i)
            s << "hover " << 20 + 3 * i << "% 50%\nwait 10\n";
        s << "out\n";
    } else if (name == "stroke") {
        s << "# a diagonal stroke, pressure rising to the maximum and falling again\n";
        s << "hover 20% 20%\nwait 20\n";
        const int steps = 40;
        for (int i = 0; i <= steps; ++i) {
            // Pressure rises linearly to pmax at the middle step and falls back again. With pmax
            // 8191, step 10 gives 8191 × 10 / 20 = 4095 and step 20 gives 8191. X and Y run from
            // 20% to 80%, tilt X from -20 to 20, and tilt Y from 10 to -10.
            const uint32_t p = pmax * static_cast<uint32_t>(i <= steps / 2 ? i : steps - i) / (steps / 2);
            s << "down " << 20 + i * 60 / steps << "% " << 20 + i * 60 / steps << "% " << p << " "
              << (i - steps / 2) << " " << (steps / 2 - i) / 2 << "\nwait 5\n";
        }
        s << "up 80% 80%\nwait 20\nout\n";
    } else if (name == "circle") {
        s << "# a circle around the centre at half pressure\n";
        // The coordinates are absolute device units. The circle is centred on the area with a
        // radius of a quarter of the shorter axis, and its 73 points lie every 5°, so the path
        // ends where it started.
        const double cx = m_model.maxX / 2.0, cy = m_model.maxY / 2.0;
        const double r = std::min(m_model.maxX, m_model.maxY) / 4.0;
        s << "hover " << static_cast<uint32_t>(cx + r) << " " << static_cast<uint32_t>(cy) << "\nwait 20\n";
        for (int deg = 0; deg <= 360; deg += 5) {
            const double t = deg * 3.14159265358979 / 180.0;
            s << "down " << static_cast<uint32_t>(cx + r * std::cos(t)) << " "
              << static_cast<uint32_t>(cy + r * std::sin(t)) << " " << pmax / 2 << "\nwait 5\n";
        }
        s << "up " << static_cast<uint32_t>(cx + r) << " " << static_cast<uint32_t>(cy) << "\nwait 20\nout\n";
    } else if (name == "buttons") {
        s << "# both barrel buttons while hovering, then a tap with button 1 held\n";
        s << "hover 50% 50%\nwait 50\nbutton 1 click\nwait 100\nbutton 2 click\nwait 100\n";
        s << "button 1 press\ndown 50% 50% " << pmax / 2
          << "\nwait 50\nup 50% 50%\nbutton 1 release\nwait 50\nout\n";
    } else if (name == "keys") {
        s << "# every express key\n";
        // For a model without such keys the loop is empty and only the comment line is produced,
        // which play still runs as a script.
        for (int k = 1; k <= m_model.hardKeyCount(); ++k)
            s << "key " << k << " click\nwait 100\n";
    } else if (name == "softkeys") {
        s << "# every soft key printed on the surface\n";
        for (int k = 1; k <= m_model.softKeyCount(); ++k)
            s << "softkey " << k << " click\nwait 100\n";
    } else if (name == "dial") {
        s << "# each dial: three steps each way, then its key\n";
        for (int d = 1; d <= m_model.dialCount(); ++d) {
            for (int i = 0; i < 3; ++i)
                s << "dial " << d << " cw\nwait 50\n";
            for (int i = 0; i < 3; ++i)
                s << "dial " << d << " ccw\nwait 50\n";
            s << "dialkey " << d << " click\nwait 100\n";
        }
    } else if (name == "touch") {
        // The touch pad knows five gestures (top, bottom, left, right slide, two-finger click);
        // the "touch" command can still send the other bits of the gesture byte.
        s << "# every touch gesture\n";
        // Sends only five gestures, and none when the model has no touch pad.
        if (m_model.hasTouch())
            for (int g = 1; g <= 5; ++g)
                s << "touch " << g << "\nwait 100\n";
    } else if (name == "demo") {
        // Concatenates every other built-in with 300 ms between them. Parts a model lacks
        // contribute only their comment line.
        for (const char* part : {"hover", "stroke", "circle", "buttons", "keys", "softkeys", "dial", "touch"})
            s << builtinScript(part) << "wait 300\n";
    } else {
        // The empty string tells play to try a file instead.
        return std::string();
    }
    return s.str();
}

std::string TLEmulator::helpText() {
    return "Commands (also the lines of a script file; '#' starts a comment):\n"
           "  hover X Y [TX TY]          pen in range, tip up (X, Y: device units or N%)\n"
           "  down X Y PRESSURE [TX TY]  tip down (also: move)\n"
           "  up X Y                     tip lifted, still in range\n"
           "  out                        pen out of range\n"
           "  pen STATUS X Y [P [TX TY]] pen report with any status byte (e.g. 0xA3)\n"
           "  button 1|2 [press|release|click]   barrel buttons (while hovering)\n"
           "  key N [press|release|click]        express key N (dial keys not counted)\n"
           "  softkey N [press|release|click]    soft key N printed on the surface\n"
           "  dial N cw|ccw              one step of dial N\n"
           "  dialkey N [press|release|click]    the key in the middle of dial N\n"
           "  touch G                    touch gesture G (1..8)\n"
           "  raw HEX...                 any input report, e.g. raw 09 42 01 01 01 00 00 00\n"
           "  wait MS                    pause\n"
           "  play NAME|FILE             built-in script (hover stroke circle buttons keys softkeys\n"
           "                             dial touch demo) or a script file\n"
           "  leave | arrive | rearrive [MS]     unplug, plug in, unplug and plug in again\n"
           "  wedge on [AFTER] | off     (--usb) take output reports without ever completing them\n"
           "                             (after AFTER more have gone through)\n"
           "  status                     model, presence, clients, mode commands received\n"
           "  help | quit\n";
}
