/*
 * Assembles the Linux Penlink platform: one TLLinuxWintabPlatform is shared by the Wintab block
 * and the IPC client, and the xcb windows and /proc process objects are added alongside.
 */
#include "platform/linux/penlink/TLLinuxPenlinkPlatform.h"

#include "penlink/IPCClient.h"
#include "penlink/TLWintabBlock.h"
#include "platform/linux/penlink/TLLinuxPenlinkProcess.h"
#include "platform/linux/penlink/TLXcbWindows.h"
#include "platform/linux/wintab/TLLinuxWintabPlatform.h"

TLPenlink::Platform tlLinuxPenlinkPlatform() {
    // The objects of this user and X display, in the per-user runtime directory.
    auto wintabPlatform = std::make_shared<TLLinuxWintabPlatform>();
    TLPenlink::Platform p;
    p.block = std::make_unique<TLWintabBlock>(wintabPlatform);
    p.pipe = std::make_unique<IPCClient>(wintabPlatform);
    p.windows = std::make_unique<TLXcbWindows>();
    p.process = std::make_unique<TLLinuxPenlinkProcess>();
    return p;
}
