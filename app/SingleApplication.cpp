/*
 * Decides at startup whether this process is the primary copy for its name or a secondary, and
 * carries messages from secondaries to the primary over a local socket. The constructor opens and
 * locks the shared block, resets it if its checksum is wrong, then asks the platform for the
 * primary lock. The winner records itself in the block and listens; a loser bumps the secondary
 * counter and may connect. Each change to the block made here happens between lockBlock and
 * unlockBlock and ends with updateChecksum. On the primary, each accepted socket gets a
 * TLInstanceConnection that feeds a TLInstanceReader, acknowledges frames and hands what it
 * decoded to deliver, which emits the signals.
 */
#include "app/SingleApplication.h"
#include "app/TLInstanceProtocol.h"
#include "platform/TLInstancePlatform.h"
#include "platform/linux/TLLinuxInstancePlatform.h"
#include "platform/linux/TLRuntimeDir.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace TLInstanceBlock {

// Covers the bytes before ChecksumOffset only, so the stored checksum is never part of its own
// input.
quint16 checksum(const unsigned char* block) {
    return qChecksum(reinterpret_cast<const char*>(block), ChecksumOffset);
}

bool checksumValid(const unsigned char* block) {
    quint16 stored = 0;
    // Copied with memcpy rather than read through a cast, so the read does not depend on the
    // block's alignment or on type punning.
    std::memcpy(&stored, block + ChecksumOffset, sizeof(stored));
    return stored == checksum(block);
}

void updateChecksum(unsigned char* block) {
    const quint16 sum = checksum(block);
    std::memcpy(block + ChecksumOffset, &sum, sizeof(sum));
}

// Zeroes the primary flag, the secondary count and the user name, and stores -1 rather than 0 as
// the pid so that no process is recorded.
void initialize(unsigned char* block) {
    std::memset(block, 0, Size);
    const qint64 none = -1;
    std::memcpy(block + PrimaryPidOffset, &none, sizeof(none));
    updateChecksum(block);
}

} // namespace TLInstanceBlock

namespace {

// An idle connection (a peer that stopped half-way) is closed after this long.
constexpr int IdleConnectionMs = 5000;

// 8..18 ms, so that copies started together do not retry in lockstep.
void randomWait() {
    QThread::msleep(8 + QRandomGenerator::global()->bounded(11));
}

} // namespace

// One accepted connection on the primary's side.
class TLInstanceConnection : public QObject {
public:
    // Parented to the socket, so this object is destroyed with the socket when its deleteLater
    // runs after the disconnect.
    TLInstanceConnection(QLocalSocket* socket, const QString& name, SingleApplicationPrivate* owner);

private:
    void onReadyRead();

    // Not owned here; the socket owns this object through the QObject parent.
    QLocalSocket* m_socket;
    // Keeps the framing state between readyRead calls, since one frame may arrive in several
    // pieces.
    TLInstanceReader m_reader;
    // Restarted after each read that does not close; if it fires, the socket is aborted.
    QTimer m_idle;
    // Not owned; receives each batch of decoded results.
    SingleApplicationPrivate* m_owner;
};

// State behind SingleApplication: the platform handle, the derived name and socket path, and
// either the listening server (primary) or the client socket (secondary).
class SingleApplicationPrivate : public QObject {
public:
    explicit SingleApplicationPrivate(SingleApplication* q) : q(q) {}
    ~SingleApplicationPrivate() override;

    [[noreturn]] void abort(const char* what);
    void startPrimary(bool crashedBefore);
    void startSecondary();
    bool connectToPrimary(quint8 type, int timeoutMs);
    bool writeFrame(const QByteArray& frame, const QElapsedTimer& timer, int timeoutMs);
    void onNewConnection();
    void deliver(quint32 instanceId, quint8 type, bool connected, const QList<QByteArray>& messages);

