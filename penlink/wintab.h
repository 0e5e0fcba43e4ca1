/*
 * penlink: the Wintab interface for Linux (X11).
 *
 * Link with `pkg-config --libs penlink` or load libpenlink.so.1 with dlopen. The types below are the
 * Wintab types fixed for Linux: LONG, UINT, DWORD, WTPKT and FIX32 are 32 bits, WCHAR is a UTF-16
 * code unit, HWND is an X window id, HCTX is pointer-sized, WPARAM and LPARAM are 64 bits. Text in
 * the narrow (A) forms is UTF-8.
 *
 * Window messages (WT_PACKET, WT_PROXIMITY, WT_CSRCHANGE, WT_CTXOPEN, ...) reach the window given to
 * WTOpen as X ClientMessage events of type PENLINK_MESSAGE_ATOM, format 32, sent to the client that
 * created the window. Decode them with penlink_decode_message. The pipe that brings the driver's
 * messages is started by the first call of WTInfoA, WTInfoW, WTOpenA or WTOpenW.
 *
 * Valid C (C99 and later) and C++.
 */
#ifndef PENLINK_WINTAB_H
#define PENLINK_WINTAB_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Basic types ---------------------------------------------------------------------------- */

typedef int32_t LONG;
typedef uint32_t UINT;
typedef uint32_t DWORD;
typedef int32_t BOOL;
typedef uint8_t BYTE;
typedef uint32_t WTPKT;
typedef uint32_t FIX32; /* 16.16 fixed point */
#ifdef __cplusplus
typedef char16_t WCHAR;
#else
typedef uint16_t WCHAR; /* the same type as C++'s char16_t */
#endif
typedef char CHAR;
typedef uint64_t HWND; /* X window id */
typedef uint64_t WPARAM;
typedef int64_t LPARAM;
typedef int64_t LRESULT;
typedef void* LPVOID;
typedef CHAR* LPSTR;
typedef WCHAR* LPWSTR;
typedef BYTE* LPBYTE;
typedef int* LPINT;
typedef UINT* LPUINT;

typedef struct penlink_ctx* HCTX; /* context handle 1..16 as a pointer-sized value; 0 = failure */
typedef struct penlink_mgr* HMGR;
typedef struct penlink_hook* HWTHOOK;
typedef BOOL (*WTENUMPROC)(HCTX, LPARAM);

#define PENLINK_FIX32(v) ((FIX32)((v)*65536.0))

/* ---- Posted window messages ------------------------------------------------------------------ */

/* Type (atom name) of the ClientMessage events that carry posted Wintab messages. data32[0] is the
 * message number, data32[1..2] wParam (low, high), data32[3..4] lParam (low, high). */
#define PENLINK_MESSAGE_ATOM "_PENLINK_WINTAB_MESSAGE"

typedef struct penlink_message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
} penlink_message;

/* Decodes the five 32-bit data words of a ClientMessage (xcb: event->data.data32). */
static inline penlink_message penlink_decode_message(const uint32_t data32[5]) {
    penlink_message m;
    m.message = data32[0];
    m.wParam = (WPARAM)data32[1] | ((WPARAM)data32[2] << 32);
    m.lParam = (LPARAM)((uint64_t)data32[3] | ((uint64_t)data32[4] << 32));
    return m;
}

/* The same for Xlib, whose XClientMessageEvent keeps the words in longs (event->data.l). */
static inline penlink_message penlink_decode_message_long(const long data_l[5]) {
    uint32_t w[5];
    int i;
    for (i = 0; i < 5; ++i)
        w[i] = (uint32_t)data_l[i];
    return penlink_decode_message(w);
}

/* ---- Messages -------------------------------------------------------------------------------- */

#define WT_DEFBASE 0x7FF0
#define WT_MAXOFFSET 0xF
#define WT_PACKET (WT_DEFBASE + 0)
#define WT_CTXOPEN (WT_DEFBASE + 1)
#define WT_CTXCLOSE (WT_DEFBASE + 2)
#define WT_CTXUPDATE (WT_DEFBASE + 3)
#define WT_CTXOVERLAP (WT_DEFBASE + 4)
#define WT_PROXIMITY (WT_DEFBASE + 5)
#define WT_INFOCHANGE (WT_DEFBASE + 6)
#define WT_CSRCHANGE (WT_DEFBASE + 7)
#define WT_MAX (WT_DEFBASE + WT_MAXOFFSET)

