/*
 * Out-of-line virtual destructors of the packet and event base classes.
 */
#include "core/TLDataPacket.h"
#include "core/TLEvent.h"

TLDataPacket::~TLDataPacket() = default;
TLEvent::~TLEvent() = default;
