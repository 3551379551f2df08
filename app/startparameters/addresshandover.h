#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalSocket;

// Hands a "pandello://" address from a new launch to the program already running for the same
// user, since no file-open event reaches a running program on X11. The running program listens
// on a local socket named after the user's configuration folder (only the user may connect);
// a launch with an address offers it there first and ends when it was taken. The running
// program posts each address to its application object as a file-open event.
class AddressHandOver : public QObject {
    Q_OBJECT
public:
    // The longest address taken.
    static constexpr int MAX_ADDRESS_BYTES = 64 * 1024;

    AddressHandOver();
    ~AddressHandOver() override;

    // The socket's name for a configuration folder.
    static QString serverName(const QString& configurationFolder);
    // The name for this user's configuration folder (the application names must be set).
    static QString defaultServerName();
    // The address a launch holds: the first argument after the program path when it begins with
    // "pandello://", joined again with the later arguments at blanks; empty when there is none.
    static QString addressIn(const QStringList& arguments);
    // Offers the address to a running program; true once that program confirmed it. Blocking;
    // needs no event loop.
    static bool offer(const QString& name, const QString& address, int waitMs = 10000);

    // Starts listening; false when another program listens already or the socket cannot be
    // made. A socket left behind by a program that ended is replaced.
    bool listen(const QString& name);
    bool isListening() const { return server.isListening(); }

private:
    void onNewConnection();
    void onReadable(QLocalSocket* socket);

    QLocalServer server;
};