/* ---- Packet data items ----------------------------------------------------------------------- */

/*
 * Packet layout. A packet holds only the items selected by the context's lcPktData, in the order
 * of the bits below (PK_CONTEXT first, PK_ROTATION last), packed without any padding, each
 * little-endian:
 *
 *   PK_CONTEXT           8 bytes  HCTX, the context handle as a 64-bit value
 *   PK_STATUS            4        UINT, TPS_* flags
 *   PK_TIME              4        DWORD, milliseconds of the monotonic clock when the sample was
 *                                 taken (relative mode, lcPktMode & PK_TIME: 5, the report interval)
 *   PK_CHANGED           4        WTPKT
 *   PK_SERIAL_NUMBER     4        UINT, the serial that WTPacket and WTDataGet take
 *   PK_CURSOR            4        UINT, 1 pen, 2 eraser
 *   PK_BUTTONS           4        DWORD; absolute: one bit per button held (tip 1, lower barrel 2,
 *                                 upper barrel 4); relative (lcPktMode & PK_BUTTONS): the tip's
 *                                 change, TBN_* in the high word
 *   PK_X, PK_Y, PK_Z     4 each   LONG, output coordinates
 *   PK_NORMAL_PRESSURE   4        UINT
 *   PK_TANGENT_PRESSURE  4        UINT
 *   PK_ORIENTATION      12        ORIENTATION: azimuth, altitude, twist (tenths of a degree)
 *   PK_ROTATION         12        ROTATION: pitch, roll, yaw
 *
 * So a packet is never larger than 76 bytes. A C struct that describes a packet with PK_CONTEXT
 * must be packed, or the compiler may pad it to a multiple of 8 bytes, e.g.
 *
 *   #pragma pack(push, 1)
 *   typedef struct { HCTX ctx; UINT status; LONG x; LONG y; UINT pressure; } my_packet;
 *   #pragma pack(pop)
 */

#define PK_CONTEXT 0x0001
#define PK_STATUS 0x0002
#define PK_TIME 0x0004
#define PK_CHANGED 0x0008
#define PK_SERIAL_NUMBER 0x0010
#define PK_CURSOR 0x0020
#define PK_BUTTONS 0x0040
#define PK_X 0x0080
#define PK_Y 0x0100
#define PK_Z 0x0200
#define PK_NORMAL_PRESSURE 0x0400
#define PK_TANGENT_PRESSURE 0x0800
#define PK_ORIENTATION 0x1000
#define PK_ROTATION 0x2000

/* Packet status and button change values. */
#define TPS_PROXIMITY 0x0001
#define TPS_QUEUE_ERR 0x0002
#define TPS_MARGIN 0x0004
#define TPS_GRAB 0x0008
#define TPS_INVERT 0x0010
#define TBN_NONE 0
#define TBN_UP 1
#define TBN_DOWN 2

/* ---- Information categories and indexes ------------------------------------------------------ */

#define WTI_INTERFACE 1
#define IFC_WINTABID 1
#define IFC_SPECVERSION 2
#define IFC_IMPLVERSION 3
#define IFC_NDEVICES 4
#define IFC_NCURSORS 5
#define IFC_NCONTEXTS 6
#define IFC_CTXOPTIONS 7
#define IFC_CTXSAVESIZE 8
#define IFC_NEXTENSIONS 9
#define IFC_NMANAGERS 10

#define WTI_STATUS 2
#define STA_CONTEXTS 1
#define STA_SYSCTXS 2
#define STA_PKTRATE 3
#define STA_PKTDATA 4
#define STA_MANAGERS 5
#define STA_SYSTEM 6
#define STA_BUTTONUSE 7
#define STA_SYSBTNUSE 8

