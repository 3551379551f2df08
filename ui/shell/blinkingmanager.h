#pragma once

#include <QDeadlineTimer>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QPixmap;
class QPushButton;

// Makes toolbar buttons blink: each alternates between two pictures until its time is up or its
// blinking is stopped. GUI thread only.
class BlinkingManager : public QObject {
    Q_OBJECT
public:
    // Time left to a button that is asked to blink again while it blinks.
    static constexpr int RENEWED_DURATION_MS = 3000;
    // How long each picture shows.
    static constexpr int PHASE_MS = 500;

    explicit BlinkingManager(QObject* parent = nullptr);
    ~BlinkingManager() override;

    // Alternates the button's icon between the two pictures for the given time.
    void startBlinking(QPushButton* button, const QPixmap& active, const QPixmap& inactive,
                       int durationMs);
    // Clears the button's icon, unchecks it and forgets it.
    void stopBlinking(QPushButton* button);
    bool isBlinking(const QPushButton* button) const;

private slots:
    void onTimer();

private:
    struct Blink {
        QPointer<QPushButton> button;
        QIcon active;
        QIcon inactive;
        QDeadlineTimer until;
        bool showsActive = true;
    };

    int indexOf(const QPushButton* button) const;

    QList<Blink> blinking;
    QTimer timer;
};
