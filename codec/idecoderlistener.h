#pragma once

class VideoFrame;

// What a screen decoder tells the owner of the shared-screen picture, on the decoding thread.
class IDecoderListener {
public:
    virtual ~IDecoderListener() = default;
    // A screen-info record gave a new size; comes before any box of that size.
    virtual void onScreenDimension(int width, int height) = 0;
    // A decoded box: the top-left width by height pixels of `box` go to (x, y). The frame stays
    // the decoder's and is reused for the next box, so the listener copies what it needs.
    virtual void onBoxDecoded(VideoFrame* box, int x, int y, int width, int height) = 0;
    // The end of a chunk while the stream is cut into chunks.
    virtual void onDecodePassCompleted() = 0;
    // Called by the decoder's owner after the last chunk of a picture, not by the decoder.
    virtual void onDecodeCompleted() = 0;
};