    SingleApplication* q;
    std::unique_ptr<ITLInstancePlatform> platform;
    QString name;
    QString serverPath;
    SingleApplication::Options options;
    // Non-null only on a primary whose listen succeeded.
    QLocalServer* server = nullptr;
    // Client socket of a secondary, kept connected across sendMessage calls so the init handshake
    // runs once; deleted by the destructor.
    QLocalSocket* socket = nullptr;
    bool primary = false;
    // 0 on the primary; on a secondary, the counter value it stored in startSecondary.
    quint32 instanceNumber = 0;
};

TLInstanceConnection::TLInstanceConnection(QLocalSocket* socket, const QString& name,
                                           SingleApplicationPrivate* owner)
    : QObject(socket), m_socket(socket), m_reader(name), m_owner(owner) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(IdleConnectionMs);
    // A peer that goes quiet for IdleConnectionMs is dropped by aborting its socket directly.
    connect(&m_idle, &QTimer::timeout, m_socket, &QLocalSocket::abort);
    connect(m_socket, &QLocalSocket::readyRead, this, [this] { onReadyRead(); });
    connect(m_socket, &QLocalSocket::disconnected, m_socket, &QObject::deleteLater);
    m_idle.start();
    // Bytes buffered before the readyRead connection existed would not emit readyRead again, so
    // they are read here.
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
}

void TLInstanceConnection::onReadyRead() {
    // The reader counts one acknowledgement per completed header and per completed body; a header
    // and an init body read together give acks 2, and two Ack bytes go out in one write.
    const TLInstanceReader::Output out = m_reader.feed(m_socket->readAll());
    if (out.acks > 0) {
        m_socket->write(QByteArray(out.acks, TLInstanceProtocol::Ack));
        m_socket->flush();
    }
    // instanceStarted can only follow from the call in which the reader accepted the init message,
    // because only that call sets connected.
    m_owner->deliver(m_reader.instanceId(), out.connectionType, out.connected, out.messages);
    // On a reader failure the connection is dropped at once, and the timer is stopped so it cannot
    // fire on the aborted socket.
    if (out.close) {
        m_idle.stop();
        m_socket->abort();
        return;
    }
    m_idle.start();
}

// Deletes the client socket first. A primary then waits up to 1000 ms for the block lock, resets
// the block only if it got it, and releases the primary lock either way. A secondary leaves the
// block as it is.
SingleApplicationPrivate::~SingleApplicationPrivate() {
    delete socket;
    socket = nullptr;
    if (!platform)
        return;
    const bool locked = platform->lockBlock(1000);
    if (primary) {
        delete server;
        server = nullptr;
        unsigned char* block = platform->blockData();
        if (locked && block != nullptr) {
            TLInstanceBlock::initialize(block);
            // The secondary count goes on across primaries only while the block lives; it is a
            // counter of names, not of copies.
        }
        // Released even without the block lock, so a later copy can still win the primary lock.
        platform->releasePrimary();
    }
    if (locked)
        platform->unlockBlock();
}

// Ends through _exit, so no destructors or atexit handlers run after the message is logged.
void SingleApplicationPrivate::abort(const char* what) {
    qCritical("SingleApplication: %s %s", what, platform ? platform->errorString().c_str() : "");
    ::_exit(1);
}

