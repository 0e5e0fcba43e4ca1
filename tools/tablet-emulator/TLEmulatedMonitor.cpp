/*
 * Emulates the two I2C devices of a monitor. i2cWrite and i2cRead serve the EDID at 0x50 through a
 * one-byte offset pointer. At 0x37 they parse DDC/CI request frames, apply them to the VCP
 * register map and queue at most one framed reply, which a later read returns once its ready time
 * has passed. Each public method takes m_mutex, while record, queueReply and handleRequest run
 * with it already held. m_factory keeps the values that the reset codes restore, and each set or
 * save request is logged with its time.
 */
#include "TLEmulatedMonitor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr uint8_t kHostSource = 0x51;   // source byte of every host request
constexpr uint8_t kWriteAddress = 0x6E; // 0x37 as the host writes it
constexpr uint8_t kReplySeed = 0x50;    // the checksum seed of replies (virtual host address)
constexpr uint8_t kOpGetVcp = 0x01;
constexpr uint8_t kOpGetVcpReply = 0x02;
constexpr uint8_t kOpSetVcp = 0x03;
constexpr uint8_t kOpSave = 0x0C;
constexpr uint8_t kOpCapabilities = 0xF3;
constexpr uint8_t kOpCapabilitiesReply = 0xE3;
constexpr uint8_t kVcpFactoryColour = 0x08;
constexpr uint8_t kVcpFactoryAll = 0x04;
constexpr uint8_t kVcpSave = 0xB0;

// The 0xF3 request returns this string in pieces; its terminating zero is never sent.
const char kCapabilities[] = "(prot(monitor)type(lcd)model(TLV1560)cmds(01 02 03 0C E3 F3)"
                             "vcp(02 04 08 10 12 14(01 04 05 06 08 0B) 16 18 1A B0)mccs_ver(2.2))";

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

uint8_t xorOf(const uint8_t* data, size_t size, uint8_t seed) {
    for (size_t i = 0; i < size; ++i)
        seed ^= data[i];
    return seed;
}

} // namespace

std::vector<uint8_t> TLEmulatedMonitor::makeEdid(const std::string& identity, uint32_t serial) {
    std::vector<uint8_t> e(128, 0);
    const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    std::memcpy(e.data(), header, 8);
    // Each of the first three letters becomes five bits, with 'A' as 1, and a missing letter
    // counts as 1. For "TLV1560", T, L and V give 20, 12 and 22, so vendor is 20<<10 | 12<<5 | 22
    // = 0x5196, stored big-endian as 51 96.
    auto letter = [&](size_t i) { return identity.size() > i ? (identity[i] - 'A' + 1) & 0x1F : 1; };
    const int vendor = (letter(0) << 10) | (letter(1) << 5) | letter(2);
    e[8] = uint8_t(vendor >> 8);
    e[9] = uint8_t(vendor & 0xFF);
    // The rest of the identity is read as hexadecimal and stored little-endian: "1560" gives
    // 0x1560, so bytes 10 and 11 are 60 15. Text that isn't hex gives 0.
    const uint32_t product =
        identity.size() > 3 ? uint32_t(std::strtoul(identity.substr(3).c_str(), nullptr, 16)) : 0;
    e[10] = uint8_t(product & 0xFF);
    e[11] = uint8_t(product >> 8);
    for (int i = 0; i < 4; ++i)
        e[12 + i] = uint8_t(serial >> (8 * i));
    e[16] = 12; // week
    e[17] = 34; // 2024
    e[18] = 1;  // EDID 1.4
    e[19] = 4;
    e[20] = 0xA5; // digital, 8 bits per colour, DisplayPort
    e[21] = 34;   // 34 x 19 cm
    e[22] = 19;
    e[23] = 120;  // gamma 2.2
    e[24] = 0x06; // RGB, preferred timing in the first descriptor
    // 1920 x 1080 at 60 Hz, 344 x 194 mm.
    const uint8_t timing[18] = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                                0x2C, 0x45, 0x00, 0x58, 0xC2, 0x10, 0x00, 0x00, 0x1E};
    std::memcpy(e.data() + 54, timing, 18);
    // Monitor name.
    uint8_t* name = e.data() + 72;
    name[3] = 0xFC;
    std::memset(name + 5, ' ', 13);
    const std::string text = identity.substr(0, 13);
    std::memcpy(name + 5, text.data(), text.size());
    if (text.size() < 13)
        name[5 + text.size()] = '\n';
    // Dummy descriptors.
    e[90 + 3] = 0x10;
    e[108 + 3] = 0x10;
    // Bytes 0 to 126 plus the checksum byte must sum to 0 modulo 256. When they already sum to 0,
    // 0x100 - 0 truncates to 0.
    uint8_t sum = 0;
    for (int i = 0; i < 127; ++i)
        sum = uint8_t(sum + e[size_t(i)]);
    e[127] = uint8_t(0x100 - sum);
    return e;
}