#define WTI_DEFCONTEXT 3
#define WTI_DEFSYSCTX 4
#define CTX_NAME 1
#define CTX_OPTIONS 2
#define CTX_STATUS 3
#define CTX_LOCKS 4
#define CTX_MSGBASE 5
#define CTX_DEVICE 6
#define CTX_PKTRATE 7
#define CTX_PKTDATA 8
#define CTX_PKTMODE 9
#define CTX_MOVEMASK 10
#define CTX_BTNDNMASK 11
#define CTX_BTNUPMASK 12
#define CTX_INORGX 13
#define CTX_INORGY 14
#define CTX_INORGZ 15
#define CTX_INEXTX 16
#define CTX_INEXTY 17
#define CTX_INEXTZ 18
#define CTX_OUTORGX 19
#define CTX_OUTORGY 20
#define CTX_OUTORGZ 21
#define CTX_OUTEXTX 22
#define CTX_OUTEXTY 23
#define CTX_OUTEXTZ 24
#define CTX_SENSX 25
#define CTX_SENSY 26
#define CTX_SENSZ 27
#define CTX_SYSMODE 28
#define CTX_SYSORGX 29
#define CTX_SYSORGY 30
#define CTX_SYSEXTX 31
#define CTX_SYSEXTY 32
#define CTX_SYSSENSX 33
#define CTX_SYSSENSY 34

#define WTI_DEVICES 100
#define DVC_NAME 1
#define DVC_HARDWARE 2
#define DVC_NCSRTYPES 3
#define DVC_FIRSTCSR 4
#define DVC_PKTRATE 5
#define DVC_PKTDATA 6
#define DVC_PKTMODE 7
#define DVC_CSRDATA 8
#define DVC_XMARGIN 9
#define DVC_YMARGIN 10
#define DVC_ZMARGIN 11
#define DVC_X 12
#define DVC_Y 13
#define DVC_Z 14
#define DVC_NPRESSURE 15
#define DVC_TPRESSURE 16
#define DVC_ORIENTATION 17
#define DVC_ROTATION 18

#define WTI_CURSORS 200
#define CSR_NAME 1
#define CSR_ACTIVE 2
#define CSR_PKTDATA 3
#define CSR_BUTTONS 4
#define CSR_BUTTONBITS 5
#define CSR_BTNNAMES 6
#define CSR_BUTTONMAP 7
#define CSR_SYSBTNMAP 8
#define CSR_NPBUTTON 9
#define CSR_NPBTNMARKS 10
#define CSR_NPRESPONSE 11
#define CSR_TPBUTTON 12
#define CSR_TPBTNMARKS 13
#define CSR_TPRESPONSE 14
#define CSR_PHYSID 15
#define CSR_MODE 16
#define CSR_MINPKTDATA 17
#define CSR_MINBUTTONS 18
#define CSR_CAPABILITIES 19
#define CSR_TYPE 20

/* Context options and status. */
#define CXO_SYSTEM 0x0001
#define CXO_PEN 0x0002
#define CXO_MESSAGES 0x0004
#define CXO_CSRMESSAGES 0x0008
#define CXO_MARGIN 0x8000
#define CXO_MGNINSIDE 0x4000
#define CXS_DISABLED 0x0001
#define CXS_OBSCURED 0x0002
#define CXS_ONTOP 0x0004

/* Hardware capabilities, units, system buttons. */
#define HWC_INTEGRATED 0x0001
#define HWC_TOUCH 0x0002
#define HWC_HARDPROX 0x0004
#define HWC_PHYSID_CURSORS 0x0008
#define TU_NONE 0
#define TU_INCHES 1
#define TU_CENTIMETERS 2
#define TU_CIRCLE 3
#define SBN_NONE 0x00
#define SBN_LCLICK 0x01
#define SBN_RCLICK 0x04
#define SBN_MCLICK 0x07

/* ---- Records ------------------------------------------------------------------------------- */

#define LCNAMELEN 40

typedef struct tagAXIS {
    LONG axMin;
    LONG axMax;
    UINT axUnits;
    FIX32 axResolution;
} AXIS;

typedef struct tagORIENTATION {
    int orAzimuth;
    int orAltitude;
    int orTwist;
} ORIENTATION;

typedef struct tagROTATION {
    int roPitch;
    int roRoll;
    int roYaw;
} ROTATION;

