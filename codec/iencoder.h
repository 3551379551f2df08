#pragma once

#include "runtime/array.h"

class VideoFrame;

// A screen encoder: turns areas of captured frames into an encoded stream that it hands to its
// event listener.
class IEncoder {
public:
    // What the encoder tells its owner, on the encoding thread. The bytes passed belong to the
    // encoder and are valid only during the call.
    class IEventListener {
    public:
        virtual ~IEventListener() = default;
        virtual void onEncodingStart() = 0;
        virtual void onEncodingEnd(unsigned char* data, int length) = 0;
        virtual void onDataEncoded(unsigned char* data, int length) = 0;
    };

    virtual ~IEncoder() = default;

    virtual int getID() { return 0; }
    // The listener is not owned.
    virtual void setEventListener(IEventListener* listener) { eventListener = listener; }
    virtual void setScreenDimension(int width, int height) {
        (void)width;
        (void)height;
    }
    virtual bool checkDimension(int width, int height) {
        (void)width;
        (void)height;
        return true;
    }
    virtual void encode(VideoFrame* frame, int x, int y, int width, int height,
                        Array<unsigned char, int>& output) = 0;
    virtual bool isFirstPass() { return true; }
    virtual void reset() {}

protected:
    IEventListener* eventListener = nullptr;
};
