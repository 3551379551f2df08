#pragma once

#include "codec/idecoderlistener.h"

// A screen decoder: reads screen-info records and encoded chunks and hands the decoded boxes to
// its listener.
class IDecoder {
public:
    virtual ~IDecoder() = default;
    virtual void decodeScreen(const unsigned char* data, int length) = 0;
    virtual void decode(const unsigned char* data, int length) = 0;

    // The listener is not owned.
    void setListener(IDecoderListener* decoderListener) { listener = decoderListener; }
    IDecoderListener* getListener() const { return listener; }

protected:
    IDecoderListener* listener = nullptr;
};
