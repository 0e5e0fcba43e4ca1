/*
 * Builds the Windows-style interface path of a HID device and takes it apart again: the node after
 * the last '#' is returned only as a single plain file name, and tlIsHidrawNode tells kernel node
 * names from user-space socket names.
 */
#include "platform/TLHidPath.h"

#include <cstdio>

std::string tlHidInterfacePath(uint16_t vendorId, uint16_t productId, int interfaceNumber,
                               const std::string& node) {
    // The longest ids text, "VID_FFFF&PID_FFFF&MI_FF", is 23 characters, well within the buffer.
    char ids[48];
    if (interfaceNumber >= 0)
        std::snprintf(ids, sizeof ids, "VID_%04X&PID_%04X&MI_%02X", vendorId, productId,
                      static_cast<unsigned>(interfaceNumber & 0xFF));
    else
        std::snprintf(ids, sizeof ids, "VID_%04X&PID_%04X", vendorId, productId);
    return std::string("\\\\?\\HID#") + ids + "#" + node;
}

std::string tlHidNodeFromPath(const std::string& path) {
    const size_t hash = path.rfind('#');
    if (hash == std::string::npos)
        return std::string();
    std::string node = path.substr(hash + 1);
    // A node with '/' or equal to "." or ".." yields an empty result, so a non-empty result is
    // always one path component.
    if (node.empty() || node.find('/') != std::string::npos || node == "." || node == "..")
        return std::string();
    return node;
}

bool tlIsHidrawNode(const std::string& node) {
    static const std::string prefix = "hidraw";
    // Only "hidraw" plus one to six characters qualifies, and the loop below requires them all to
    // be digits; "hidraw3" passes, "hidraw" and "hidraw1234567" fail.
    if (node.size() <= prefix.size() || node.size() > prefix.size() + 6 ||
        node.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (size_t i = prefix.size(); i < node.size(); ++i)
        if (node[i] < '0' || node[i] > '9')
            return false;
    return true;
}
