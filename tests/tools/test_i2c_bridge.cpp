// The i2c-tiny-usb bridge's vendor requests and the emulated monitor behind it, without a kernel.
#include "TLI2cTinyUsbBridge.h"

#include <gtest/gtest.h>

namespace {

// A vendor request to the bridge's interface, as the kernel's i2c-tiny-usb driver sends it.
TLUsbIpDevice::Transfer vendor(uint8_t request, bool in, uint16_t value, uint16_t index, size_t length,
                               std::vector<uint8_t> data = {}) {
    // bmRequestType 0xC1 is a vendor request to the interface with data flowing to the host, and
    // 0x41 is the same toward the device. Value and index go out little-endian. An OUT transfer's
    // length is the size of its data.
    TLUsbIpDevice::Transfer t;
    t.in = in;
    t.length = in ? length : data.size();
    t.setup[0] = in ? 0xC1 : 0x41;
    t.setup[1] = request;
    t.setup[2] = uint8_t(value);
    t.setup[3] = uint8_t(value >> 8);
    t.setup[4] = uint8_t(index);
    t.setup[5] = uint8_t(index >> 8);
    t.data = std::move(data);
    return t;
}

struct Bus {
    TLEmulatedMonitor monitor;
    TLI2cTinyUsbBridge bridge{monitor};

    // One I2C message through the bridge (I2C_IO with start and stop), then the status request.
    bool message(uint8_t address, bool read, std::vector<uint8_t>& data) {
        std::vector<uint8_t> answer;
        // Request 4|1|2 is I2C_IO with start and stop. Value 1 marks a read and index carries the
        // 7-bit address. A write sends the caller's bytes; a read sends none and expects
        // data.size() back.
        EXPECT_TRUE(bridge.control(
            vendor(4 | 1 | 2, read, read ? 1 : 0, address, data.size(), read ? std::vector<uint8_t>{} : data),
            answer));
        if (read) {
            EXPECT_EQ(answer.size(), data.size());
            data = answer;
        }
        // Status request 3 answers one byte; 1 means the address acknowledged, and message returns
        // exactly that. An address with nobody behind it, such as 0x30 below, gives false.
        EXPECT_TRUE(bridge.control(vendor(3, true, 0, 0, 1), answer));
        return answer.size() == 1 && answer[0] == 1;
    }
};

std::vector<uint8_t> frame(std::vector<uint8_t> payload) {
    std::vector<uint8_t> f{0x51, uint8_t(0x80 | payload.size())};
    for (uint8_t b : payload)
        f.push_back(b);
    // The checksum XORs 0x6E (0x37 shifted left once) with every frame byte. For frame({0x01,
    // 0x10}) the bytes are 51 82 01 10, and the checksum comes to 0xAC.
    uint8_t sum = 0x6E;
    for (uint8_t b : f)
        sum ^= b;
    f.push_back(sum);
    return f;
}

} // namespace

TEST(I2cBridge, AnswersTheDriversSetupRequests) {
    Bus bus;
    std::vector<uint8_t> answer;
    // Request 1 returns the four-byte functionality mask. Request 2 with value 10 is accepted with
    // no data. The unknown request 9 is refused.
    ASSERT_TRUE(bus.bridge.control(vendor(1, true, 0, 0, 4), answer));
    ASSERT_EQ(answer.size(), 4u);
    EXPECT_EQ(answer[0] & 1, 1); // plain I2C messages
    EXPECT_TRUE(bus.bridge.control(vendor(2, false, 10, 0, 0), answer));
    EXPECT_FALSE(bus.bridge.control(vendor(9, true, 0, 0, 1), answer));
    // idVendor and idProduct sit little-endian at bytes 8 to 11 of the device descriptor. Byte 2
    // of the configuration descriptor is the low byte of its total length.
    const std::vector<uint8_t> device = bus.bridge.deviceDescriptor();
    EXPECT_EQ(device[8] | device[9] << 8, TLI2cTinyUsbBridge::kVendorId);
    EXPECT_EQ(device[10] | device[11] << 8, TLI2cTinyUsbBridge::kProductId);
    const std::vector<uint8_t> config = bus.bridge.configDescriptor();
    EXPECT_EQ(config[2], config.size());
}

// EDID by offset, DDC/CI get and set with their checksums, the null message, absent addresses and
// the silent monitor.
TEST(I2cBridge, CarriesEdidAndDdcCi) {
    Bus bus;
    // Writing offset 0 to 0x50 first makes the next 128-byte read return the EDID from its start.
    std::vector<uint8_t> offset{0x00};
    EXPECT_TRUE(bus.message(0x50, false, offset));
    std::vector<uint8_t> edid(128);
    EXPECT_TRUE(bus.message(0x50, true, edid));
    EXPECT_EQ(edid, bus.monitor.edid());

    // With no request pending, the monitor answers the null message: 0x80 for zero length, then
    // 0xBE, which is 0x6E ^ 0x80 ^ 0x50.
    std::vector<uint8_t> reply(11);
    EXPECT_TRUE(bus.message(0x37, true, reply));
    EXPECT_EQ(std::vector<uint8_t>(reply.begin(), reply.begin() + 3),
              std::vector<uint8_t>({0x6E, 0x80, 0xBE}));

    std::vector<uint8_t> get = frame({0x01, 0x10});
    EXPECT_TRUE(bus.message(0x37, false, get));
    EXPECT_TRUE(bus.message(0x37, true, reply));
    // A reply XORed byte by byte with 0x50 comes to zero when its checksum is right.
    uint8_t sum = 0x50;
    for (uint8_t b : reply)
        sum ^= b;
    EXPECT_EQ(sum, 0);
    // The reply reads: opcode 0x02, result 0x00, code 0x10, type 0x00, then maximum 0x0064 = 100
    // and current 0x004B = 75, each high byte first.
    EXPECT_EQ(std::vector<uint8_t>(reply.begin(), reply.begin() + 10),
              std::vector<uint8_t>({0x6E, 0x88, 0x02, 0x00, 0x10, 0x00, 0x00, 100, 0x00, 75}));

    std::vector<uint8_t> unknown = frame({0x01, 0x42});
    EXPECT_TRUE(bus.message(0x37, false, unknown));
    EXPECT_TRUE(bus.message(0x37, true, reply));
    EXPECT_EQ(reply[3], 0x01); // unsupported code

    // A set whose checksum is flipped is still acknowledged on the bus but leaves the value at 75.
    std::vector<uint8_t> set = frame({0x03, 0x10, 0x00, 33});
    std::vector<uint8_t> corrupt = set;
    corrupt.back() ^= 0xFF;
    EXPECT_TRUE(bus.message(0x37, false, corrupt));
    EXPECT_EQ(bus.monitor.reg(0x10).current, 75);
    EXPECT_TRUE(bus.message(0x37, false, set));
    EXPECT_EQ(bus.monitor.reg(0x10).current, 33);
    std::vector<uint8_t> save = frame({0x0C});
    EXPECT_TRUE(bus.message(0x37, false, save));
    EXPECT_EQ(bus.monitor.saves(), 1);
    ASSERT_EQ(bus.monitor.writes().size(), 2u);
    EXPECT_EQ(bus.monitor.writes()[0].value, 33);

    std::vector<uint8_t> nobody{0};
    EXPECT_FALSE(bus.message(0x30, false, nobody));
    // In silent mode 0x37 stops acknowledging while the EDID address 0x50 still does.
    bus.monitor.setMode(TLEmulatedMonitor::Mode::Silent);
    EXPECT_FALSE(bus.message(0x37, false, get));
    EXPECT_TRUE(bus.message(0x50, false, offset));
}
