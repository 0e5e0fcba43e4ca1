#include "app/SingleApplication.h"

#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// A stand-in for the program in the single-instance tests: the same guard under its own name.
//   tl_instance_probe [--uid N] [--message TEXT] [--app NAME]
// The primary prints "primary <socket path>", then "started <id>" and "message <id> <text>" lines,
// and runs until it is killed. A secondary delivers its message (exit 0), takes over when the
// primary is gone ("primary ..." and it runs on), or fails with exit code 1.
int main(int argc, char** argv) {
    QByteArray message = "TALVO Tablet Driver";
    QString name = QStringLiteral("TLInstanceProbe");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--uid") == 0 && ::setuid(static_cast<uid_t>(std::atoi(argv[i + 1]))) != 0) {
            std::perror("setuid");
            return 3;
        }
        if (std::strcmp(argv[i], "--message") == 0)
            message = argv[i + 1];
        if (std::strcmp(argv[i], "--app") == 0)
            name = QString::fromLocal8Bit(argv[i + 1]);
    }
    QCoreApplication::setOrganizationName(QStringLiteral("TALVO"));
    QCoreApplication::setApplicationName(name);
    SingleApplication app(argc, argv, true,
                          SingleApplication::User | SingleApplication::ExcludeAppVersion |
                              SingleApplication::ExcludeAppPath,
                          1000);
    QTextStream out(stdout);
    auto announcePrimary = [&] { out << "primary " << app.blockServerName() << Qt::endl; };
    if (app.isSecondary()) {
        switch (app.deliverOrTakeOver(message, 1000)) {
        case SingleApplication::Delivery::Delivered:
            return 0;
        case SingleApplication::Delivery::Failed:
            return 1;
        case SingleApplication::Delivery::TookOver:
            break;
        }
    }
    announcePrimary();
    QObject::connect(&app, &SingleApplication::receivedMessage, [&](quint32 id, const QByteArray& m) {
        out << "message " << id << " " << QString::fromLatin1(m) << Qt::endl;
    });
    return app.exec();
}
