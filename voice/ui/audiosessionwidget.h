#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QString>

class QLabel;

// The voice-conference panel's widget in its least form: which page it shows (the join page or
// the telephone information) and the voice-server address the credentials gave. The full widget
// replaces it under the same name.
class AudioSessionWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit AudioSessionWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return nullptr; }

    // 0 the join page, 2 the telephone information.
    void showPage(int state);
    QString getServerAddress() const { return serverAddress; }
    void setServerAddress(const QString& address) { serverAddress = address; }

public slots:
    // Forgets the voice credentials.
    void onResetAudioCredentials();

private:
    QLabel* page;
    QString serverAddress;
};