// Runs with the block lock held and the primary lock won. crashedBefore is the block's primary
// flag as found: a set flag with the primary lock free means the previous primary ended without
// its destructor resetting the block.
void SingleApplicationPrivate::startPrimary(bool crashedBefore) {
    unsigned char* block = platform->blockData();
    if (crashedBefore) {
        qint64 pid = -1;
        std::memcpy(&pid, block + TLInstanceBlock::PrimaryPidOffset, sizeof(pid));
        qWarning("SingleApplication: the previous primary (process %lld) is gone; this copy takes over.",
                 static_cast<long long>(pid));
    }
    // Checked here as well because takeOverIfPrimaryGone calls this without the constructor's
    // check.
    if (!TLInstanceBlock::checksumValid(block))
        TLInstanceBlock::initialize(block);
    block[TLInstanceBlock::PrimaryOffset] = 1;
    const qint64 pid = QCoreApplication::applicationPid();
    std::memcpy(block + TLInstanceBlock::PrimaryPidOffset, &pid, sizeof(pid));
    // Cut to 127 bytes so the 128-byte field, zeroed first, always keeps a terminating NUL.
    QByteArray user =
        QString::fromStdString(tlCurrentUserName()).toUtf8().left(TLInstanceBlock::PrimaryUserSize - 1);
    std::memset(block + TLInstanceBlock::PrimaryUserOffset, 0, TLInstanceBlock::PrimaryUserSize);
    std::memcpy(block + TLInstanceBlock::PrimaryUserOffset, user.constData(),
                static_cast<size_t>(user.size()));
    TLInstanceBlock::updateChecksum(block);
    primary = true;
    instanceNumber = 0;

    // A path the system cannot bind is refused with the reason; this copy still runs, only later
    // copies cannot reach it.
    const std::string pathProblem = tlSocketPathProblem(serverPath.toStdString());
    if (!pathProblem.empty()) {
        // The block already names this process as primary, so later copies still become
        // secondaries.
        qCritical("SingleApplication: cannot listen for other copies: %s", pathProblem.c_str());
        return;
    }
    // The socket path is ours: nobody else can hold the life lock, so whatever is there is stale.
    QLocalServer::removeServer(serverPath);
    server = new QLocalServer(this);
    // UserAccessOption limits the socket to its owner; onNewConnection also checks each peer's
    // user.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(serverPath)) {
        const QByteArray why = server->errorString().toLocal8Bit();
        qCritical("SingleApplication: Unable to listen on %s: %s; other copies cannot reach this one.",
                  qPrintable(serverPath), why.constData());
        delete server;
        server = nullptr;
        return;
    }
    connect(server, &QLocalServer::newConnection, this, [this] { onNewConnection(); });
}

// Runs with the block lock held, so two secondaries never get the same value: with 2 stored, this
// copy stores 3 and keeps 3 as its id.
void SingleApplicationPrivate::startSecondary() {
    unsigned char* block = platform->blockData();
    quint32 count = 0;
    std::memcpy(&count, block + TLInstanceBlock::SecondaryOffset, sizeof(count));
    ++count;
    std::memcpy(block + TLInstanceBlock::SecondaryOffset, &count, sizeof(count));
    TLInstanceBlock::updateChecksum(block);
    instanceNumber = count;
}

void SingleApplicationPrivate::onNewConnection() {
    // Loops until nextPendingConnection returns null, since one newConnection signal may stand for
    // several pending sockets.
    while (QLocalSocket* s = server->nextPendingConnection()) {
        // Only this user's processes may talk to us, whatever the file modes say.
        if (!platform->peerIsSameUser(static_cast<std::intptr_t>(s->socketDescriptor()))) {
            s->abort();
            s->deleteLater();
            continue;
        }
        // Not kept anywhere: the socket owns the connection as its parent.
        new TLInstanceConnection(s, name, this);
    }
}

// NewInstance always emits instanceStarted, SecondaryInstance only with SecondaryNotification, and
// Reconnect never does. Every message is emitted with the id the peer sent in its init message.
void SingleApplicationPrivate::deliver(quint32 instanceId, quint8 type, bool connected,
                                       const QList<QByteArray>& messages) {
    if (connected && (type == TLInstanceProtocol::NewInstance ||
                      (type == TLInstanceProtocol::SecondaryInstance &&
                       options.testFlag(SingleApplication::SecondaryNotification))))
        emit q->instanceStarted();
    for (const QByteArray& m : messages)
        emit q->receivedMessage(instanceId, m);
}

