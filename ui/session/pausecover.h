#pragma once

class QPainter;

// The pause sign the presenter's previews show while the shared screen is paused: the whole
// picture darkened at half opacity and two white bars in its middle, sized by the picture's
// height. The painter's opacity, brush and pen are restored afterwards.
void paintPauseCover(QPainter& painter, int width, int height);
