/*
 * Frames the messages between copies: each payload follows an 8-byte length written by
 * QDataStream, and the first payload on a connection is an init message with the server name, the
 * connection type, the instance number and a checksum. TLInstanceReader is the receiving side.
 * feed appends bytes and steps through InitHeader, InitBody, then alternating MessageHeader and
 * MessageBody, counting one acknowledgement per completed header and body. fail moves the reader
 * to Closed, after which each feed only asks for the connection to close.
 */
#include "app/TLInstanceProtocol.h"

#include <QDataStream>
#include <QIODevice>

namespace TLInstanceProtocol {

QByteArray headerFrame(quint64 length) {
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_6);
    s << length;
    return out;
}

QByteArray initMessage(const QString& blockServerName, quint8 type, quint32 instanceNumber) {
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_5_6);
    // Latin-1 so the name compares byte for byte with the reader's m_name; the checksum then
    // covers every byte written before it.
    s << blockServerName.toLatin1() << type << instanceNumber;
    const quint16 checksum = qChecksum(out.constData(), static_cast<uint>(out.size()));
    s << checksum;
    return out;
}

} // namespace TLInstanceProtocol

TLInstanceReader::TLInstanceReader(const QString& blockServerName) : m_name(blockServerName.toLatin1()) {}

bool TLInstanceReader::fail(Output& out, const QString& why) {
    m_error = why;
    m_stage = Stage::Closed;
    m_buffer.clear();
    out.close = true;
    return false;
}

bool TLInstanceReader::acceptInit(const QByteArray& body, Output& out) {
    if (body.size() < 2)
        return fail(out, QStringLiteral("init message shorter than its checksum"));
    QDataStream s(body);
    s.setVersion(QDataStream::Qt_5_6);
    QByteArray name;
    quint8 type = 0;
    quint32 instance = 0;
    quint16 checksum = 0;
    s >> name >> type >> instance >> checksum;
    if (s.status() != QDataStream::Ok)
        return fail(out, QStringLiteral("malformed init message"));
    if (name != m_name)
        return fail(out, QStringLiteral("init message for another server"));
    // The checksum is over all bytes but the last 2, which hold the checksum itself, matching
    // initMessage.
    if (qChecksum(body.constData(), static_cast<uint>(body.size() - 2)) != checksum)
        return fail(out, QStringLiteral("init message checksum mismatch"));
    if (type == TLInstanceProtocol::InvalidConnection || type > TLInstanceProtocol::Reconnect)
        return fail(out, QStringLiteral("unknown connection type"));
    m_instanceId = instance;
    out.connected = true;
    out.connectionType = type;
    out.instanceId = instance;
    return true;
}

TLInstanceReader::Output TLInstanceReader::feed(const QByteArray& bytes) {
    Output out;
    if (m_stage == Stage::Closed) {
        out.close = true;
        return out;
    }
    m_buffer.append(bytes);
    for (;;) {
        if (m_stage == Stage::InitHeader || m_stage == Stage::MessageHeader) {
            if (m_buffer.size() < 8)
                break;
            // Decoded with the same stream version as headerFrame; a quint64 takes exactly these 8
            // bytes.
            QDataStream s(m_buffer.left(8));
            s.setVersion(QDataStream::Qt_5_6);
            quint64 length = 0;
            s >> length;
            m_buffer.remove(0, 8);
            const bool init = m_stage == Stage::InitHeader;
            const quint64 cap =
                init ? TLInstanceProtocol::MaxInitLength : TLInstanceProtocol::MaxMessageLength;
            // Checked before any body bytes are awaited, so an oversized length never makes the
            // reader wait for or buffer that many bytes.
            if (length > cap) {
                fail(out, QStringLiteral("frame of %1 bytes is over the limit").arg(length));
                break;
            }
            m_length = length;
            m_stage = init ? Stage::InitBody : Stage::MessageBody;
            ++out.acks;
            continue;
        }
        // A body: m_length is at most the cap, so it fits an int.
        const int need = static_cast<int>(m_length);
        if (m_buffer.size() < need)
            break;
        const QByteArray body = m_buffer.left(need);
        m_buffer.remove(0, need);
        if (m_stage == Stage::InitBody) {
            if (!acceptInit(body, out))
                break;
        } else {
            out.messages.append(body);
        }
        // After the init body and after each message body, the next thing expected is a message
        // header.
        m_stage = Stage::MessageHeader;
        ++out.acks;
    }
    // A well-behaved peer waits for each acknowledgement, so more than one frame never waits here.
    if (!out.close && static_cast<quint64>(m_buffer.size()) > TLInstanceProtocol::MaxMessageLength + 8)
        fail(out, QStringLiteral("peer sends without waiting for acknowledgements"));
    return out;
}
