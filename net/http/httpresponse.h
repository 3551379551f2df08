#pragma once

#include "net/http/httpmessage.h"

// An HTTP response: status code, reason text and version from the status line.
class HttpResponse : public HttpMessage {
public:
    HttpResponse() = default;

    // Also resets the status fields.
    void clear();
    // Sets the code and its reason text: the code's own, else its hundred's, else
    // "Unknown error".
    void setResponseCode(int code);
    // The body becomes a copy of the bytes; Content-Length follows its size.
    void setBody(const unsigned char* data, int length);
    // The stream form, which also writes Content-Length, stays visible beside the one above.
    using HttpMessage::setBody;

    void setStartLineData() override;
    // Parses "version code reason"; a code that is not a number reads as 0.
    void getStartLineData() override;

    int responseCode = 0;
    String responseMessage;
    String version;
};
