#pragma once

#include <QColor>
#include <QObject>
#include <QVector>

// The participant colours, handed out in this order: click pointers, chat, the participants list
// and the whiteboard's default pen all draw a participant in one of them.
constexpr int POINTER_COLOR_COUNT = 21;
extern const QColor POINTER_COLORS[POINTER_COLOR_COUNT];

// Gives every participant id a colour of its own and remembers it. New ids take the table's
// colours in turn, whichever are still in use; a colour set explicitly (the participant's own
// choice, or one another participant announced) is kept and uses up no table position.
// GUI thread only; no lock.
class ColorManager : public QObject {
    Q_OBJECT

public:
    explicit ColorManager(QObject* parent = nullptr);

    // The id's colour; an id without one takes the next table colour.
    QColor assignColor(int participantId);
    // Asking is enough to give an id a colour.
    QColor getParticipantColor(int participantId);
    // Replaces the id's colour or adds the id with it; the table position does not move.
    void setParticipantColor(int participantId, const QColor& color);
    void removeParticipant(int participantId);
    // Forgets every id and starts the table again, for a new session.
    void clear();

private:
    // Entry i of one belongs to entry i of the other; ids in the order they got a colour.
    QVector<int> m_participantIds;
    QVector<QColor> m_colors;
    int m_nextColor = 0;
};
