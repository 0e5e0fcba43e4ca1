// The DDC/CI backend on libddcutil, built as a plugin of its own (see CMakeLists.txt).
#include "platform/TLDdcBackend.h"

#include <ddcutil_c_api.h>
#include <ddcutil_status_codes.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <glob.h>
#include <string>
#include <unistd.h>

namespace {

// The library's report streams go nowhere: the driver's standard output carries its own
// diagnostic lines only.
FILE* quietStream() {
    // The sink is opened once per process; when fopen fails, silenceLibrary leaves the library's
    // streams alone.
    static FILE* sink = std::fopen("/dev/null", "w");
    return sink;
}

void silenceLibrary() {
    if (FILE* sink = quietStream()) {
        ddca_set_fout(sink);
        ddca_set_ferr(sink);
    }
}

// Whether any I2C device node exists, and whether one can be opened for reading and writing.
TLDdcStatus checkBuses(int& error) {
    glob_t found{};
    const int rc = ::glob("/dev/i2c-*", 0, nullptr, &found);
    // No match, or any glob error, counts as having no buses, reported as ENOENT.
    if (rc != 0 || found.gl_pathc == 0) {
        ::globfree(&found);
        error = ENOENT;
        return TLDdcStatus::NoBuses;
    }
    // Assumes no permission until a node opens. The error keeps the last errno that was neither
    // EACCES nor EPERM, and otherwise stays EACCES.
    TLDdcStatus status = TLDdcStatus::NoPermission;
    error = EACCES;
    for (size_t i = 0; i < found.gl_pathc; ++i) {
        // The node is opened only as a test and is closed at once; O_NONBLOCK keeps the open from
        // waiting.
        const int fd = ::open(found.gl_pathv[i], O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            status = TLDdcStatus::Ok;
            error = 0;
            break;
        }
        if (errno != EACCES && errno != EPERM)
            error = errno;
    }
    ::globfree(&found);
    return status;
}

class TLDdcutilBackend final : public ITLDdcBackend {
public:
    TLDdcutilBackend() { silenceLibrary(); }
    ~TLDdcutilBackend() override { close(); }

    TLDdcStatus open(const std::vector<uint8_t>& edid) override {
        close();
        silenceLibrary();
        m_error = 0;
        const TLDdcStatus buses = checkBuses(m_error);
        if (buses != TLDdcStatus::Ok)
            return buses;
        // Only a 128-byte EDID is accepted, because it is compared byte for byte with ddcutil's
        // edid_bytes.
        if (edid.size() != 128) {
            m_error = EINVAL;
            return TLDdcStatus::NoDisplay;
        }
        // redetect only sets a flag, so the costly rescan happens once, at the next open.
        if (m_redetect) {
            m_redetect = false;
            ddca_redetect_displays();
        }
        DDCA_Display_Info_List* list = nullptr;
        // The true argument keeps displays that gave no DDC reply in the list, with dispno ≤ 0, so
        // NoReply can be told apart from NoDisplay.
        m_error = ddca_get_display_info_list2(true, &list);
        if (m_error != 0 || !list)
            return TLDdcStatus::NoDisplay;
        int matches = 0;
        bool answers = false;
        DDCA_Display_Ref ref = nullptr;
        // Every match is counted. ref and answers come from the last match but are used only when
        // it was the only one.
        for (int i = 0; i < list->ct; ++i) {
            const DDCA_Display_Info& info = list->info[i];
            if (std::memcmp(info.edid_bytes, edid.data(), 128) != 0)
                continue;
            ++matches;
            ref = info.dref;
            answers = info.dispno > 0;
        }
        ddca_free_display_info_list(list);
        if (matches == 0)
            return TLDdcStatus::NoDisplay;
        if (matches > 1)
            return TLDdcStatus::AmbiguousDisplay;
        if (!answers)
            return TLDdcStatus::NoReply;
        // The true argument waits for the display rather than failing when it is busy.
        m_error = ddca_open_display2(ref, true, &m_handle);
        if (m_error != 0) {
            m_handle = nullptr;
            return TLDdcStatus::NoReply;
        }
        return TLDdcStatus::Ok;
    }

    void close() override {
        if (m_handle)
            ddca_close_display(m_handle);
        m_handle = nullptr;
    }

    void redetect() override {
        close();
        m_redetect = true;
    }

    bool getVcp(uint8_t code, TLVcpValue& out) override {
        if (!m_handle)
            return false;
        DDCA_Non_Table_Vcp_Value value{};
        m_error = ddca_get_non_table_vcp_value(m_handle, code, &value);
        if (m_error != 0)
            return false;
        // The high and low bytes combine into one value, e.g. mh 0 and ml 100 make a maximum of
        // 100.
        out.maximum = (value.mh << 8) | value.ml;
        out.current = (value.sh << 8) | value.sl;
        return true;
    }

    bool setVcp(uint8_t code, int value) override {
        // Only 0..0xFFFF fits into the two bytes sent; 300, for example, goes out as 0x01 and
        // 0x2C.
        if (!m_handle || value < 0 || value > 0xFFFF)
            return false;
        m_error = ddca_set_non_table_vcp_value(m_handle, code, uint8_t(value >> 8), uint8_t(value & 0xFF));
        return m_error == 0;
    }

    // Holds the status of the last ddcutil call, or an errno from open.
    int lastError() const override { return m_error; }

private:
    DDCA_Display_Handle m_handle = nullptr;
    int m_error = 0;
    bool m_redetect = false;
};

} // namespace

// The plugin's one entry point (looked up by TLDdcLoader.cpp).
extern "C" __attribute__((visibility("default"))) ITLDdcBackend* tl_ddc_create_backend() {
    // Returns a raw pointer; the loader that calls it owns the backend.
    return new TLDdcutilBackend();
}
