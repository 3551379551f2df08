#include "presenter/remotecontrolevent.h"

RemoteControlEvent::RemoteControlEvent(unsigned long message, unsigned long reserved,
                                       unsigned long position, unsigned long keyOrWheel)
    : m_words{message & 0xFFFFFFFFu, reserved & 0xFFFFFFFFu, position & 0xFFFFFFFFu,
              keyOrWheel & 0xFFFFFFFFu},
      m_x(int(position & 0xFFFF)), m_y(int((position >> 16) & 0xFFFF)) {}

void RemoteControlEvent::setScreenPosition(int x, int y) {
    m_x = x;
    m_y = y;
}
