#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <memory>

class SingleApplicationPrivate;
class ITLInstancePlatform;

// The program's application object and its guard against a second running copy per user.
//
// The first copy becomes the primary: it holds a lock for its whole life and listens on a local
// socket; both live in the user's private runtime directory beside a small shared block that
// records the primary. A later copy finds the lock held, becomes a secondary and may send the
// primary a message (sendMessage). A copy that finds the lock free knows no primary is alive, even
// when a crashed one left its marks in the block, and becomes the primary itself.
class SingleApplication : public QApplication {
    Q_OBJECT

public:
    enum Mode : quint8 {
        User = 1,                  // block and socket per user (the only mode on this system)
        System = 2,                // accepted for compatibility; treated as User
        SecondaryNotification = 4, // tell the primary when a secondary starts
        ExcludeAppVersion = 8,     // leave the version out of the name
        ExcludeAppPath = 16,       // leave the program's path out of the name
    };
    Q_DECLARE_FLAGS(Options, Mode)

    // Ends the process with exit code 1 when the block cannot be created, mapped or locked. Without
    // allowSecondary a second copy tells the primary it started and ends with exit code 0.
    SingleApplication(int& argc, char** argv, bool allowSecondary = false, Options options = Mode::User,
                      int timeoutMs = 1000, const QString& userData = QString());
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;
    // 0 for the primary, the secondary counter value for a secondary.
    quint32 instanceId() const;
    // The name of the block, the lock and the socket.
    QString blockServerName() const;

    // Secondary only: sends message to the primary as one message. False on any failure or when it
    // is not acknowledged within timeoutMs.
    bool sendMessage(const QByteArray& message, int timeoutMs);
    // Secondary only: when the primary has died meanwhile (its lock is free), become the primary.
    bool takeOverIfPrimaryGone();

    enum class Delivery { Delivered, TookOver, Failed };
    // What a second start does: send message within timeoutMs; when that fails, take over if the
    // primary is gone; otherwise say so on standard error (Failed: the caller exits with code 1).
    Delivery deliverOrTakeOver(const QByteArray& message, int timeoutMs);

    // The name from the application's names, the options, the extra data and the user name.
    static QString computeBlockServerName(Options options, const QString& userData, const QString& userName);

signals:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    friend class SingleApplicationPrivate;
    std::unique_ptr<SingleApplicationPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SingleApplication::Options)

// Layout of the shared block (152 bytes, native byte order).
namespace TLInstanceBlock {
constexpr int Size = 152;
constexpr int PrimaryOffset = 0;
constexpr int SecondaryOffset = 4;
constexpr int PrimaryPidOffset = 8;
constexpr int PrimaryUserOffset = 16;
constexpr int PrimaryUserSize = 128;
constexpr int ChecksumOffset = 144;

void initialize(unsigned char* block);
quint16 checksum(const unsigned char* block);
bool checksumValid(const unsigned char* block);
void updateChecksum(unsigned char* block);
} // namespace TLInstanceBlock
