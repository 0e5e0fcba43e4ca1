/*
 * wintab-probe: a Wintab client for tests and for people. It loads libpenlink.so.1, opens an X
 * window and reads line commands on standard input; every ClientMessage that reaches its window
 * and every packet it reads is printed as one line.
 *
 *   wintab-probe [--lib PATH]        (default: libpenlink.so.1 beside the probe)
 *
 * Commands: info CAT IDX | open [0|1] | close | enable 0|1 | packets N | peek | packet SERIAL |
 *           queue | auto | focus | newwindow | fork | unload | exit-without-close | crash | ping |
 *           help | quit
 */
#define _POSIX_C_SOURCE 200809L

#include "penlink/wintab.h"

#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

/* Waits until the X server has handled every request sent so far. */
static void syncX(void);

/* Every export of the library, resolved by name. */
struct api {
    DWORD (*GetVersion)(void);
    UINT (*WTInfoA)(UINT, UINT, LPVOID);
    UINT (*WTInfoW)(UINT, UINT, LPVOID);
    HCTX (*WTOpenA)(HWND, LPLOGCONTEXTA, BOOL);
    HCTX (*WTOpenW)(HWND, LPLOGCONTEXTW, BOOL);
    BOOL (*WTClose)(HCTX);
    int (*WTPacketsGet)(HCTX, int, LPVOID);
    BOOL (*WTPacket)(HCTX, UINT, LPVOID);
    BOOL (*WTEnable)(HCTX, BOOL);
    BOOL (*WTOverlap)(HCTX, BOOL);
    BOOL (*WTConfig)(HCTX, HWND);
    BOOL (*WTGetA)(HCTX, LPLOGCONTEXTA);
    BOOL (*WTGetW)(HCTX, LPLOGCONTEXTW);
    BOOL (*WTSetA)(HCTX, LPLOGCONTEXTA);
    BOOL (*WTSetW)(HCTX, LPLOGCONTEXTW);
    BOOL (*WTExtGet)(HCTX, UINT, LPVOID);
    BOOL (*WTExtSet)(HCTX, UINT, LPVOID);
    BOOL (*WTSave)(HCTX, LPVOID);
    HCTX (*WTRestore)(HWND, LPVOID, BOOL);
    int (*WTPacketsPeek)(HCTX, int, LPVOID);
    int (*WTDataGet)(HCTX, UINT, UINT, int, LPVOID, LPINT);
    int (*WTDataPeek)(HCTX, UINT, UINT, int, LPVOID, LPINT);
    int (*WTQueueSizeGet)(HCTX);
    BOOL (*WTQueueSizeSet)(HCTX, int);
    BOOL (*WTQueuePacketsEx)(HCTX, LPUINT, LPUINT);
    HMGR (*WTMgrOpen)(HWND, UINT);
    BOOL (*WTMgrClose)(HMGR);
    BOOL (*WTMgrContextEnum)(HMGR, WTENUMPROC, LPARAM);
    HWND (*WTMgrContextOwner)(HMGR, HCTX);
    HCTX (*WTMgrDefContext)(HMGR, BOOL);
    HCTX (*WTMgrDefContextEx)(HMGR, UINT, BOOL);
    UINT (*WTMgrDeviceConfig)(HMGR, UINT, HWND);
    BOOL (*WTMgrExt)(HMGR, UINT, LPVOID);
    BOOL (*WTMgrCsrEnable)(HMGR, UINT, BOOL);
    BOOL (*WTMgrCsrButtonMap)(HMGR, UINT, LPBYTE, LPBYTE);
    BOOL (*WTMgrCsrPressureBtnMarks)(HMGR, UINT, DWORD, DWORD);
    BOOL (*WTMgrCsrPressureResponse)(HMGR, UINT, LPUINT, LPUINT);
    BOOL (*WTMgrCsrExt)(HMGR, UINT, UINT, LPVOID);
    BOOL (*WTMgrCsrPressureBtnMarksEx)(HMGR, UINT, LPUINT, LPUINT);
    BOOL (*WTMgrConfigReplaceExA)(HMGR, BOOL, LPSTR, LPSTR);
    BOOL (*WTMgrConfigReplaceExW)(HMGR, BOOL, LPWSTR, LPSTR);
    HWTHOOK (*WTMgrPacketHookExA)(HMGR, int, LPSTR, LPSTR);
    HWTHOOK (*WTMgrPacketHookExW)(HMGR, int, LPWSTR, LPSTR);
    BOOL (*WTMgrPacketUnhook)(HWTHOOK);
    LRESULT (*WTMgrPacketHookNext)(HWTHOOK, int, WPARAM, LPARAM);
};

