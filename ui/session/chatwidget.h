#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QColor>

class QComboBox;

// The chat panel's widget in the least form the participant operations need: the own colour put
// in front of sent texts and the list of recipients by name. The full chat replaces it under the
// same name.
class ChatWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit ChatWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return nullptr; }

    void updateChatColor(const QColor& color);
    QColor getChatColor() const { return chatColor; }
    // Renames that participant's recipient entry; nothing when it has none.
    void renameParticipant(int id, const QString& name);
    // One recipient per listed participant other than this one (`ownId`).
    void updateRecipients(int ownId);

    QComboBox* recipientsView() const { return recipients; }

private:
    QColor chatColor;
    QComboBox* recipients;
};
