/*
 * Hands out participant colours from a fixed table of named colours. Two parallel vectors hold the
 * ids and their colours, paired by position. A cursor into the table moves only when a new id
 * takes a table colour, and it wraps after the last one.
 */
#include "presenter/colormanager.h"

#include <QString>

namespace {
QColor named(const char* name) {
    QColor color;
    color.setNamedColor(QLatin1String(name));
    return color;
}
} // namespace

const QColor POINTER_COLORS[POINTER_COLOR_COUNT] = {
    named("blue"),      named("red"),        named("green"),      named("violet"),
    named("orange"),    named("brown"),      named("yellow"),     named("cyan"),
    named("lightblue"), named("tomato"),     named("lightgreen"), named("orchid"),
    named("lightyellow"), named("lightcyan"), named("darkblue"),  named("darkred"),
    named("darkgreen"), named("darkviolet"), named("darkorange"), named("goldenrod"),
    named("darkcyan"),
};

ColorManager::ColorManager(QObject* parent) : QObject(parent) {}

QColor ColorManager::assignColor(int participantId) {
    const int index = m_participantIds.indexOf(participantId);
    if (index >= 0)
        return m_colors[index];
    int position = m_nextColor;
    // Wraps: the 22nd new id gets position 0 (blue) again, so colours repeat after 21 ids whether
    // or not earlier ids were removed.
    if (position >= POINTER_COLOR_COUNT)
        position = 0;
    m_nextColor = position + 1;
    m_participantIds.append(participantId);
    m_colors.append(POINTER_COLORS[position]);
    return POINTER_COLORS[position];
}

QColor ColorManager::getParticipantColor(int participantId) {
    const int index = m_participantIds.indexOf(participantId);
    // A colour set earlier through setParticipantColor is returned unchanged.
    return index >= 0 ? m_colors[index] : assignColor(participantId);
}

void ColorManager::setParticipantColor(int participantId, const QColor& color) {
    const int index = m_participantIds.indexOf(participantId);
    if (index >= 0) {
        m_colors[index] = color;
        return;
    }
    // The added id takes no table position: m_nextColor stays, so the next new id still gets the
    // colour after the last one handed out.
    m_participantIds.append(participantId);
    m_colors.append(color);
}

void ColorManager::removeParticipant(int participantId) {
    const int index = m_participantIds.indexOf(participantId);
    if (index < 0)
        return;
    // Both vectors lose the same index, which keeps them paired; the freed colour comes back only
    // when the cursor wraps round to it.
    m_participantIds.remove(index);
    m_colors.remove(index);
}

void ColorManager::clear() {
    m_participantIds.clear();
    m_colors.clear();
    m_nextColor = 0;
}