typedef struct tagLOGCONTEXTA {
    char lcName[LCNAMELEN];
    UINT lcOptions;
    UINT lcStatus;
    UINT lcLocks;
    UINT lcMsgBase;
    UINT lcDevice;
    UINT lcPktRate;
    WTPKT lcPktData;
    WTPKT lcPktMode;
    WTPKT lcMoveMask;
    DWORD lcBtnDnMask;
    DWORD lcBtnUpMask;
    LONG lcInOrgX;
    LONG lcInOrgY;
    LONG lcInOrgZ;
    LONG lcInExtX;
    LONG lcInExtY;
    LONG lcInExtZ;
    LONG lcOutOrgX;
    LONG lcOutOrgY;
    LONG lcOutOrgZ;
    LONG lcOutExtX;
    LONG lcOutExtY;
    LONG lcOutExtZ;
    FIX32 lcSensX;
    FIX32 lcSensY;
    FIX32 lcSensZ;
    BOOL lcSysMode;
    int lcSysOrgX;
    int lcSysOrgY;
    int lcSysExtX;
    int lcSysExtY;
    FIX32 lcSysSensX;
    FIX32 lcSysSensY;
} LOGCONTEXTA;

typedef struct tagLOGCONTEXTW {
    WCHAR lcName[LCNAMELEN];
    UINT lcOptions;
    UINT lcStatus;
    UINT lcLocks;
    UINT lcMsgBase;
    UINT lcDevice;
    UINT lcPktRate;
    WTPKT lcPktData;
    WTPKT lcPktMode;
    WTPKT lcMoveMask;
    DWORD lcBtnDnMask;
    DWORD lcBtnUpMask;
    LONG lcInOrgX;
    LONG lcInOrgY;
    LONG lcInOrgZ;
    LONG lcInExtX;
    LONG lcInExtY;
    LONG lcInExtZ;
    LONG lcOutOrgX;
    LONG lcOutOrgY;
    LONG lcOutOrgZ;
    LONG lcOutExtX;
    LONG lcOutExtY;
    LONG lcOutExtZ;
    FIX32 lcSensX;
    FIX32 lcSensY;
    FIX32 lcSensZ;
    BOOL lcSysMode;
    int lcSysOrgX;
    int lcSysOrgY;
    int lcSysExtX;
    int lcSysExtY;
    FIX32 lcSysSensX;
    FIX32 lcSysSensY;
} LOGCONTEXTW;

typedef LOGCONTEXTA* LPLOGCONTEXTA;
typedef LOGCONTEXTW* LPLOGCONTEXTW;

#ifdef __cplusplus
static_assert(sizeof(AXIS) == 16, "AXIS is 16 bytes");
static_assert(sizeof(LOGCONTEXTA) == 172, "LOGCONTEXTA is 172 bytes");
static_assert(sizeof(LOGCONTEXTW) == 212, "LOGCONTEXTW is 212 bytes");
static_assert(offsetof(LOGCONTEXTA, lcOptions) == 40, "lcOptions follows the name");
static_assert(offsetof(LOGCONTEXTW, lcOptions) == 80, "lcOptions follows the name");
#else
_Static_assert(sizeof(AXIS) == 16, "AXIS is 16 bytes");
_Static_assert(sizeof(LOGCONTEXTA) == 172, "LOGCONTEXTA is 172 bytes");
_Static_assert(sizeof(LOGCONTEXTW) == 212, "LOGCONTEXTW is 212 bytes");
_Static_assert(offsetof(LOGCONTEXTA, lcOptions) == 40, "lcOptions follows the name");
_Static_assert(offsetof(LOGCONTEXTW, lcOptions) == 80, "lcOptions follows the name");
#endif

/* ---- Functions ------------------------------------------------------------------------------- */

DWORD GetVersion(void);

UINT WTInfoA(UINT wCategory, UINT nIndex, LPVOID lpOutput);
UINT WTInfoW(UINT wCategory, UINT nIndex, LPVOID lpOutput);
HCTX WTOpenA(HWND hWnd, LPLOGCONTEXTA lpLogCtx, BOOL fEnable);
HCTX WTOpenW(HWND hWnd, LPLOGCONTEXTW lpLogCtx, BOOL fEnable);
BOOL WTClose(HCTX hCtx);
int WTPacketsGet(HCTX hCtx, int cMaxPkts, LPVOID lpPkts);
BOOL WTPacket(HCTX hCtx, UINT wSerial, LPVOID lpPkt);

