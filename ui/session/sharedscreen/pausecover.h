#pragma once

#include <QLabel>
#include <QPixmap>

class QPainter;

// The pause sign the presenter's previews show while the shared screen is paused: the whole
// picture darkened at half opacity and two white bars in its middle, sized by the picture's
// height. The painter's opacity, brush and pen are restored afterwards.
void paintPauseCover(QPainter& painter, int width, int height);

// A preview of the shared picture that takes the pause cover once per pause: every viewer's
// pull is answered while paused, but the picture is covered for the first answer only.
class PausablePreview : public QLabel {
public:
    explicit PausablePreview(QWidget* parent) : QLabel(parent) {}
    // A new picture, uncovered until the next pause answer unless it comes covered (the
    // session is paused now).
    void setPreview(const QPixmap& preview, bool covered = false);
    QPixmap preview() const { return picture; }
    bool isPauseCovered() const { return pauseCovered; }
    // GUI thread: a pause answer went to a viewer; without a picture nothing is covered.
    void coverForPause();

private:
    QPixmap picture;
    bool pauseCovered = false;
};
