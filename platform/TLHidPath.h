#pragma once

#include <cstdint>
#include <string>

// Interface paths of HID devices. Every device, kernel node or user-space socket, is named by a
// Windows-style interface path so that matching by VID_, PID_ and MI_ works the same everywhere:
//
//   \\?\HID#VID_vvvv&PID_pppp&MI_ii#<node>     (vvvv, pppp, ii upper-case hexadecimal)
//   \\?\HID#VID_vvvv&PID_pppp#<node>           (device without a USB interface number)
//
// <node> is the kernel node name ("hidraw3") or the file name of a user-space device socket
// (see TLUserHidProtocol.h). The layer maps a path back to its node when opening.

// Builds the path; interfaceNumber < 0 leaves out the MI_ part.
std::string tlHidInterfacePath(uint16_t vendorId, uint16_t productId, int interfaceNumber,
                               const std::string& node);

// The node part of a path (the text after the last '#'); empty when the path has no '#' or the
// node is empty or contains '/'.
std::string tlHidNodeFromPath(const std::string& path);

// True for kernel node names of the form "hidraw<digits>".
bool tlIsHidrawNode(const std::string& node);
