#pragma once

#include "runtime/string.h"

#include <QByteArray>

// Reads the request head a local client sends to the tunnel listener (a CONNECT request line,
// header lines, an empty line), then the body its Content-Length announces, from bytes fed in
// as they arrive. Bytes after the head (or after its body) are kept: they are the client's first
// data for the tunnel.
//
// A head longer than MAX_HEAD_SIZE, or a Content-Length that is not a plain decimal number up
// to MAX_CONTENT_LENGTH, refuses the request.
class HttpTReq {
public:
    enum State {
        RS_HEAD = 0,     // reading the head
        RS_BODY = 1,     // reading the body
        RS_COMPLETE = 2, // head and body read
        RS_REFUSED = 3,  // not a request this parser takes
    };
    static constexpr int MAX_HEAD_SIZE = 8 * 1024;
    // A CONNECT has no use for a body; one is read and dropped, up to this size.
    static constexpr int MAX_CONTENT_LENGTH = 8 * 1024;

    HttpTReq() = default;
    virtual ~HttpTReq() = default;

    // Feeds received bytes; returns how many it took (all of them, until the request is
    // complete or refused; then none).
    int addData(const unsigned char* bytes, int n);
    // Parses the head collected in `buffer` into the request line, its three parts and the
    // headers this parser keeps.
    void parseHeaders();
    void reset();
    // Body bytes held: the smaller of the content length and the buffered bytes.
    int getBodySizeBuffer() const;
    // Hands out the bytes that followed the request, once.
    QByteArray takeRest();

    // Where the first empty line ends a head: the head is bytes[0, index); `end` is set past
    // the line ends (CR LF CR LF, LF LF or a mix). -1 when the head is not complete yet.
    static int findEOH(const unsigned char* bytes, int n, int* end = nullptr);
    // Index of the first byte equal to `ch`, or -1.
    static int find(const unsigned char* bytes, int n, unsigned char ch);

    int state = RS_HEAD;
    // Head bytes collected so far; after the head, the body bytes.
    QByteArray buffer;
    String requestLine;
    String method;
    String target;
    String version;
    int contentLength = 0;
    int bodyReceived = 0;
    // The value of the last "Proxy-Authorization" header, trimmed.
    String proxyAuthorization;

private:
    void takeBody(const char* bytes, int n);

    QByteArray rest;
};
