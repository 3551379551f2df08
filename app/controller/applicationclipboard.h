#pragma once

#include <QByteArray>
#include <QClipboard>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <mutex>

// Keeps the text clipboards of the presenter and of the viewer who controls the presenter's
// screen in step while remote control is in use: a local copy goes to the other side as module
// message 20 (its text in the Text wire form), and a text received from the other side goes into
// the local clipboard. Only the general clipboard is shared; the X11 PRIMARY selection is not.
//
// Reception runs on the thread that delivers module messages; the text reaches the GUI thread
// with a queued signal, and the clipboard is touched there only.
class ApplicationClipboard : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned char MM_CLIPBOARD_DATA = 20;

    // Created on the GUI thread during the application's initialisation.
    static QSharedPointer<ApplicationClipboard> Instance();
    static void Delete();
    // Whether it was made; never makes it.
    static bool exists();
    ~ApplicationClipboard() override;

    // The message's payload for a text: its wire form as 8-bit characters, no terminator.
    static QByteArray encodePayload(const QString& text);
    // The text of a payload; a trailing group of fewer than four digits is dropped.
    static QString decodePayload(const QByteArray& payload);

    // Any thread (the session thread for received messages): a payload's text from `senderId`.
    // Taken only from the participant entitled to send it (on the presenter the viewer holding
    // remote control, on a viewer that holds control the presenter), only when it is not empty
    // and not the text taken last; it then goes to the GUI thread.
    void onClipboardDataReceived(int senderId, const QString& text);

signals:
    void clipboardDataReceived(const QString& text);

private slots:
    void onClipboardChanged(QClipboard::Mode mode);
    void onClipboardData(const QString& text);

private:
    ApplicationClipboard();
    // Which participant may set this side's clipboard now; 0 for nobody.
    static int entitledSender();

    std::mutex lastLock;
    // The last payload taken in, still in its wire form; it survives sessions.
    QString lastReceived;
};
