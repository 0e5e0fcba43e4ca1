/*
 * Runs one end of the pipe between driver and library, in server or client mode as the constructor
 * chose. open() first calls close(). In server mode it then blocks in the listener's accept and
 * keeps the accepted stream; in client mode it connects through the platform and starts a reader
 * thread that reassembles records and passes copies of them to the data callback. write() sends
 * under m_streamMutex and drops the connection after any incomplete send. stop() sets m_stop and
 * shuts the stream down so that a blocked receive returns; close() also joins the reader and
 * releases the stream, and the destructor calls it.
 */
#include "wintab/InterprocessCommunication.h"

namespace wintab {

InterprocessCommunication::InterprocessCommunication(std::shared_ptr<ITLWintabPlatform> platform,
                                                     std::string baseName, TLWintabLogFn log)
    : m_platform(std::move(platform)), m_name(std::move(baseName)), m_clientMode(true),
      m_log(std::move(log)) {}

InterprocessCommunication::InterprocessCommunication(std::shared_ptr<ITLWintabListener> listener,
                                                     TLWintabLogFn log)
    : m_listener(std::move(listener)), m_clientMode(false), m_log(std::move(log)) {}

InterprocessCommunication::~InterprocessCommunication() {
    close();
}

void InterprocessCommunication::log(const std::string& line) const {
    if (m_log)
        m_log(line);
}

bool InterprocessCommunication::open(StateCallback stateCallback, DataCallback dataCallback, uint32_t id,
                                     uint32_t connectTimeoutMs) {
    // Closing first joins the reader of any earlier open, so m_reader can be assigned below;
    // assigning to a joinable std::thread calls std::terminate.
    close();
    m_stop = false;
    m_stateCallback = std::move(stateCallback);
    m_dataCallback = std::move(dataCallback);

    if (!m_clientMode) {
        if (!m_listener)
            return false;
        std::unique_ptr<ITLWintabStream> accepted;
        // The loop repeats while the listener reports earlier clients that have gone, so it ends
        // only with a new client, a failure, or nothing accepted.
        for (;;) {
            uint32_t goneId = 0;
            const TLWintabAcceptResult result = m_listener->accept(accepted, id, goneId);
            if (result != TLWintabAcceptResult::PeerGone)
                break;
            // An earlier client of this listener left: its end is reported here, since nobody
            // reads from a server-mode connection.
            if (m_stateCallback)
                m_stateCallback(nullptr, goneId, 0);
        }
        if (!accepted)
            return false;
        // stop() may have run while accept was blocked, so the accepted stream is shut down here
        // instead of being kept.
        if (m_stop) {
            accepted->shutdown();
            return false;
        }
        {
            std::lock_guard<std::mutex> guard(m_streamMutex);
            m_stream = std::move(accepted);
        }
        m_id = id;
        log("new client idd:" + std::to_string(id));
        m_connected = true;
        return true;
    }

    if (!m_platform)
        return false;
    std::unique_ptr<ITLWintabStream> stream = m_platform->connect(m_name, connectTimeoutMs);
    if (!stream)
        return false;
    {
        std::lock_guard<std::mutex> guard(m_streamMutex);
        m_stream = std::move(stream);
    }
    m_id = id;
    if (m_stateCallback)
        m_stateCallback(nullptr, m_id, 1);
    m_stop = false;
    m_connected = true;
    // The thread starts only after m_stream and m_connected are set, because readLoop copies the
    // stream as soon as it starts.
    m_reader = std::thread([this] { readLoop(); });
    return true;
}

void InterprocessCommunication::readLoop() {
    // The shared copy keeps the stream alive even if close() resets m_stream while receive is
    // blocked.
    std::shared_ptr<ITLWintabStream> stream;
    {
        std::lock_guard<std::mutex> guard(m_streamMutex);
        stream = m_stream;
    }
    log("ConnectNamedPipe conn");
    PipeRecordAssembler assembler;
    // There is room for 32 records (1024 bytes) per receive. A read need not end on a record
    // boundary, because the assembler keeps any partial record until the next read.
    uint8_t buffer[kPipeMessageSize * 32];
    while (stream && !m_stop) {
        const long got = stream->receive(buffer, sizeof buffer);
        // The peer closed, the endpoint was stopped, or the wait failed: a reader never retries
        // a failed wait in a loop.
        if (got <= 0 || m_stop)
            break;
        if (!m_dataCallback)
            continue;
        assembler.feed(buffer, size_t(got), [this](const uint8_t* record) {
            // Each record is copied into its own vector, because buffer is overwritten by the next
            // receive.
            m_dataCallback(m_id, std::make_shared<std::vector<uint8_t>>(record, record + kPipeMessageSize));
        });
    }
    m_connected = false;
    if (m_stateCallback)
        m_stateCallback(nullptr, m_id, 0);
    log("ConnectNamedPipe end");
}

bool InterprocessCommunication::write(const uint8_t* bytes, size_t n) {
    if (!m_connected || bytes == nullptr || n == 0)
        return false;
    std::lock_guard<std::mutex> guard(m_streamMutex);
    if (!m_stream)
        return false;
    if (m_stream->sendNow(bytes, n) == TLWintabSendResult::Complete)
        return true;
    // A record that did not go out whole (or at all) leaves the peer behind or out of step:
    // this connection is finished.
    m_stream->shutdown();
    // From here on, every write returns false at once until a later open succeeds.
    m_connected = false;
    return false;
}

void InterprocessCommunication::stop() {
    m_stop = true;
    std::lock_guard<std::mutex> guard(m_streamMutex);
    if (m_stream)
        m_stream->shutdown();
}

void InterprocessCommunication::close() {
    stop();
    if (m_reader.joinable()) {
        // A thread cannot join itself, and join would throw std::system_error there. When close
        // runs on the reader thread, it detaches instead.
        if (m_reader.get_id() == std::this_thread::get_id())
            m_reader.detach();
        else
            m_reader.join();
    }
    std::lock_guard<std::mutex> guard(m_streamMutex);
    m_stream.reset();
    m_connected = false;
}

} // namespace wintab
