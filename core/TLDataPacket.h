#pragma once

#include <cstdint>
#include <memory>

// Decoded form of one tablet input report. Built once, then shared read-only between threads.
class TLDataPacket {
public:
    enum Type : int32_t { Pen = 0, Key = 1, Dial = 2, Touch = 3 };
    explicit TLDataPacket(int32_t type) : type(type) {}
    virtual ~TLDataPacket();
    const int32_t type;
};

class TLPenDataPacket : public TLDataPacket {
public:
    TLPenDataPacket(int32_t x, int32_t y, uint16_t pressure, int8_t tiltX, int8_t tiltY, bool button1,
                    bool button2, uint32_t status)
        : TLDataPacket(Pen), x(x), y(y), pressure(pressure), tiltX(tiltX), tiltY(tiltY), button1(button1),
          button2(button2), status(status) {}
    // Pen processing rotates these in place before any other thread sees the packet.
    int32_t x;
    int32_t y;
    const uint16_t pressure;
    int8_t tiltX;
    int8_t tiltY;
    const bool button1;
    const bool button2;
    const uint32_t status;
};

class TLKeyDataPacket : public TLDataPacket {
public:
    TLKeyDataPacket(uint16_t key, bool pressed, uint8_t group)
        : TLDataPacket(Key), key(key), pressed(pressed), group(group) {}
    const uint16_t key;
    const bool pressed;
    const uint8_t group; // 0 hard express keys, 1 soft keys
};

class TLDialDataPacket : public TLDataPacket {
public:
    TLDialDataPacket(uint16_t dial, uint32_t direction)
        : TLDataPacket(Dial), dial(dial), direction(direction) {}
    const uint16_t dial;
    const uint32_t direction; // 0 dial key pressed, 1 and 2 the two turning directions
};

class TLTouchDataPacket : public TLDataPacket {
public:
    TLTouchDataPacket(uint16_t state, uint32_t gesture)
        : TLDataPacket(Touch), state(state), gesture(gesture) {}
    const uint16_t state;
    const uint32_t gesture;
};

using TLDataPacketPtr = std::shared_ptr<TLDataPacket>;
using TLPenDataPacketPtr = std::shared_ptr<TLPenDataPacket>;
using TLKeyDataPacketPtr = std::shared_ptr<TLKeyDataPacket>;
using TLDialDataPacketPtr = std::shared_ptr<TLDialDataPacket>;
using TLTouchDataPacketPtr = std::shared_ptr<TLTouchDataPacket>;
