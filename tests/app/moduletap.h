#pragma once
// What the controller sends as module messages, seen where every packet passes: the session's
// recorder. No connection is needed; each message is kept with its code, recipient and payload.
// Also a controller fixture with an empty participants list, and panels that hold the least
// session-information and chat widgets.

#include "app/controller/applicationstate.h"
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "session/isessionrecorder.h"
#include "tests/config/configtestsupport.h"
#include "ui/session/panels/chatwidget.h"

#include <type_traits>
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

struct SentModule {
    int code = 0;
    int recipient = 0;
    QByteArray payload;
};

class ModuleTap : public NullSessionRecorder {
public:
    bool onControlData(const unsigned char* data, int length, unsigned short) override {
        // Command 40: the module code, the sender's id text, the recipients' id texts and an
        // empty text, then the payload.
        if (length < 2 || data[0] != 40)
            return true;
        SentModule sent;
        sent.code = data[1];
        int at = 2;
        const auto text = [&](QByteArray& out) {
            out.clear();
            while (at < length && data[at] != 0)
                out.append(char(data[at++]));
            ++at;
        };
        QByteArray field;
        text(field); // sender
        text(field);
        sent.recipient = field.toInt();
        while (at <= length && !field.isEmpty())
            text(field);
        if (at < length)
            sent.payload = QByteArray(reinterpret_cast<const char*>(data) + at, length - at);
        std::lock_guard<std::mutex> hold(mutex);
        messages.push_back(sent);
        return true;
    }
    std::vector<SentModule> taken() {
        std::lock_guard<std::mutex> hold(mutex);
        std::vector<SentModule> all;
        all.swap(messages);
        return all;
    }
    std::vector<SentModule> peek() {
        std::lock_guard<std::mutex> hold(mutex);
        return messages;
    }

private:
    std::mutex mutex;
    std::vector<SentModule> messages;
};

// "code>recipient" for each message, for comparing who got what.
inline QStringList routes(const std::vector<SentModule>& sent) {
    QStringList all;
    for (const SentModule& each : sent)
        all.append(QStringLiteral("%1>%2").arg(each.code).arg(each.recipient));
    return all;
}

inline QByteArray utf16(const char* latin) {
    QByteArray bytes;
    for (const char* c = latin; *c; ++c) {
        bytes.append(*c);
        bytes.append('\0');
    }
    bytes.append('\0');
    bytes.append('\0');
    return bytes;
}

// A panel of the main window holding one of the least session widgets.
template <typename Widget> class WidgetPanel : public Panel {
public:
    WidgetPanel(PanelID id, int ownId = 0) : id(id), ownId(ownId) {}
    PanelID getID() override { return id; }
    QString getToolbarTooltip() override { return QStringLiteral("panel"); }
    QString getStyleName() override { return QStringLiteral("chat"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override {
        if constexpr (std::is_constructible<Widget, Panel*, QWidget*>::value)
            widget = new Widget(this, parent);
        else if constexpr (std::is_constructible<Widget, QSharedPointer<Panel>, QWidget*>::value)
            widget = new Widget(QSharedPointer<Panel>(), parent);
        else
            widget = new Widget(parent);
        return widget.data();
    }
    void onUpdateParticipantList() override {
        ++participantListUpdates;
        if (auto* chat = qobject_cast<ChatWidget*>(widget.data()))
            chat->updateParticipantList();
    }
    Widget* typed() const { return widget.data(); }
    int participantListUpdates = 0;

private:
    PanelID id;
    int ownId;
    QPointer<Widget> widget;
};

class ControllerModules : public ::testing::Test {
protected:
    void SetUp() override {
        ParticipantsManager::participantsManager.clear();
        controller = Vesk::Instance();
        controller->installSessionPanelServices();
        // Its connection is away and being made again: what the controller says waits in the
        // control channel, and the tap sees it.
        session().controlChannel.suspend();
        session().setRecorder(&tap);
    }
    void TearDown() override {
        MessagePrompt::setFilesAnswerer({});
        session().setRecorder(nullptr);
        ParticipantsManager::participantsManager.clear();
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        ApplicationState::Delete();
    }
    SessionCommunicator& session() { return controller->getSessionCommunicator(); }
    // This participant's id, organizer id and own organizer flag.
    void identity(int own, int organizer) {
        session().partyId = own;
        session().organizerId = organizer;
        session().organizer = own == organizer;
    }
    QSharedPointer<ParticipantInfo> list(int id, const QString& name, bool organizer = false,
                                         bool presenter = false) {
        auto entry = QSharedPointer<ParticipantInfo>::create(id, name);
        entry->organizer = organizer;
        entry->presenter = presenter;
        entry->canChat = true;
        ParticipantsManager::participantsManager.addParticipant(entry);
        return entry;
    }
    // The in-session cast as this client sees it while viewing: itself 1, the organizer 2, the
    // presenter 4 and another viewer 6. Presenting, it is the presenter 4 itself.
    static constexpr int kOwn = 1;
    static constexpr int kOrganizer = 2;
    static constexpr int kPresenter = 4;
    static constexpr int kViewer = 6;
    void listTheCast() {
        list(kOwn, QStringLiteral("Me"));
        list(kOrganizer, QStringLiteral("Org"), true);
        list(kPresenter, QStringLiteral("Pres"), false, true);
        list(kViewer, QStringLiteral("Ann"));
    }
    // Registers the two least panels with built widgets.
    void buildPanels(int ownId) {
        QSharedPointer<MainWindow> window = MainWindow::Instance();
        information =
            QSharedPointer<WidgetPanel<SessionInformationWidget>>::create(
                Panel::PanelID::SessionInformation);
        chat = QSharedPointer<WidgetPanel<ChatWidget>>::create(Panel::PanelID::Chat, ownId);
        window->registerPanel(information);
        window->registerPanel(chat);
        information->createWidget(window->centralWidget());
        chat->createWidget(window->centralWidget());
    }

    TempHome home;
    ModuleTap tap;
    QSharedPointer<Vesk> controller;
    QSharedPointer<WidgetPanel<SessionInformationWidget>> information;
    QSharedPointer<WidgetPanel<ChatWidget>> chat;
};
