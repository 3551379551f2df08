#pragma once

#include <QObject>

// One remote-control record as it reaches the presenter: the four words of the viewer's record
// and, for records with a pointer position, that position on the presenter's screen once the
// player has mapped it. The mapped position is kept in full ints beside the words: a scaled
// picture position does not fit back into 16 bits (40000 at zoom 50 is 80000).
class RemoteControlEvent : public QObject {
public:
    RemoteControlEvent(unsigned long message, unsigned long reserved, unsigned long position,
                       unsigned long keyOrWheel);

    unsigned long message() const { return m_words[0]; }
    unsigned long word(int index) const { return index >= 0 && index < 4 ? m_words[index] : 0; }

    // The screen position; until set, the halves of word 2 (x low, y high).
    int x() const { return m_x; }
    int y() const { return m_y; }
    void setScreenPosition(int x, int y);

private:
    unsigned long m_words[4];
    int m_x;
    int m_y;
};
