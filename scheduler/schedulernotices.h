#pragma once

#include <QFrame>
#include <QMovie>

class QLabel;

// The notice laid over the scheduled-session list while the list is being asked for: an
// animation and "Connecting...". Built without parent; the list makes it its child when it shows
// it. The animation plays for the notice's whole life.
class SchedulerLoadingDialog : public QFrame {
public:
    static constexpr int FORM_WIDTH = 190;
    static constexpr int FORM_HEIGHT = 60;
    static const char* const ANIMATION;

    SchedulerLoadingDialog();
    ~SchedulerLoadingDialog() override;

    void retranslate();
    QMovie& movie() { return m_movie; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QMovie m_movie;
    QLabel* m_Connecting;
    QLabel* m_Connecting_2;
};

// The notice laid over the list when the web service refused the account's user name or
// password.
class SchedulerErrorDialog : public QFrame {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 240;
    static constexpr int FORM_HEIGHT = 70;

    explicit SchedulerErrorDialog(QWidget* parent);
    ~SchedulerErrorDialog() override;

    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* lblError;
    QLabel* lblErrorReason;
};
