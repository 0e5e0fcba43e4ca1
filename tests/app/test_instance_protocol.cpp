// The receiving state machine of the single-instance protocol: every split of a good byte stream
// gives the same result, and malformed or oversized input closes the connection.
#include "app/TLInstanceProtocol.h"

#include <QDataStream>
#include <gtest/gtest.h>

namespace {

// Has '+', '_' and '='; as Latin-1 it is 12 bytes, which the length check in the last test expects
// as 0x0c.
const QString kName = QStringLiteral("abc+def_ghi=");

// A whole good conversation: init, then two messages.
QByteArray goodStream() {
    // Reconnect with instance id 7; each payload is preceded by headerFrame of its size, an 8-byte
    // big-endian length.
    const QByteArray init = TLInstanceProtocol::initMessage(kName, TLInstanceProtocol::Reconnect, 7);
    // Three frames in all: init, a 19-byte text message and an empty message.
    QByteArray s = TLInstanceProtocol::headerFrame(init.size()) + init;
    for (const QByteArray& m : {QByteArray("TALVO Tablet Driver"), QByteArray()})
        s += TLInstanceProtocol::headerFrame(m.size()) + m;
    return s;
}

struct Collected {
    int acks = 0;
    bool connected = false;
    QList<QByteArray> messages;
    bool closed = false;
};

// Feeds the stream in slices of piece bytes, the last possibly shorter, and sums acknowledgements,
// messages and flags over all feed calls.
Collected feedInPieces(TLInstanceReader& reader, const QByteArray& stream, int piece) {
    Collected c;
    for (int i = 0; i < stream.size(); i += piece) {
        const TLInstanceReader::Output out = reader.feed(stream.mid(i, piece));
        c.acks += out.acks;
        c.connected |= out.connected;
        c.messages += out.messages;
        c.closed |= out.close;
    }
    return c;
}

} // namespace

TEST(InstanceProtocol, AnySplitOfAGoodStreamGivesTheSameMessages) {
    const QByteArray stream = goodStream();
    // 1: byte by byte; 9: a header plus one byte; the whole stream in one write.
    for (int piece : {1, 3, 8, 9, 17, stream.size()}) {
        TLInstanceReader reader(kName);
        const Collected c = feedInPieces(reader, stream, piece);
        EXPECT_FALSE(c.closed) << piece << " " << reader.error().toStdString();
        EXPECT_TRUE(c.connected) << piece;
        EXPECT_EQ(c.acks, 6) << piece; // one per frame
        ASSERT_EQ(c.messages.size(), 2) << piece;
        EXPECT_EQ(c.messages[0], QByteArray("TALVO Tablet Driver"));
        EXPECT_TRUE(c.messages[1].isEmpty());
        EXPECT_EQ(reader.instanceId(), 7u);
        EXPECT_EQ(reader.pending(), 0);
    }
}

TEST(InstanceProtocol, MalformedInputClosesTheConnection) {
    const QByteArray init = TLInstanceProtocol::initMessage(kName, TLInstanceProtocol::NewInstance, 1);
    QByteArray badSum = init;
    // The checksum is the last two bytes of init, so flipping bits in the final byte breaks it.
    badSum[badSum.size() - 1] = static_cast<char>(badSum.at(badSum.size() - 1) ^ 0x55);
    // otherName is type 1 under a different name; badType uses 9, a type the reader does not
    // accept.
    const QByteArray otherName = TLInstanceProtocol::initMessage(QStringLiteral("other"), 1, 1);
    const QByteArray badType = TLInstanceProtocol::initMessage(kName, 9, 1);
    const QByteArray goodInit = TLInstanceProtocol::headerFrame(init.size()) + init;
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"init header over the cap", TLInstanceProtocol::headerFrame(TLInstanceProtocol::MaxInitLength + 1)},
        {"huge header", TLInstanceProtocol::headerFrame(~quint64(0))},
        {"init shorter than its checksum", TLInstanceProtocol::headerFrame(1) + QByteArray(1, '\0')},
        {"empty init", TLInstanceProtocol::headerFrame(0)},
        {"truncated name", TLInstanceProtocol::headerFrame(6) + QByteArray("\x00\x00\x01\x00\xAB\xCD", 6)},
        {"checksum mismatch", TLInstanceProtocol::headerFrame(badSum.size()) + badSum},
        {"another server's name", TLInstanceProtocol::headerFrame(otherName.size()) + otherName},
        {"unknown connection type", TLInstanceProtocol::headerFrame(badType.size()) + badType},
        {"message over the cap",
         goodInit + TLInstanceProtocol::headerFrame(TLInstanceProtocol::MaxMessageLength + 1)},
        // Frames that follow without waiting for acknowledgements pile up past one frame's worth.
        {"flood without waiting", goodInit + TLInstanceProtocol::headerFrame(1) +
                                      QByteArray(int(TLInstanceProtocol::MaxMessageLength) + 64, 'x')},
    };
    // Each case uses a fresh reader and a single feed call; the reader must close, end in
    // Stage::Closed and keep closing on later input.
    for (const Case& c : cases) {
        TLInstanceReader reader(kName);
        const TLInstanceReader::Output out = reader.feed(c.bytes);
        EXPECT_TRUE(out.close) << c.what;
        // Only the flood case may yield a message before closing: its one framed byte, 'x'.
        EXPECT_LE(out.messages.size(), 1) << c.what;
        for (const QByteArray& m : out.messages)
            EXPECT_EQ(m, QByteArray("x")) << c.what;
        EXPECT_EQ(reader.stage(), TLInstanceReader::Stage::Closed) << c.what;
        EXPECT_LE(reader.pending(), 0) << c.what;
        // Nothing more is accepted afterwards.
        EXPECT_TRUE(reader.feed(goodStream()).close) << c.what;
    }
}

TEST(InstanceProtocol, InitMessageMatchesTheStreamFormat) {
    // Reads init back with QDataStream at Qt 5.6 settings: a QByteArray name, quint8 type, quint32
    // id, then a quint16 checksum.
    const QByteArray init = TLInstanceProtocol::initMessage(kName, TLInstanceProtocol::Reconnect, 0x01020304);
    QDataStream s(init);
    s.setVersion(QDataStream::Qt_5_6);
    QByteArray name;
    quint8 type = 0;
    quint32 id = 0;
    quint16 sum = 0;
    s >> name >> type >> id >> sum;
    EXPECT_EQ(name, kName.toLatin1());
    // Reconnect is written as 3.
    EXPECT_EQ(type, 3);
    EXPECT_EQ(id, 0x01020304u);
    // The checksum covers every byte before it.
    EXPECT_EQ(sum, qChecksum(init.constData(), init.size() - 2));
    EXPECT_EQ(init.left(4), QByteArray("\x00\x00\x00\x0c", 4)); // big-endian length of the name
    // headerFrame writes a 64-bit big-endian length: 0x0102 becomes six zero bytes, then 01 02.
    EXPECT_EQ(TLInstanceProtocol::headerFrame(0x0102), QByteArray("\0\0\0\0\0\0\x01\x02", 8));
}
