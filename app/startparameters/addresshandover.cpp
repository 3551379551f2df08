#include "app/startparameters/addresshandover.h"

#include "app/startparameters/autojoininfo.h"
#include "config/configurationmanager.h"
#include "runtime/log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileOpenEvent>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The reply a listener writes after taking an address. offer compares the whole reply with it, so
// any other reply counts as refused.
const QByteArray kTaken = QByteArrayLiteral("ok\n");

} // namespace

AddressHandOver::AddressHandOver() {
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, &AddressHandOver::onNewConnection);
}

AddressHandOver::~AddressHandOver() {
    server.close();
}

// SHA-1 of the UTF-8 path, hex-encoded and cut to 24 digits, so the name is always "pandello-"
// plus 24 hex digits. Two folders share a name only when the first 96 bits of their hashes agree.
QString AddressHandOver::serverName(const QString& configurationFolder) {
    // A short name of fixed length, whatever the folder's length and characters.
    return QStringLiteral("pandello-") +
           QString::fromLatin1(QCryptographicHash::hash(configurationFolder.toUtf8(),
                                                        QCryptographicHash::Sha1)
                                   .toHex()
                                   .left(24));
}

QString AddressHandOver::defaultServerName() {
    return serverName(ConfigurationManager::composeUserConfigDir(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        QCoreApplication::applicationName(), QObject::tr("Pandello+")));
}

QString AddressHandOver::addressIn(const QStringList& arguments) {
    if (arguments.size() < 2 || !arguments[1].startsWith(QLatin1String("pandello://")))
        return QString();
    return arguments.mid(1).join(QLatin1Char(' '));
}

// Each blocking step waits up to waitMs on its own, so the whole call can take several times
// waitMs. A listener that closes without answering makes the call return false.
bool AddressHandOver::offer(const QString& name, const QString& address, int waitMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(waitMs))
        return false;
    socket.write(address.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    QByteArray answer;
    // Reads until a newline arrives or a wait runs out, so a reply that comes in several pieces is
    // joined.
    while (!answer.contains('\n') && socket.waitForReadyRead(waitMs))
        answer += socket.readAll();
    return answer == kTaken;
}

bool AddressHandOver::listen(const QString& name) {
    // A program that listens already keeps its socket (listening would replace it).
    {
        // A probe that cannot connect within a second is taken to mean that no program listens
        // under this name.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(1000)) {
            logInfo("AddressHandOver: another instance takes the addresses");
            return false;
        }
    }
    if (server.listen(name))
        return true;
    // When the name is in use but the probe found nobody answering, the socket is left over.
    // removeServer deletes it, and listen is tried once more.
    if (server.serverError() == QAbstractSocket::AddressInUseError) {
        // Left behind by a program that did not end cleanly.
        QLocalServer::removeServer(name);
        if (server.listen(name))
            return true;
    }
    logWarning(QStringLiteral("AddressHandOver: cannot listen: %1").arg(server.errorString()));
    return false;
}

void AddressHandOver::onNewConnection() {
    // Drains every pending connection in one call. Each socket is deleted once it disconnects.
    // Bytes already buffered are read at once instead of waiting for the next readyRead.
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadable(socket); });
        if (socket->bytesAvailable() > 0)
            onReadable(socket);
    }
}

void AddressHandOver::onReadable(QLocalSocket* socket) {
    // A connection that has already handed over an address ignores any further data.
    if (socket->property("taken").toBool())
        return;
    // Bytes from earlier reads are kept in the socket's "pending" property and joined with the new
    // ones, so an address split over several reads still arrives whole.
    const QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    const int end = pending.indexOf('\n');
    if (end < 0) {
        // Without a newline the buffer may grow only up to MAX_ADDRESS_BYTES. Past that the
        // connection is aborted, and the offering side gets no answer and returns false.
        if (pending.size() > MAX_ADDRESS_BYTES) {
            logWarning("AddressHandOver: an address longer than allowed was refused");
            socket->abort();
            return;
        }
        socket->setProperty("pending", pending);
        return;
    }
    // Set before the scheme check, so a refused connection is finished too. Any bytes after the
    // first newline are dropped.
    socket->setProperty("taken", true);
    const QString address = QString::fromUtf8(pending.left(end));
    if (!address.startsWith(QLatin1String("pandello://"))) {
        logWarning("AddressHandOver: something other than an address was refused");
        socket->abort();
        return;
    }
    logInfo(QStringLiteral("AddressHandOver: address handed over: %1")
                .arg(AutoJoinInfo::maskedAddress(address)));
    // Posted, not sent: the address is handled later from the application's event loop, after this
    // slot has returned.
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new QFileOpenEvent(QUrl(address, QUrl::TolerantMode)));
    // The answer follows the posting, so a true from offer means the address was queued, not that
    // it was acted on.
    socket->write(kTaken);
    socket->flush();
    socket->disconnectFromServer();
}