BOOL WTEnable(HCTX hCtx, BOOL fEnable);
BOOL WTOverlap(HCTX hCtx, BOOL fToTop);

BOOL WTConfig(HCTX hCtx, HWND hWnd);
BOOL WTGetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx);
BOOL WTGetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx);
BOOL WTSetA(HCTX hCtx, LPLOGCONTEXTA lpLogCtx);
BOOL WTSetW(HCTX hCtx, LPLOGCONTEXTW lpLogCtx);
BOOL WTExtGet(HCTX hCtx, UINT wExt, LPVOID lpData);
BOOL WTExtSet(HCTX hCtx, UINT wExt, LPVOID lpData);
BOOL WTSave(HCTX hCtx, LPVOID lpSaveInfo);
HCTX WTRestore(HWND hWnd, LPVOID lpSaveInfo, BOOL fEnable);

int WTPacketsPeek(HCTX hCtx, int cMaxPkts, LPVOID lpPkts);
int WTDataGet(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts);
int WTDataPeek(HCTX hCtx, UINT wBegin, UINT wEnd, int cMaxPkts, LPVOID lpPkts, LPINT lpNPkts);
int WTQueueSizeGet(HCTX hCtx);
BOOL WTQueueSizeSet(HCTX hCtx, int nPkts);
BOOL WTQueuePacketsEx(HCTX hCtx, LPUINT lpOld, LPUINT lpNew);

HMGR WTMgrOpen(HWND hWnd, UINT wMsgBase);
BOOL WTMgrClose(HMGR hMgr);
BOOL WTMgrContextEnum(HMGR hMgr, WTENUMPROC lpEnumFunc, LPARAM lParam);
HWND WTMgrContextOwner(HMGR hMgr, HCTX hCtx);
HCTX WTMgrDefContext(HMGR hMgr, BOOL fSystem);
HCTX WTMgrDefContextEx(HMGR hMgr, UINT wDevice, BOOL fSystem);
UINT WTMgrDeviceConfig(HMGR hMgr, UINT wDevice, HWND hWnd);
BOOL WTMgrExt(HMGR hMgr, UINT wExt, LPVOID lpData);
BOOL WTMgrCsrEnable(HMGR hMgr, UINT wCursor, BOOL fEnable);
BOOL WTMgrCsrButtonMap(HMGR hMgr, UINT wCursor, LPBYTE lpLogBtns, LPBYTE lpSysBtns);
BOOL WTMgrCsrPressureBtnMarks(HMGR hMgr, UINT wCsr, DWORD lpNMarks, DWORD lpTMarks);
BOOL WTMgrCsrPressureResponse(HMGR hMgr, UINT wCsr, LPUINT lpNResp, LPUINT lpTResp);
BOOL WTMgrCsrExt(HMGR hMgr, UINT wCsr, UINT wExt, LPVOID lpData);
BOOL WTMgrCsrPressureBtnMarksEx(HMGR hMgr, UINT wCsr, LPUINT lpNMarks, LPUINT lpTMarks);
BOOL WTMgrConfigReplaceExA(HMGR hMgr, BOOL fInstall, LPSTR lpszModule, LPSTR lpszCfgProc);
BOOL WTMgrConfigReplaceExW(HMGR hMgr, BOOL fInstall, LPWSTR lpszModule, LPSTR lpszCfgProc);
HWTHOOK WTMgrPacketHookExA(HMGR hMgr, int nType, LPSTR lpszModule, LPSTR lpszHookProc);
HWTHOOK WTMgrPacketHookExW(HMGR hMgr, int nType, LPWSTR lpszModule, LPSTR lpszHookProc);
BOOL WTMgrPacketUnhook(HWTHOOK hHook);
LRESULT WTMgrPacketHookNext(HWTHOOK hHook, int nCode, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif

#endif /* PENLINK_WINTAB_H */
