#pragma once

#include "app/controller/vesk.h"
#include "configtestsupport.h"
#include "tests/support/fakepanel.h"
#include "net/http/sessionrequest.h"
#include "runtime/xmlitem.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/account/profilemanagerwidget.h"
#include "webservice/commthread.h"

#include <QList>
#include <QPointer>
#include <QPushButton>

// A panel of the main window for the tests: any id, a plain widget built on demand, and a count
// of the notices it receives and of the blinks it is asked for.
class TestPanel : public Panel {
public:
    explicit TestPanel(PanelID panelId) : id(panelId) {}
    PanelID getID() override { return id; }
    QString getToolbarTooltip() override { return QStringLiteral("Test panel"); }
    QString getStyleName() override { return QStringLiteral("test"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return true; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override {
        if (!widget)
            widget = new FakePanelWidget(parent, QStringLiteral("Test panel"), 100, 24);
        return widget.data();
    }
    void onProfileListChanged() override { ++profileListChanges; }
    void getActiveIcon(QPixmap& icon) override {
        ++blinkStarts;
        icon = QPixmap(4, 4);
        icon.fill(Qt::green);
    }

    int profileListChanges = 0;
    int blinkStarts = 0;
    QPointer<IPanelWidget> widget;

private:
    PanelID id;
};

// The profile editor's panel: the program registers none, the tests do.
class ProfileManagerTestPanel : public TestPanel {
public:
    ProfileManagerTestPanel() : TestPanel(PanelID::ProfileManager) {}
    IPanelWidget* createWidget(QWidget* parent) override {
        if (!widget)
            widget = new ProfileManagerWidget(MainWindow::Instance()->getPanel(getID()),
                                              Vesk::Instance()->getConfigurationManager(), parent);
        return widget.data();
    }
};

// Every message box the program asks, recorded and answered with the test's choice instead of
// being shown.
class PromptRecorder {
public:
    struct Box {
        QWidget* parent;
        Qt::WindowFlags flags;
        Qt::WindowModality modality;
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    PromptRecorder() {
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes.append({box.parentWidget(), box.windowFlags(), box.windowModality(),
                          box.windowTitle(), box.text(), box.icon(), box.standardButtons()});
            return answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
        });
    }
    ~PromptRecorder() { MessagePrompt::setAnswerer({}); }

    QStringList texts() const {
        QStringList all;
        for (const Box& box : boxes)
            all.append(box.text);
        return all;
    }

    QList<Box> boxes;
    // Taken in turn; Cancel when none is left.
    QList<QMessageBox::StandardButton> answers;
};

// The controller and its main window on a home folder of the test's own, with the web-service
// client's queue answered by the test.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = Vesk::Instance();
        window = MainWindow::Instance();
    }
    void TearDown() override {
        controller.clear();
        Vesk::Delete();
        window.clear();
        MainWindow::Delete();
    }

    ConfigurationManager& store() { return controller->getConfigurationManager(); }
    CommThread& web() { return *controller->getCommThread(); }

    template <class P = TestPanel, class... Args> QSharedPointer<P> addPanel(Args... args) {
        auto panel = QSharedPointer<P>::create(args...);
        window->registerPanel(panel);
        return panel;
    }

    // The requests queued so far, each with its code and its body as text.
    QList<QSharedPointer<SessionRequest>> takeRequests() {
        QList<QSharedPointer<SessionRequest>> all;
        while (QSharedPointer<SessionRequest> request = web().takeNextRequest())
            all.append(request);
        return all;
    }
    static QByteArray bodyOf(const QSharedPointer<SessionRequest>& request) {
        return QByteArray(reinterpret_cast<const char*>(request->body.begin()),
                          request->body.getCount());
    }
    static XMLItem bodyItem(const QSharedPointer<SessionRequest>& request) {
        XMLItem body;
        body.parse(bodyOf(request).constData());
        return body;
    }

    // Hands the request's outcome back as the web-service thread would.
    void answer(const QSharedPointer<SessionRequest>& request, const QByteArray& reply,
                int error = CommThread::SUCCESS) {
        request->response.clear();
        request->response.copy(0, reinterpret_cast<const unsigned char*>(reply.constData()),
                               reply.size());
        web().onGUIEvent(request, error);
    }
    // Queues request 10 and answers it.
    void listReply(const QByteArray& reply, int error = CommThread::SUCCESS) {
        store().loadProfiles();
        QList<QSharedPointer<SessionRequest>> requests = takeRequests();
        ASSERT_EQ(requests.size(), 1);
        answer(requests[0], reply, error);
    }

    TempHome home;
    QSharedPointer<Vesk> controller;
    QSharedPointer<MainWindow> window;
};
