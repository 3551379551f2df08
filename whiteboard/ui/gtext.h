#pragma once

#include "whiteboard/gframe.h"

#include <QFont>
#include <QPoint>
#include <QString>

#include <memory>

class LayeredWindow;
class QImage;
class QTextCharFormat;
class QTextEdit;
class TextToolBar;

// The presenter's text box: a rich-text editor on the overlay inside a dashed frame with eight
// handles, with its floating font toolbar. The text lives in the editor while the box is open;
// drawn for good it is painted into the overlay's picture. Every font change applies to all of
// the box's text, and the overlay keeps the last settings for the next box. GUI thread.
class GText : public GObject {
    Q_OBJECT
public:
    explicit GText(LayeredWindow* window);
    ~GText() override;

    // Preview: the frame (the editor shows the text itself). For good: the document painted at
    // the box, clipped to it; in the erasing colour the glyphs clear what lies under them.
    void draw(QPainter* painter, bool preview) override;
    // The box widened by 5; a taller rendered text widens it to the text; while the box is
    // being opened, widened by the pen width too.
    QRect getEnclosingRect(bool whole) const override;
    void setStartPoint(const QPoint& point) override;
    void setEndPoint(const QPoint& point) override;

    // Hit test over the frame: 2 on a handle (its code kept), 1 inside.
    int positionOverRect(const QPoint& p);
    // The editor and the frame take the box's rectangle; the editor shows.
    void resizeTextBox();
    // Start top-left, end bottom-right.
    void normalizeCoord();
    // A box smaller than 200 x 50 in both directions becomes 200 x 50 at its start, kept inside
    // the overlay with a 5-pixel margin; true when it changed.
    bool verifyInitialSize();
    // Above the box (below it near the desktop's top), inside the desktop.
    void showToolbar();
    // A fresh box on a new press.
    void initilizeTextBox();
    void getFocus();
    // The overlay's font settings (the defaults when none were set yet) and colour become the
    // editor's typing format.
    void setTextProperties();
    static QString getDefaultFontFamily();
    void mergeFormat(const QTextCharFormat& format);

    // Read by the overlay, the tests and the driver.
    QTextEdit* getEditor() const { return editor; }
    TextToolBar* getToolbar() const { return toolbar; }
    QPoint dragAnchor;
    int handle = GFrame::HANDLE_NONE;
    int hit = GFrame::OVER_NOTHING;
    bool newBox = true;

public slots:
    void onBtnBoldToggled(bool checked);
    void onBtnItalicToggled(bool checked);
    void onBtnUnderlineToggled(bool checked);
    void onFontFamilyChanged(const QString& family);
    void onFontSizeChanged(const QString& size);
    void onTextChanged();

private:
    // With the erasing colour the editor types in the eraser grey, so the text can be seen.
    void showErasingGrey();
    void writeFontInfo();

    QTextEdit* editor;
    GFrame frame;
    std::unique_ptr<QImage> rendered;
    TextToolBar* toolbar;
    LayeredWindow* window;
    QFont defaultFont;
    QString family;
    double pointSize = 14.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