// Sends one frame and waits for the one Ack byte the reader returns for it, within what is left of
// timeoutMs on timer. With timeoutMs 1000 and 900 ms elapsed, it waits at most 100 ms; at 1000 ms
// or later it writes and fails without waiting.
bool SingleApplicationPrivate::writeFrame(const QByteArray& frame, const QElapsedTimer& timer,
                                          int timeoutMs) {
    socket->write(frame);
    socket->flush();
    while (socket->bytesAvailable() < 1) {
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0 || !socket->waitForReadyRead(static_cast<int>(left)))
            return false;
    }
    char ack = 0;
    // Any byte other than Ack counts as failure.
    return socket->read(&ack, 1) == 1 && ack == TLInstanceProtocol::Ack;
}

// A socket that is still connected is reused with no new handshake. Otherwise it connects,
// retrying after a short random wait until timeoutMs has passed, then sends a header frame and the
// init message, each of which must be acknowledged.
bool SingleApplicationPrivate::connectToPrimary(quint8 type, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    if (socket == nullptr)
        socket = new QLocalSocket();
    if (socket->state() != QLocalSocket::ConnectedState) {
        for (;;) {
            randomWait();
            // A failed attempt leaves the socket unconnected, so the next pass of the loop tries
            // again.
            if (socket->state() == QLocalSocket::UnconnectedState)
                socket->connectToServer(serverPath, QIODevice::ReadWrite);
            const qint64 left = timeoutMs - timer.elapsed();
            if (socket->state() == QLocalSocket::ConnectingState && left > 0)
                socket->waitForConnected(static_cast<int>(left));
            if (socket->state() == QLocalSocket::ConnectedState)
                break;
            if (timer.elapsed() >= timeoutMs)
                return false;
        }
        const QByteArray init = TLInstanceProtocol::initMessage(name, type, instanceNumber);
        if (!writeFrame(TLInstanceProtocol::headerFrame(static_cast<quint64>(init.size())), timer,
                        timeoutMs) ||
            !writeFrame(init, timer, timeoutMs)) {
            // Aborted so the next call starts over with a new connection and a new init message.
            socket->abort();
            return false;
        }
    }
    return true;
}

SingleApplication::SingleApplication(int& argc, char** argv, bool allowSecondary, Options options,
                                     int timeoutMs, const QString& userData)
    : QApplication(argc, argv), d(std::make_unique<SingleApplicationPrivate>(this)) {
    d->options = options;
    d->platform = tlCreateInstancePlatform();
    d->name = computeBlockServerName(options, userData, QString::fromStdString(tlCurrentUserName()));
    randomWait();

    if (!d->platform->openBlock(d->name.toStdString(), TLInstanceBlock::Size))
        d->abort("Unable to create block.");
    d->serverPath = QString::fromStdString(d->platform->serverPath(d->name.toStdString()));
    // The block lock is held from here until each branch below releases it.
    if (!d->platform->lockBlock(timeoutMs))
        d->abort("Unable to lock memory block after attach.");
    unsigned char* block = d->platform->blockData();
    // Every writer holds the lock, and the lock dies with its holder: a wrong checksum can only be
    // left by a copy that died while writing.
    if (!TLInstanceBlock::checksumValid(block))
        TLInstanceBlock::initialize(block);

    // The role depends only on winning this lock; the block's primary flag only tells startPrimary
    // whether a previous primary left without resetting it.
    if (d->platform->tryAcquirePrimary()) {
        d->startPrimary(block[TLInstanceBlock::PrimaryOffset] != 0);
        if (!d->platform->unlockBlock())
            qDebug("SingleApplication: Unable to unlock memory after primary start.");
        return;
    }
    if (!allowSecondary) {
        if (!d->platform->unlockBlock())
            qDebug("SingleApplication: Unable to unlock memory at end of execution.");
        // The result is ignored: this copy ends with code 0 whether or not the primary was told.
        d->connectToPrimary(TLInstanceProtocol::NewInstance, timeoutMs);
        // ::exit does not unwind the stack, so the private part is destroyed first to close its
        // socket; as a non-primary it leaves the block untouched.
        d.reset();
        ::exit(0);
    }
    // Runs before the unlock below, so the counter is stored while the lock is held.
    d->startSecondary();
    if (options.testFlag(SecondaryNotification)) {
        d->platform->unlockBlock();
        // A failed notification is ignored and this copy still runs as a secondary.
        d->connectToPrimary(TLInstanceProtocol::SecondaryInstance, timeoutMs);
        return;
    }
    if (!d->platform->unlockBlock())
        qDebug("SingleApplication: Unable to unlock memory after secondary start.");
}

