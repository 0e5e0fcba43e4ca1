/*
 * Implements the DDC/CI backend against in-memory emulated monitors. open picks the one monitor
 * whose EDID equals the requested block. getVcp and setVcp then frame requests for address 0x37 on
 * that monitor, and reads poll it for the framed reply. Each failing step stores a numeric code in
 * m_error, which lastError reports. close and redetect just drop the open monitor.
 */
#include "TLEmulatedDdcBackend.h"

#include <chrono>
#include <thread>

namespace {
constexpr uint8_t kDdc = TLEmulatedMonitor::kDdcAddress;
constexpr int kErrorNoAck = 6;    // ENXIO: nobody acknowledged the address
constexpr int kErrorBadReply = 5; // EIO
constexpr int kErrorUnsupported = 95;
} // namespace

TLEmulatedDdcBackend::TLEmulatedDdcBackend(Setup setup) : m_setup(std::move(setup)) {}

void TLEmulatedDdcBackend::wait(int ms) {
    if (m_setup.sleep)
        m_setup.sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TLDdcStatus TLEmulatedDdcBackend::open(const std::vector<uint8_t>& edid) {
    // Every call is counted, failed ones included.
    ++m_opens;
    // Each open starts with no monitor and no error, so a failed open leaves nothing selected.
    m_open.reset();
    m_error = 0;
    if (m_setup.buses != TLDdcStatus::Ok)
        return m_setup.buses;
    std::shared_ptr<TLEmulatedMonitor> match;
    int matches = 0;
    for (const auto& monitor : m_setup.monitors) {
        // What the bus shows at 0x50.
        std::vector<uint8_t> block(128);
        const uint8_t zero = 0;
        if (!monitor->i2cWrite(TLEmulatedMonitor::kEdidAddress, &zero, 1) ||
            !monitor->i2cRead(TLEmulatedMonitor::kEdidAddress, block.data(), block.size()))
            continue;
        if (block == edid) {
            match = monitor;
            ++matches;
        }
    }
    if (matches == 0)
        return TLDdcStatus::NoDisplay;
    // Two monitors with the same EDID can't be told apart, so neither is chosen.
    if (matches > 1)
        return TLDdcStatus::AmbiguousDisplay;
    m_open = match;
    TLVcpValue probe;
    // Reading VCP 0x10 tests DDC/CI. Only a missing acknowledgement fails the open, so an
    // unsupported code or a bad reply still yields Ok.
    if (!getVcp(0x10, probe) && m_error == kErrorNoAck) {
        m_open.reset();
        return TLDdcStatus::NoReply;
    }
    return TLDdcStatus::Ok;
}

bool TLEmulatedDdcBackend::send(const std::vector<uint8_t>& payload) {
    // The frame is source 0x51, then 0x80 ORed with the payload length, the payload, and an XOR
    // checksum seeded with 0x6E, the write form of 0x37. A get request for 0x10 becomes 51 82 01
    // 10 followed by its checksum.
    std::vector<uint8_t> frame{0x51, uint8_t(0x80 | payload.size())};
    frame.insert(frame.end(), payload.begin(), payload.end());
    uint8_t sum = 0x6E;
    for (uint8_t b : frame)
        sum ^= b;
    frame.push_back(sum);
    if (!m_open->i2cWrite(kDdc, frame.data(), frame.size())) {
        m_error = kErrorNoAck;
        return false;
    }
    return true;
}

bool TLEmulatedDdcBackend::getVcp(uint8_t code, TLVcpValue& out) {
    if (!m_open)
        return false;
    if (!send({0x01, code}))
        return false;
    // With retries at 8 there are up to nine reads, each after replyDelayMs, so at 40 ms the reply
    // must be ready within 360 ms of waiting.
    for (int attempt = 0; attempt <= m_setup.retries; ++attempt) {
        wait(m_setup.replyDelayMs);
        uint8_t reply[11] = {};
        if (!m_open->i2cRead(kDdc, reply, sizeof(reply))) {
            m_error = kErrorNoAck;
            return false;
        }
        if ((reply[1] & 0x7F) == 0)
            continue; // the null message: not ready yet
        // Seeded with 0x50, the XOR over all eleven bytes, checksum included, is zero for a
        // well-formed reply.
        uint8_t sum = 0x50;
        for (uint8_t b : reply)
            sum ^= b;
        // The expected layout is 0x6E, length 8, opcode 0x02, result, the requested code, a type
        // byte, maximum and current as big-endian words, then the checksum.
        if (reply[0] != 0x6E || reply[1] != 0x88 || reply[2] != 0x02 || reply[4] != code || sum != 0) {
            m_error = kErrorBadReply;
            return false;
        }
        if (reply[3] != 0) {
            m_error = kErrorUnsupported;
            return false;
        }
        out.maximum = reply[6] << 8 | reply[7];
        out.current = reply[8] << 8 | reply[9];
        m_error = 0;
        return true;
    }
    m_error = kErrorBadReply;
    return false;
}

// Values must fit the 16-bit field. No reply is read, so success only means the frame was
// acknowledged.
bool TLEmulatedDdcBackend::setVcp(uint8_t code, int value) {
    if (!m_open || value < 0 || value > 0xFFFF)
        return false;
    if (!send({0x03, code, uint8_t(value >> 8), uint8_t(value & 0xFF)}))
        return false;
    m_error = 0;
    return true;
}
