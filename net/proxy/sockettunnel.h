#pragma once

#include "net/proxy/httptreq.h"
#include "net/proxy/tdata.h"
#include "runtime/tcpsocket.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QString>

// One local connection of the tunnel listener. It reads the client's CONNECT request head,
// waits while the listener opens a matching tunnel at the server, and then queues what the
// client sends as data frames for the listener's next relay request; the listener writes what
// the server sends back through `send`.
//
// Used on the listener's thread only. Reads never wait; writes to the client block until every
// byte is written.
class SocketTunnel {
public:
    enum State {
        TS_AWAITING_REQUEST = 1,
        TS_REQUEST_READ = 2, // a CONNECT to host:port was read; the listener opens the tunnel
        TS_RELAYING = 3,
        TS_STOPPED = 4, // leaves the listener's list at the end of its pass
    };
    // Bytes read from the client per pass while the head is read, and while relaying.
    static constexpr int REQUEST_READ_SIZE = 600;
    static constexpr int RELAY_READ_SIZE = 102400;

    SocketTunnel();
    virtual ~SocketTunnel();
    SocketTunnel(const SocketTunnel&) = delete;
    SocketTunnel& operator=(const SocketTunnel&) = delete;

    // Takes over an accepted connection.
    void attach(int descriptor);
    void setFrameQueue(const QSharedPointer<TDataQueue>& queue) { frameQueue = queue; }

    // One step per listener pass: reads the request head while awaiting it, relays the
    // client's bytes while relaying.
    void process();
    // Writes all bytes to the client. A failure stops the tunnel and queues its close frame.
    void send(const unsigned char* bytes, int n);
    // Stops the tunnel from the listener's side and closes the client's connection now; with
    // `tellServer` a close frame for the tunnel goes with the next relay request.
    void stop(bool tellServer);

    int getTunnelId() const { return tunnelId; }
    void setTunnelId(int id) { tunnelId = id; }
    int getState() const { return state; }
    void setState(int value) { state = value; }
    const QString& getTargetHost() const { return targetHost; }
    quint16 getTargetPort() const { return targetPort; }
    const HttpTReq& getRequest() const { return request; }
    int getSocket() const { return socket.getSocket(); }

private:
    void checkForRequest();
    void doRelay();
    void queueFrame(unsigned char type, const unsigned char* data, int length);

    int tunnelId = 0;
    QString targetHost;
    quint16 targetPort = 0;
    QSharedPointer<TDataQueue> frameQueue;
    TCPSocket socket;
    HttpTReq request;
    int state = TS_AWAITING_REQUEST;
    // Relay reads land here; allocated on the first one.
    QByteArray readBuffer;
};