static const char* const kExportNames[] = {
    "GetVersion",
    "WTInfoA",
    "WTInfoW",
    "WTOpenA",
    "WTOpenW",
    "WTClose",
    "WTPacketsGet",
    "WTPacket",
    "WTEnable",
    "WTOverlap",
    "WTConfig",
    "WTGetA",
    "WTGetW",
    "WTSetA",
    "WTSetW",
    "WTExtGet",
    "WTExtSet",
    "WTSave",
    "WTRestore",
    "WTPacketsPeek",
    "WTDataGet",
    "WTDataPeek",
    "WTQueueSizeGet",
    "WTQueueSizeSet",
    "WTQueuePacketsEx",
    "WTMgrOpen",
    "WTMgrClose",
    "WTMgrContextEnum",
    "WTMgrContextOwner",
    "WTMgrDefContext",
    "WTMgrDefContextEx",
    "WTMgrDeviceConfig",
    "WTMgrExt",
    "WTMgrCsrEnable",
    "WTMgrCsrButtonMap",
    "WTMgrCsrPressureBtnMarks",
    "WTMgrCsrPressureResponse",
    "WTMgrCsrExt",
    "WTMgrCsrPressureBtnMarksEx",
    "WTMgrConfigReplaceExA",
    "WTMgrConfigReplaceExW",
    "WTMgrPacketHookExA",
    "WTMgrPacketHookExW",
    "WTMgrPacketUnhook",
    "WTMgrPacketHookNext",
};
#define EXPORT_COUNT (sizeof kExportNames / sizeof kExportNames[0])
_Static_assert(sizeof(struct api) == EXPORT_COUNT * sizeof(void*), "one pointer per export");

/* The packet layout the probe asks for. */
#define PROBE_PKTDATA                                                                                        \
    (PK_STATUS | PK_SERIAL_NUMBER | PK_CURSOR | PK_BUTTONS | PK_X | PK_Y | PK_NORMAL_PRESSURE)
typedef struct {
    UINT status;
    UINT serial;
    UINT cursor;
    DWORD buttons;
    LONG x;
    LONG y;
    UINT pressure;
} probe_packet;
_Static_assert(sizeof(probe_packet) == 28, "packed as the library writes it");

static void* g_lib;
static struct api g_api;
static HCTX g_ctx;
static int g_auto;
static xcb_connection_t* g_conn;
static xcb_window_t g_window;
static xcb_atom_t g_atom;

static int load(const char* path) {
    g_lib = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!g_lib) {
        printf("error: %s\n", dlerror());
        return 0;
    }
    void** slots = (void**)&g_api;
    for (size_t i = 0; i < EXPORT_COUNT; ++i) {
        slots[i] = dlsym(g_lib, kExportNames[i]);
        if (!slots[i]) {
            printf("error: missing export %s\n", kExportNames[i]);
            return 0;
        }
    }
    printf("loaded %zu exports\n", EXPORT_COUNT);
    return 1;
}

static xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(g_conn, xcb_intern_atom(g_conn, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

static int createWindow(void) {
    int screenNumber = 0;
    g_conn = xcb_connect(NULL, &screenNumber);
    if (xcb_connection_has_error(g_conn)) {
        printf("error: no X display\n");
        return 0;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(g_conn));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    xcb_screen_t* screen = it.data;
    g_window = xcb_generate_id(g_conn);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(g_conn, XCB_COPY_FROM_PARENT, g_window, screen->root, 10, 10, 320, 240, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    const char* title = "wintab-probe";
    xcb_change_property(g_conn, XCB_PROP_MODE_REPLACE, g_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        (uint32_t)strlen(title), title);
    const uint32_t pid = (uint32_t)getpid();
    xcb_change_property(g_conn, XCB_PROP_MODE_REPLACE, g_window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32,
                        1, &pid);
    xcb_map_window(g_conn, g_window);
    g_atom = atom(PENLINK_MESSAGE_ATOM);
    xcb_flush(g_conn);
    printf("window 0x%x\n", g_window);
    return 1;
}

static void syncX(void) {
    free(xcb_get_input_focus_reply(g_conn, xcb_get_input_focus(g_conn), NULL));
}

static void printPacket(const char* what, const probe_packet* p) {
    printf("%s serial=%u status=%u cursor=%u buttons=%u x=%d y=%d pressure=%u\n", what, p->serial, p->status,
           p->cursor, p->buttons, p->x, p->y, p->pressure);
}

static void printHex(const char* label, UINT size, const unsigned char* bytes, int wrote) {
    printf("%s size=%u", label, size);
    if (wrote && size > 0) {
        printf(" bytes=");
        for (UINT i = 0; i < size && i < 256; ++i)
            printf("%02x", bytes[i]);
    }
    printf("\n");
}

static void onMessage(const xcb_client_message_event_t* e) {
    if (e->type != g_atom || e->format != 32)
        return;
    const penlink_message m = penlink_decode_message(e->data.data32);
    printf("msg 0x%x w=%llu l=%lld\n", m.message, (unsigned long long)m.wParam, (long long)m.lParam);
    if (g_auto && g_lib && m.message == WT_PACKET && g_ctx) {
        probe_packet p;
        if (g_api.WTPacket(g_ctx, (UINT)m.wParam, &p))
            printPacket("packet", &p);
        else
            printf("packet none\n");
    }
}

static void pumpX(void) {
    xcb_generic_event_t* e;
    while ((e = xcb_poll_for_event(g_conn)) != NULL) {
        if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE)
            onMessage((const xcb_client_message_event_t*)e);
        free(e);
    }
}

static int needLib(void) {
    if (!g_lib)
        printf("error: unloaded\n");
    return g_lib != NULL;
}

static void openContext(int enable) {
    LOGCONTEXTA lc;
    memset(&lc, 0, sizeof lc);
    g_api.WTInfoA(WTI_DEFCONTEXT, 0, &lc);
    strncpy(lc.lcName, "wintab-probe", LCNAMELEN - 1);
    lc.lcOptions |= CXO_MESSAGES | CXO_CSRMESSAGES;
    lc.lcPktData = PROBE_PKTDATA;
    lc.lcPktMode = 0;
    g_ctx = g_api.WTOpenA(g_window, &lc, enable);
    printf("open ctx=%lu out=%d,%d,%d,%d\n", (unsigned long)(uintptr_t)g_ctx, lc.lcOutOrgX, lc.lcOutOrgY,
           lc.lcOutExtX, lc.lcOutExtY);
}

static int command(char* line) {
    char* save = NULL;
    const char* cmd = strtok_r(line, " \t\r\n", &save);
    const char* a1 = strtok_r(NULL, " \t\r\n", &save);
    const char* a2 = strtok_r(NULL, " \t\r\n", &save);
    if (!cmd)
        return 1;
    if (strcmp(cmd, "quit") == 0) {
        if (g_lib && g_ctx)
            g_api.WTClose(g_ctx);
        return 0;
    } else if (strcmp(cmd, "ping") == 0) {
        pumpX();
        printf("pong\n");
    } else if (strcmp(cmd, "help") == 0) {
        printf(
            "commands: info CAT IDX | open [0|1] | close | enable 0|1 | packets N | peek | packet SERIAL | "
            "queue | auto | focus | newwindow | fork | unload | exit-without-close | crash | ping | quit\n");
    } else if (strcmp(cmd, "info") == 0) {
        if (!needLib())
            return 1;
        const UINT cat = a1 ? (UINT)strtoul(a1, NULL, 0) : 0, idx = a2 ? (UINT)strtoul(a2, NULL, 0) : 0;
        static unsigned char buf[4096];
        memset(buf, 0, sizeof buf);
        printHex("infoA", g_api.WTInfoA(cat, idx, buf), buf, 1);
        memset(buf, 0, sizeof buf);
        printHex("infoW", g_api.WTInfoW(cat, idx, buf), buf, 1);
    } else if (strcmp(cmd, "open") == 0) {
        if (needLib())
            openContext(a1 ? atoi(a1) : 1);
    } else if (strcmp(cmd, "close") == 0) {
        if (needLib()) {
            printf("close %d\n", g_api.WTClose(g_ctx));
            g_ctx = 0;
        }
    } else if (strcmp(cmd, "enable") == 0) {
        if (needLib())
            printf("enable %d\n", g_api.WTEnable(g_ctx, a1 ? atoi(a1) : 1));
    } else if (strcmp(cmd, "packets") == 0 || strcmp(cmd, "peek") == 0) {
        if (!needLib())
            return 1;
        const int peek = strcmp(cmd, "peek") == 0;
        int n = a1 ? atoi(a1) : 32;
        if (n < 0 || n > 256)
            n = 256;
        probe_packet packets[256];
        const int got = peek ? g_api.WTPacketsPeek(g_ctx, n, packets) : g_api.WTPacketsGet(g_ctx, n, packets);
        printf("%s %d\n", cmd, got);
        for (int i = 0; i < got; ++i)
            printPacket("packet", &packets[i]);
    } else if (strcmp(cmd, "packet") == 0) {
        if (!needLib())
            return 1;
        probe_packet p;
        if (g_api.WTPacket(g_ctx, a1 ? (UINT)strtoul(a1, NULL, 0) : 0, &p))
            printPacket("packet", &p);
        else
            printf("packet none\n");
    } else if (strcmp(cmd, "queue") == 0) {
        if (!needLib())
            return 1;
        UINT oldest = 0, next = 0;
        const BOOL ok = g_api.WTQueuePacketsEx(g_ctx, &oldest, &next);
        printf("queue ok=%d old=%u new=%u\n", ok, oldest, next);
    } else if (strcmp(cmd, "auto") == 0) {
        g_auto = !g_auto;
        printf("auto %d\n", g_auto);
    } else if (strcmp(cmd, "focus") == 0) {
        xcb_set_input_focus(g_conn, XCB_INPUT_FOCUS_POINTER_ROOT, g_window, XCB_CURRENT_TIME);
        xcb_flush(g_conn);
        printf("focus 0x%x\n", g_window);
    } else if (strcmp(cmd, "unload") == 0) {
        if (g_lib) {
            dlclose(g_lib);
            g_lib = NULL;
            memset(&g_api, 0, sizeof g_api);
        }
        printf("unloaded\n");
    } else if (strcmp(cmd, "newwindow") == 0) {
        /* The old window goes away (a context may still name it); a new one takes its place. */
        xcb_destroy_window(g_conn, g_window);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(g_conn)).data;
        g_window = xcb_generate_id(g_conn);
        const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(g_conn, XCB_COPY_FROM_PARENT, g_window, screen->root, 10, 10, 320, 240, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        xcb_map_window(g_conn, g_window);
        syncX();
        printf("window 0x%x\n", g_window);
    } else if (strcmp(cmd, "fork") == 0) {
        /* A child that only exits, as a program that forks a helper does: exit() runs the
         * library's unload in the child. The parent waits for it at most 5 s. */
        fflush(stdout);
        const pid_t child = fork();
        if (child == 0)
            exit(0);
        int status = 0;
        pid_t done = 0;
        for (int waited = 0; waited < 500 && (done = waitpid(child, &status, WNOHANG)) == 0; ++waited)
            nanosleep(&(struct timespec){0, 10000000}, NULL);
        if (done == child)
            printf("child exited %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        else {
            kill(child, SIGKILL);
            waitpid(child, NULL, 0);
            printf("child hung\n");
        }
    } else if (strcmp(cmd, "exit-without-close") == 0) {
        printf("exiting\n");
        fflush(stdout);
        exit(0);
    } else if (strcmp(cmd, "crash") == 0) {
        printf("crashing\n");
        fflush(stdout);
        kill(getpid(), SIGKILL);
    } else {
        printf("error: unknown command %s\n", cmd);
    }
    return 1;
}

static const char* defaultLibrary(char* buf, size_t size) {
    const ssize_t n = readlink("/proc/self/exe", buf, size - 1);
    if (n <= 0)
        return "libpenlink.so.1";
    buf[n] = 0;
    char* slash = strrchr(buf, '/');
    if (!slash || (size_t)(slash - buf) + sizeof "/libpenlink.so.1" > size)
        return "libpenlink.so.1";
    strcpy(slash, "/libpenlink.so.1");
    return buf;
}

int main(int argc, char** argv) {
    setvbuf(stdout, NULL, _IOLBF, 0);
    char pathBuf[PATH_MAX];
    const char* path = NULL;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--lib") == 0 && i + 1 < argc)
            path = argv[++i];
    }
    if (!path)
        path = defaultLibrary(pathBuf, sizeof pathBuf);
    if (!createWindow() || !load(path))
        return 1;
    printf("ready\n");

    char line[512];
    size_t fill = 0;
    struct pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(g_conn), POLLIN, 0}};
    for (;;) {
        pumpX();
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        if (fds[1].revents & (POLLHUP | POLLERR))
            break;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t n = read(STDIN_FILENO, line + fill, sizeof line - 1 - fill);
            if (n <= 0)
                break;
            fill += (size_t)n;
            char* nl;
            while ((nl = memchr(line, '\n', fill)) != NULL) {
                *nl = 0;
                const size_t used = (size_t)(nl - line) + 1;
                char cmd[512];
                memcpy(cmd, line, used);
                memmove(line, line + used, fill - used);
                fill -= used;
                pumpX();
                if (!command(cmd))
                    goto done;
            }
            if (fill == sizeof line - 1)
                fill = 0; /* an overlong line is dropped */
        }
    }
done:
    xcb_disconnect(g_conn);
    return 0;
}