TLEmulatedMonitor::TLEmulatedMonitor(Clock clock) : m_clock(std::move(clock)) {
    m_edid = makeEdid("TLV1560");
    // brightness, contrast, colour preset (6500K), red, green and blue gains.
    m_registers = {{0x10, {75, 100}},  {0x12, {50, 100}},  {0x14, {5, 11}},
                   {0x16, {200, 255}}, {0x18, {210, 255}}, {0x1A, {220, 255}}};
    // The defaults double as the factory values that codes 0x04 and 0x08 restore.
    m_factory = m_registers;
}

int64_t TLEmulatedMonitor::now() const {
    return m_clock ? m_clock() : steadyMs();
}

std::vector<uint8_t> TLEmulatedMonitor::edid() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_edid;
}

void TLEmulatedMonitor::setEdid(std::vector<uint8_t> edid) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_edid = std::move(edid);
}

TLEmulatedMonitor::Mode TLEmulatedMonitor::mode() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode;
}

void TLEmulatedMonitor::setMode(Mode mode) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mode = mode;
    // A pending reply is dropped so a mode change never delivers an answer queued under the
    // previous mode.
    m_reply.clear();
}

void TLEmulatedMonitor::setRegister(uint8_t code, int current, int maximum) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A maximum of zero or less removes the code from both maps, so get requests answer
    // unsupported and factory resets don't bring it back.
    if (maximum <= 0) {
        m_registers.erase(code);
        m_factory.erase(code);
        return;
    }
    // current is clamped into 0..maximum, and the same pair becomes the factory value.
    m_registers[code] = {std::clamp(current, 0, maximum), maximum};
    m_factory[code] = m_registers[code];
}

bool TLEmulatedMonitor::hasRegister(uint8_t code) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_registers.count(code) != 0;
}

TLEmulatedMonitor::Register TLEmulatedMonitor::reg(uint8_t code) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_registers.find(code);
    return it == m_registers.end() ? Register{} : it->second;
}

std::vector<TLEmulatedMonitor::Write> TLEmulatedMonitor::writes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
}

std::vector<TLEmulatedMonitor::Write> TLEmulatedMonitor::writesOf(uint8_t code) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Write> out;
    for (const Write& w : m_writes)
        if (w.code == code)
            out.push_back(w);
    return out;
}

void TLEmulatedMonitor::clearWrites() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes.clear();
}

int TLEmulatedMonitor::saves() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_saves;
}

std::string TLEmulatedMonitor::logText() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string out;
    char line[64];
    for (const Write& w : m_writes) {
        // Save commands are logged under code 0x0C and printed as "save". The buffer holds 63
        // characters, so longer lines are cut.
        if (w.code == kOpSave)
            std::snprintf(line, sizeof(line), "%lld save\n", static_cast<long long>(w.timeMs));
        else
            std::snprintf(line, sizeof(line), "%lld set 0x%02X %d\n", static_cast<long long>(w.timeMs),
                          w.code, w.value);
        out += line;
    }
    return out;
}

bool TLEmulatedMonitor::i2cWrite(uint8_t address, const uint8_t* data, size_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (address == kEdidAddress) {
        // A write of one or more bytes sets the pointer from its first byte, and an empty write
        // leaves it. The EDID side acknowledges every write.
        if (size >= 1)
            m_edidOffset = data[0];
        return true;
    }
    // Any other address, and 0x37 in Silent mode, is not acknowledged.
    if (address != kDdcAddress || m_mode == Mode::Silent)
        return false;
    // source, 0x80 | length, payload, checksum (seeded with the destination address).
    if (size < 3 || data[0] != kHostSource || (data[1] & 0x80) == 0)
        return true;
    const size_t length = data[1] & 0x7F;
    // The XOR over source, length byte, payload and checksum, seeded with 0x6E, is zero for an
    // intact frame.
    if (size < length + 3 || xorOf(data, length + 3, kWriteAddress) != 0)
        return true; // a corrupted request is acknowledged on the bus and otherwise ignored
    handleRequest(data + 2, length);
    return true;
}