SingleApplication::~SingleApplication() = default;

bool SingleApplication::isPrimary() const {
    return d->primary;
}
bool SingleApplication::isSecondary() const {
    return !d->primary;
}
quint32 SingleApplication::instanceId() const {
    return d->instanceNumber;
}
QString SingleApplication::blockServerName() const {
    return d->name;
}

// A primary has nothing to send to and returns false. The time spent connecting comes off
// timeoutMs: with 1000 ms and 300 ms spent connecting, both frames must be acknowledged within 700
// ms.
bool SingleApplication::sendMessage(const QByteArray& message, int timeoutMs) {
    if (d->primary)
        return false;
    QElapsedTimer timer;
    timer.start();
    if (!d->connectToPrimary(TLInstanceProtocol::Reconnect, timeoutMs))
        return false;
    const int left = static_cast<int>(timeoutMs - timer.elapsed());
    QElapsedTimer frameTimer;
    frameTimer.start();
    const bool ok = left > 0 &&
                    d->writeFrame(TLInstanceProtocol::headerFrame(static_cast<quint64>(message.size())),
                                  frameTimer, left) &&
                    d->writeFrame(message, frameTimer, left);
    // Aborted so the next sendMessage reconnects and sends a fresh init message.
    if (!ok)
        d->socket->abort();
    return ok;
}

// Fails when the block lock is not had within 1000 ms. On success startPrimary also sets
// instanceId to 0.
bool SingleApplication::takeOverIfPrimaryGone() {
    if (d->primary)
        return true;
    if (!d->platform->lockBlock(1000))
        return false;
    bool took = false;
    if (d->platform->tryAcquirePrimary()) {
        // The client socket is deleted because a primary listens instead of connecting.
        delete d->socket;
        d->socket = nullptr;
        d->startPrimary(d->platform->blockData()[TLInstanceBlock::PrimaryOffset] != 0);
        took = true;
    }
    d->platform->unlockBlock();
    return took;
}

SingleApplication::Delivery SingleApplication::deliverOrTakeOver(const QByteArray& message, int timeoutMs) {
    if (sendMessage(message, timeoutMs))
        return Delivery::Delivered;
    // Taking over is tried only after sending fails, so a primary that answers keeps its role.
    if (takeOverIfPrimaryGone())
        return Delivery::TookOver;
    std::fprintf(stderr, "%s: another copy is running for this user but did not answer within %d ms (%s).\n",
                 qPrintable(QCoreApplication::applicationName()), timeoutMs, qPrintable(d->serverPath));
    return Delivery::Failed;
}

// The same inputs always give the same name, so copies agree on block, lock and socket without
// talking. SHA-256 gives 32 bytes, which Base64 turns into 44 characters.
QString SingleApplication::computeBlockServerName(Options options, const QString& userData,
                                                  const QString& userName) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The literal's 17 characters, without its terminating NUL.
    hash.addData("SingleApplication", 17);
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    // An empty userData adds nothing, so it gives the same name as no userData.
    if (!userData.isEmpty())
        hash.addData(userData.toUtf8());
    if (!options.testFlag(ExcludeAppVersion))
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
    if (!options.testFlag(ExcludeAppPath))
        hash.addData(QCoreApplication::applicationFilePath().toLower().toUtf8());
    // System mode is not offered: everything is per user.
    hash.addData(userName.toUtf8());
    // Only '/' is replaced, since it cannot appear inside a file name; '+' and '=' stay.
    return QString::fromLatin1(hash.result().toBase64().replace('/', '_'));
}
