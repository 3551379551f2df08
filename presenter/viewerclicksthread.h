#pragma once

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <array>

class ColorManager;

// Draws the viewers' click pointers on the presenter's screen.
class ViewerClicksThread : public QObject {
    Q_OBJECT
public:
    // The colours of the pointers and of their names, for every instance.
    static void setColors(const QColor& c1, const QColor& c2, const QColor& c3, const QColor& c4);
    static std::array<QColor, 4> colors();
    // The picture drawn for a pointer; the caller keeps it alive.
    static void setPointerBitmap(QPixmap* bitmap);
    static const QPixmap* pointerBitmap();

    void setColorManager(ColorManager* manager) { colorManager = manager; }
    ColorManager* getColorManager() const { return colorManager; }

private:
    ColorManager* colorManager = nullptr;
};
