#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The local-socket protocol between a starting copy of the program and the running one.
//
// Frames are written with QDataStream (Qt 5.6 format, big-endian):
//   header frame   quint64 length of the following frame
//   init message   QByteArray block server name (Latin-1), quint8 connection type,
//                  quint32 instance number, quint16 qChecksum over every byte before it
//   user message   the raw bytes
// The receiver acknowledges every frame with one byte 0x0A; the sender waits for it before the next
// frame. A connection sends a header and the init message, then a header and the bytes per message.
namespace TLInstanceProtocol {

constexpr char Ack = 0x0A;

enum ConnectionType : quint8 {
    InvalidConnection = 0,
    NewInstance = 1,
    SecondaryInstance = 2,
    Reconnect = 3,
};

// Limits of what a receiver accepts; anything longer closes the connection.
constexpr quint64 MaxInitLength = 1024;
constexpr quint64 MaxMessageLength = 64 * 1024;

QByteArray headerFrame(quint64 length);
QByteArray initMessage(const QString& blockServerName, quint8 type, quint32 instanceNumber);

} // namespace TLInstanceProtocol

// The receiving side of one connection as a pure state machine: bytes in, decisions out. It keeps
// at most one frame's bytes, whatever the peer sends, and handles any split of the byte stream
// (a header and its frame in one write, a frame in many pieces).
class TLInstanceReader {
public:
    enum class Stage { InitHeader, InitBody, MessageHeader, MessageBody, Closed };

    struct Output {
        int acks = 0;           // acknowledgement bytes to send now
        bool connected = false; // the init message was accepted in this call
        quint8 connectionType = TLInstanceProtocol::InvalidConnection;
        quint32 instanceId = 0;
        QList<QByteArray> messages; // complete user messages, in order
        bool close = false;         // the connection must be closed (see error())
    };

    explicit TLInstanceReader(const QString& blockServerName);

    Output feed(const QByteArray& bytes);

    Stage stage() const { return m_stage; }
    quint32 instanceId() const { return m_instanceId; }
    const QString& error() const { return m_error; }
    // Bytes received but not yet part of a complete frame.
    int pending() const { return m_buffer.size(); }

private:
    bool fail(Output& out, const QString& why);
    bool acceptInit(const QByteArray& body, Output& out);

    QByteArray m_name;
    QByteArray m_buffer;
    Stage m_stage = Stage::InitHeader;
    quint64 m_length = 0;
    quint32 m_instanceId = 0;
    QString m_error;
};