bool TLEmulatedMonitor::i2cRead(uint8_t address, uint8_t* data, size_t size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (address == kEdidAddress) {
        for (size_t i = 0; i < size; ++i) {
            // Reads wrap at 256 like an 8-bit pointer, and positions past the EDID read 0xFF.
            // Reading 128 bytes from offset 0 leaves the pointer at 128.
            const size_t at = (m_edidOffset + i) % 256;
            data[i] = at < m_edid.size() ? m_edid[at] : 0xFF;
        }
        m_edidOffset = uint8_t(m_edidOffset + size);
        return true;
    }
    if (address != kDdcAddress || m_mode == Mode::Silent)
        return false;
    std::vector<uint8_t> out;
    // A ready reply is swapped out, so it is delivered once. Later reads, and reads before
    // m_replyReadyAt, get the three-byte null message and a zero fill.
    if (!m_reply.empty() && now() >= m_replyReadyAt) {
        out.swap(m_reply);
    } else {
        // The null message: nothing to report (yet).
        out = {kWriteAddress, 0x80, uint8_t(kReplySeed ^ kWriteAddress ^ 0x80)};
    }
    for (size_t i = 0; i < size; ++i)
        data[i] = i < out.size() ? out[i] : 0;
    return true;
}

void TLEmulatedMonitor::setWriteListener(std::function<void(const Write&)> listener) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listener = std::move(listener);
}

void TLEmulatedMonitor::record(uint8_t code, int value) {
    // The listener runs while m_mutex is held, so it must not call this monitor's locking methods;
    // std::mutex isn't recursive.
    m_writes.push_back({now(), code, value});
    if (m_listener)
        m_listener(m_writes.back());
}

void TLEmulatedMonitor::queueReply(std::vector<uint8_t> payload) {
    // The payload size goes in the low seven bits of the length byte. A get reply carries 8
    // payload bytes, giving an 11-byte frame with length byte 0x88.
    std::vector<uint8_t> framed{kWriteAddress, uint8_t(0x80 | payload.size())};
    framed.insert(framed.end(), payload.begin(), payload.end());
    // The checksum makes the XOR of the finished frame with 0x50 zero, which is the check getVcp
    // applies.
    framed.push_back(xorOf(framed.data(), framed.size(), kReplySeed));
    m_reply = std::move(framed);
    // In Slow mode the reply becomes readable 200 ms after the request; otherwise it is readable
    // at once.
    m_replyReadyAt = now() + (m_mode == Mode::Slow ? kSlowReplyMs : 0);
}

void TLEmulatedMonitor::handleRequest(const uint8_t* payload, size_t size) {
    // Any new request discards an unread reply. Set and save requests queue nothing, so reads
    // after them see the null message.
    m_reply.clear();
    if (size == 0)
        return;
    const uint8_t op = payload[0];
    if (op == kOpGetVcp && size >= 2) {
        const uint8_t code = payload[1];
        auto it = m_registers.find(code);
        if (it == m_registers.end()) {
            // An unknown code is answered with result byte 1 and zeroed values.
            queueReply({kOpGetVcpReply, 0x01, code, 0, 0, 0, 0, 0});
            return;
        }
        const Register& r = it->second;
        // Brightness 75 of 100 gives the payload 02 00 10 00 00 64 00 4B: opcode, result, code,
        // type, then maximum and current as big-endian words.
        queueReply({kOpGetVcpReply, 0x00, code, 0x00, uint8_t(r.maximum >> 8), uint8_t(r.maximum & 0xFF),
                    uint8_t(r.current >> 8), uint8_t(r.current & 0xFF)});
        return;
    }
    if (op == kOpSetVcp && size >= 4) {
        const uint8_t code = payload[1];
        const int value = (payload[2] << 8) | payload[3];
        // The value is logged as received, before any clamping, even for codes the monitor lacks.
        record(code, value);
        if (code == kVcpSave) {
            ++m_saves;
        } else if (code == kVcpFactoryAll) {
            // Code 0x04 restores every register. Code 0x08 restores only 0x14, 0x16, 0x18 and
            // 0x1A, and only those that have factory values.
            m_registers = m_factory;
        } else if (code == kVcpFactoryColour) {
            for (uint8_t c : {uint8_t(0x14), uint8_t(0x16), uint8_t(0x18), uint8_t(0x1A)})
                if (m_factory.count(c))
                    m_registers[c] = m_factory[c];
        } else {
            auto it = m_registers.find(code);
            if (it != m_registers.end())
                it->second.current = std::min(value, it->second.maximum);
        }
        return;
    }
    if (op == kOpSave) {
        record(kOpSave, 0);
        ++m_saves;
        return;
    }
    if (op == kOpCapabilities && size >= 3) {
        // The offset is big-endian and echoed in the reply, which carries up to 32 characters from
        // there. Offset 32 returns characters 32 to 63, and an offset at or past the end returns
        // none.
        const size_t offset = size_t(payload[1] << 8 | payload[2]);
        const size_t total = sizeof(kCapabilities) - 1;
        std::vector<uint8_t> reply{kOpCapabilitiesReply, payload[1], payload[2]};
        for (size_t i = offset; i < total && i < offset + 32; ++i)
            reply.push_back(uint8_t(kCapabilities[i]));
        queueReply(std::move(reply));
    }
}
