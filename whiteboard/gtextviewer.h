#pragma once

#include "whiteboard/gobject.h"

#include <QImage>

#include <functional>

class QPixmap;

// A viewer's text, rendered into a transparent picture: previewed scaled on the viewer's overlay,
// sent at full size and drawn there on the presenter's screen.
class GTextViewer : public GObject {
public:
    GTextViewer() { type = TYPE_TEXT_PICTURE; }

    // The scaled picture for the preview, the unscaled one for good, top-left at the start point.
    // In the erasing colour a picture drawn for good clears what lies under its glyphs; the
    // preview paints as usual, so the viewer sees where the eraser text goes.
    void draw(QPainter* painter, bool preview) override;
    // The unscaled picture's rectangle when `whole`, else the scaled one's; no margin.
    QRect getEnclosingRect(bool whole) const override;
    // Record: type, position, w, h, colour, then the unscaled picture as non-premultiplied ARGB,
    // each pixel the bytes blue, green, red, alpha.
    void serialize(ByteArray& out) const override;
    // The picture keeps its pixel size when `half`; only its position is halved.
    bool deserialize(const unsigned char* data, int length, bool half) override;

    // The unscaled picture becomes the rendered text.
    void setTextPixmap(const QPixmap& pixmap);
    // The viewer window's stretch factors; the preview is scaled anew.
    void setFactors(double fx, double fy);
    // The preview: the picture reduced by the zoom percent the presenter's screen reaches this
    // viewer at, then divided by the factors, nearest pixel.
    void scaleTextPixmap();
    // Where that zoom percent comes from: the whiteboard's controller services install it
    // (100 without).
    static std::function<int()> zoomPercentSource;

    QImage picture;
    QImage scaledPicture;
    double widthFactor = 1.0;
    double heightFactor = 1.0;
};
