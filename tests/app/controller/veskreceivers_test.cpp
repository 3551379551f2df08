// The module-message receivers post their events in the right form and drop what must not be
// acted on; key combinations played on the presenter; files and Alt+F4 for the presenter; the
// whiteboard drawing's hand-over and the screens' offsets.
#include "tests/app/moduletap.h"

#include "app/sessionevents/customevent.h"
#include "app/sessionevents/participantmessages.h"
#include "platform/fakes/fakeinputinjector.h"
#include "platform/fakes/fakescreenlayout.h"
#include "presenter/remotecontrolinputevent.h"
#include "runtime/polimorfevent.h"
#include "session/idlefilemanagers.h"
#include "session/ifiletransfer.h"
#include "session/sessioncommands.h"
#include "tests/support/serveevents.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/session/sessionpanelshost.h"

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace {

using namespace ParticipantMessages;

// One posted event as the controller received it.
struct Caught {
    // Runs each module-message receiver on a thread of its own and catches the custom events it
    // posts before the controller handles them, checking the code, the two values and the copied
    // payload, and that malformed or disallowed messages post nothing. Receivers::deliver runs one
    // receiver on a fresh thread and joins it; served then flushes the posted events through an
    // EventCatcher and hands back what it recorded. Further tests check key combinations against a
    // fake injector, file offers and Alt+F4 to the presenter, the whiteboard image passed between
    // threads, and screen offsets against a fake layout. Caught holds one event's fields, with
    // sender -1 until read.
    int code = 0;
    quint64 value1 = 0;
    quint64 value2 = 0;
    // Filled only when the event has a payload, copying value2 bytes of it, because Qt deletes a
    // posted event and its payload once delivery ends.
    QByteArray copy;
    int sender = -1;
};

// Takes the controller's custom events before its event switch does (or lets them through).
class EventCatcher : public QObject {
public:
    // With swallow true the controller's own handler never sees the caught events; with false they
    // are recorded and then passed on.
    explicit EventCatcher(QObject* target, bool swallow = true) : swallow(swallow) {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // Events of other types pass untouched.
        if (event->type() != CustomEvent::registeredType())
            return false;
        // Taken from the posting thread, as the controller's event switch does.
        PolimorfEvent::takeOver();
        const auto* custom = static_cast<CustomEvent*>(event);
        Caught caught{custom->getCode(), custom->getValue1(), custom->getValue2(), {},
                      custom->getSender()};
        if (custom->payload())
            caught.copy = QByteArray(custom->payload(), int(custom->getValue2()));
        events.push_back(caught);
        return swallow;
    }
    std::vector<Caught> events;

private:
    bool swallow;
};

class Receivers : public ControllerModules {
protected:
    // On a thread of its own, as the session thread delivers module messages.
    void deliver(void (Vesk::*receiver)(int, const unsigned char*, int), int sender,
                 const QByteArray& bytes) {
        // The lambda captures by reference, which holds only because join runs before deliver
        // returns.
        std::thread session([&] {
            (controller.data()->*receiver)(
                sender, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        });
        session.join();
    }
    std::vector<Caught> served(EventCatcher& catcher) {
        // Posted events are delivered here, synchronously on this thread, so they pass through the
        // catcher's filter before the list is taken.
        QCoreApplication::sendPostedEvents(controller.data());
        std::vector<Caught> all;
        // Swapping empties the catcher, so each call returns only the events since the previous
        // one.
        all.swap(catcher.events);
        return all;
    }
};

using ReceiverSlot = void (Vesk::*)(int, const unsigned char*, int);

QByteArray logoBytes() {
    QImage logo(2, 3, QImage::Format_ARGB32);
    logo.fill(QColor(5, 6, 7));
    // Traced: a 2×3 image gives 8 + 2 * 3 * 4 = 32 bytes.
    return logoPayload(logo);
}

TEST_F(Receivers, EachPostsItsEventWithTheRightCodeAndForm) {
    // The organizer is 4, so colours and logos from sender 4 count as coming from the organizer.
    identity(1, 4);
    controller->setSessionRoleForTests(true, false);
    // Participant 6 holds remote control, so key combinations from 6 are accepted.
    controller->getProviderCommunicator().startRemoteControl(6);
    EventCatcher catcher(controller.data());
    // How an event carries its message: a copy of the bytes with their length in value2, a number
    // read from the bytes in value1, the sender in value1, or no values at all.
    enum Form { Copy, Number, Sender, None };
    struct Case {
        const char* what;
        ReceiverSlot receiver;
        int sender;
        QByteArray bytes;
        int code;
        Form form;
        quint64 number;
    };
    const std::vector<Case> cases = {
        {"67 ask for remote control", &Vesk::onAskForRemoteControl, -5, QByteArray(), 31, Sender,
         quint64(qint64(-5))},
        {"68 remote-control icon", &Vesk::onRemoteControlSetIcon, 4, utf16("6;start;m"), 114, Copy,
         0},
        {"69 call information", &Vesk::onCallInfo, 4, utf16("Call 0800"), 115, Copy, 0},
        {"70 key combination", &Vesk::onRemoteKeyboardCombinations, 6, numberPayload(-2), 116,
         Number, quint64(qint64(-2))},
        {"71 whiteboard enabled", &Vesk::onWhiteboardEnabledModuleMessage, 4, QByteArray("x"), 118,
         None, 0},
        {"72 whiteboard disabled", &Vesk::onWhiteboardDisabledModuleMessage, 4, QByteArray(), 119,
         None, 0},
        {"73 whiteboard object", &Vesk::onWhiteboardGObjectSend, 6, QByteArray(200, 'g'), 120,
         Copy, 0},
        {"74 pointer taken", &Vesk::onWhiteboardPointerNewSend, 4, QByteArray("y"), 121, None, 0},
        {"75 participant colour", &Vesk::onParticipantColorSend, 4,
         colorPayload(6, QColor(1, 2, 3)), 122, Copy, 0},
        {"76 company logo", &Vesk::onCompanyLogoReceived, 4, logoBytes(), 123, Copy, 0},
        {"79 new participant colour", &Vesk::onNewParticipantColorSend, 6,
         colorPayload(6, QColor(1, 2, 3)), 128, Copy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(c.receiver, c.sender, c.bytes);
        const std::vector<Caught> posted = served(catcher);
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].code, c.code);
        switch (c.form) {
        case Copy:
            EXPECT_EQ(posted[0].copy, c.bytes);
            EXPECT_EQ(posted[0].value2, quint64(c.bytes.size()));
            break;
        case Number:
            EXPECT_EQ(posted[0].value1, c.number);
            EXPECT_EQ(posted[0].value2, quint64(c.bytes.size()));
            break;
        case Sender:
            EXPECT_EQ(posted[0].value1, c.number);
            EXPECT_EQ(posted[0].value2, 0u);
            break;
        case None:
            EXPECT_EQ(posted[0].value1, 0u);
            EXPECT_EQ(posted[0].value2, 0u);
            break;
        }
    }
}

TEST_F(Receivers, AWhiteboardObjectArrivesAsACopyOfItsOwn) {
    EventCatcher catcher(controller.data());
    QByteArray buffer(200, '\0');
    for (int i = 0; i < buffer.size(); ++i)
        buffer[i] = char(i);
    // The original is kept so the copy can be compared after the buffer is overwritten.
    const QByteArray original = buffer;
    deliver(&Vesk::onWhiteboardGObjectSend, 6, buffer);
    // The listener reuses its buffer at once.
    buffer.fill('\xEE');
    const std::vector<Caught> posted = served(catcher);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].copy, original);
    // value1 must not hold the listener's buffer address, since that buffer is overwritten
    // straight after delivery.
    EXPECT_NE(posted[0].value1, quint64(uintptr_t(buffer.constData())));
    // The overlay draws only what a participant it let draw sent.
    EXPECT_EQ(posted[0].sender, 6);
}

TEST_F(Receivers, CopiesGoWithTheirEventsAlsoWithoutAHandler) {
    identity(1, 4);
    // liveCount counts the events still alive, so a copy freed only along with its event shows up
    // here.
    const int before = CustomEvent::liveCount();
    for (int i = 0; i < 20; ++i) {
        deliver(&Vesk::onWhiteboardGObjectSend, 6, QByteArray(64, 'w'));
        deliver(&Vesk::onParticipantColorSend, 4, colorPayload(6, QColor(1, 2, 3)));
        deliver(&Vesk::onCompanyLogoReceived, 4, logoBytes());
        deliver(&Vesk::onCallInfo, 4, utf16("call"));
    }
    // Four receivers, twenty times each: 80 events, each holding its own copy, all still waiting
    // to be delivered.
    EXPECT_EQ(CustomEvent::liveCount(), before + 80);
    // Without a whiteboard panel (or a handler) to take them, they go all the same.
    QCoreApplication::sendPostedEvents(controller.data());
    // Delivered with no catcher installed, every event and its copy is freed, bringing the count
    // back to where it started.
    EXPECT_EQ(CustomEvent::liveCount(), before);
}

TEST_F(Receivers, WhatMustNotBeActedOnIsDropped) {
    identity(1, 4);
    controller->setSessionRoleForTests(true, false);
    controller->getProviderCommunicator().startRemoteControl(6);
    EventCatcher catcher(controller.data());
    QByteArray wrongSize = logoBytes();
    // One byte short of the 32 that a 2×3 logo takes.
    wrongSize.chop(1);
    struct Case {
        const char* what;
        ReceiverSlot receiver;
        int sender;
        QByteArray bytes;
    };
    // Each row breaks one condition: the sender must be the organizer 4 for colours, a colour
    // takes seven bytes, a request must name its own sender, a key number takes four bytes, keys
    // must come from the controlling participant 6, a logo must match its size, and eight zero
    // bytes claim a zero width and height.
    const std::vector<Case> cases = {
        {"a colour from somebody not the organizer", &Vesk::onParticipantColorSend, 6,
         colorPayload(6, QColor(1, 2, 3))},
        {"a colour of six bytes", &Vesk::onParticipantColorSend, 4,
         colorPayload(6, QColor(1, 2, 3)).left(6)},
        {"a colour request for somebody else", &Vesk::onNewParticipantColorSend, 6,
         colorPayload(7, QColor(1, 2, 3))},
        {"a colour request of six bytes", &Vesk::onNewParticipantColorSend, 6,
         colorPayload(6, QColor(1, 2, 3)).left(6)},
        {"a key number of three bytes", &Vesk::onRemoteKeyboardCombinations, 6,
         numberPayload(1).left(3)},
        {"keys from a viewer without remote control", &Vesk::onRemoteKeyboardCombinations, 7,
         numberPayload(1)},
        {"a logo one byte short", &Vesk::onCompanyLogoReceived, 4, wrongSize},
        {"a logo of no size", &Vesk::onCompanyLogoReceived, 4, QByteArray(8, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(c.receiver, c.sender, c.bytes);
        EXPECT_TRUE(served(catcher).empty());
    }

    // Keys reach nobody on a viewer, whoever holds control there.
    controller->setSessionRoleForTests(false, true);
    deliver(&Vesk::onRemoteKeyboardCombinations, 6, numberPayload(1));
    EXPECT_TRUE(served(catcher).empty());
    // Nor once remote control has ended.
    controller->setSessionRoleForTests(true, false);
    controller->getProviderCommunicator().stopRemoteControl();
    deliver(&Vesk::onRemoteKeyboardCombinations, 6, numberPayload(1));
    EXPECT_TRUE(served(catcher).empty());
}

TEST_F(Receivers, KeyCombinationsPlayTheirKeysWithTheHoldBetween) {
    auto owned = std::make_unique<platform::FakeInputInjector>();
    platform::FakeInputInjector* keys = owned.get();
    // The controller takes ownership of the injector; keys stays usable only as long as the
    // controller keeps it.
    controller->setRemoteKeyboardInjectorForTests(std::move(owned));
    using Injector = platform::InputInjector;
    // Keeps only the key calls, then clears every recorded call so the next combination starts
    // from nothing.
    const auto keyCalls = [&] {
        std::vector<platform::FakeInputInjector::Call> played;
        for (const auto& call : keys->calls())
            if (call.kind == platform::FakeInputInjector::Call::Key)
                played.push_back(call);
        keys->clear();
        return played;
    };
    // The Windows key is the modifier the combination is played with.
    ASSERT_EQ(RemoteControlInputEvent::mfc2Mac(91), 55);
    struct Case {
        int number;
        int key;
        // The Windows key is let go before the key (Ctrl+Shift+Esc's order).
        bool modifierFirst;
    };
    const std::vector<Case> cases = {{1, RemoteControlInputEvent::mfc2Mac(9), false},
                                     {2, RemoteControlInputEvent::mfc2Mac(78), false},
                                     {3, RemoteControlInputEvent::mfc2Mac(75), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        controller->playRemoteKeyboardCombination(c.number);
        const auto played = keyCalls();
        // Each combination is exactly one press and one release of the same key.
        ASSERT_EQ(played.size(), 2u);
        EXPECT_EQ(played[0].keyCode, c.key);
        EXPECT_TRUE(played[0].down);
        // The press is always made with the modifier flag held.
        EXPECT_EQ(played[0].flags & Injector::CommandFlag, Injector::CommandFlag);
        EXPECT_EQ(played[1].keyCode, c.key);
        EXPECT_FALSE(played[1].down);
        EXPECT_EQ(played[1].flags & Injector::CommandFlag,
                  c.modifierFirst ? 0u : quint32(Injector::CommandFlag));
        // Press and release are at least 100 ms apart, in nanoseconds: 100 * 1000 * 1000.
        EXPECT_GE(played[1].atNs - played[0].atNs, 100 * 1000 * 1000LL);
    }
    // Numbers outside 1 to 3 play nothing.
    for (int none : {4, 0, 5, -1}) {
        controller->playRemoteKeyboardCombination(none);
        EXPECT_TRUE(keyCalls().empty()) << none;
    }
    // Nothing stays held after a combination.
    EXPECT_EQ(keys->calls().size(), 0u);
}

// Records the files offered, in place of the session's sending manager.
// Records the files offered; does nothing else.
class OfferRecorder : public IdleFileSendManager {
public:
    // Keeps a pointer it does not own, so the list must outlive the recorder.
    explicit OfferRecorder(QStringList* offers) : offers(offers) {}
    // Writes one line per offer: the user id, then each path, all joined by single spaces.
    void sendFilesTo(int user, const Array<QString, int>& files) override {
        QStringList line{QString::number(user)};
        for (const QString& file : files)
            line.append(file);
        offers->append(line.join(QLatin1Char(' ')));
    }
    using IdleFileSendManager::sendFilesTo;

private:
    QStringList* offers;
};

TEST_F(Receivers, ChosenFilesAreOfferedToThePresenter) {
    QStringList offers;
    // The recorder takes the place of the sending manager, so offers are recorded rather than
    // sent.
    session().setFileManagers(std::make_unique<OfferRecorder>(&offers),
                              std::make_unique<IdleFileReceiveManager>());
    QStringList titles;
    QStringList answer;
    // Every prompt records its title and returns whatever answer currently holds as the chosen
    // files.
    MessagePrompt::setFilesAnswerer([&](const QString& title, const QString&) {
        titles.append(title);
        return answer;
    });

    // No presenter: nobody is asked and nothing is offered.
    list(3, QStringLiteral("Viewer"));
    emit controller->getViewerDlg().sendFileToPresenter();
    EXPECT_TRUE(titles.isEmpty());

    list(8, QStringLiteral("Presenter"), false, true);
    // With presenter 8 listed the user is asked, but the empty answer means nothing is offered.
    controller->onSendFileToPresenter();
    EXPECT_EQ(titles, QStringList({QStringLiteral("Send files")}));
    EXPECT_TRUE(offers.isEmpty());

    answer = QStringList({QStringLiteral("/tmp/a b.txt"), QStringLiteral("/tmp/c.png")});
    // The signal takes the same path as the direct call; the chosen paths go to presenter 8 in the
    // order given.
    emit controller->getViewerDlg().sendFileToPresenter();
    EXPECT_EQ(offers, QStringList({QStringLiteral("8 /tmp/a b.txt /tmp/c.png")}));
}

TEST_F(Receivers, AltF4GoesThroughTheRemoteKeyboardOnly) {
    // No panel: nothing happens.
    emit controller->getViewerDlg().sendAltF4ToPresenter();

    auto keyboard = QSharedPointer<RemoteKeyboardPanel>::create();
    MainWindow::Instance()->registerPanel(keyboard);
    // A panel without its widget gets one, and nothing is sent yet.
    QList<QByteArray> sent;
    // The host is saved so it can be reinstalled at the end and later tests keep the real sender.
    const SessionPanelsHost saved = SessionPanelsHost::current();
    SessionPanelsHost host = saved;
    // Records each message as its code, its recipient and its payload in hex.
    host.sendModuleMessage = [&](unsigned char code, int recipient, const unsigned char* bytes,
                                 int length) {
        sent << QByteArray::number(code) + ' ' + QByteArray::number(recipient) + ' ' +
                    QByteArray(reinterpret_cast<const char*>(bytes), length).toHex();
    };
    SessionPanelsHost::install(host);
    auto presenter = QSharedPointer<ParticipantInfo>::create(9, QStringLiteral("Presenter"));
    presenter->presenter = true;
    ParticipantsManager::participantsManager.addParticipant(presenter);
    // The first call only creates the keyboard widget; nothing is sent yet.
    controller->onSendAltF4();
    ASSERT_TRUE(keyboard->keyboardWidget());
    EXPECT_TRUE(sent.isEmpty());
    emit controller->getViewerDlg().sendAltF4ToPresenter();
    // The signal sends one message with code 70, which the receivers' test labels the key
    // combination, to presenter 9, its payload a single 4-byte number.
    EXPECT_EQ(sent, (QList<QByteArray>{"70 9 00000004"}));
    SessionPanelsHost::install(saved);
    // The presenter is removed so the shared list does not carry it into other tests.
    ParticipantsManager::participantsManager.removeParticipant(presenter);
}

TEST_F(Receivers, TheWhiteboardDrawingIsHandedOverWhole) {
    const auto uniform = [](const QColor& color) {
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    };
    const QImage red = uniform(Qt::red);
    const QImage blue = uniform(Qt::blue);
    controller->setWhiteboardImage(red);
    QImage read;
    controller->getWhiteboardImage(read);
    // Handed over without copying the pixels.
    EXPECT_EQ(read.constBits(), red.constBits());

    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};
    // Reads in a loop on another thread and counts an image as torn when its size is wrong, its
    // corners differ, or its colour is neither red nor blue.
    std::thread capture([&] {
        while (!stop.load()) {
            QImage seen;
            controller->getWhiteboardImage(seen);
            const QRgb first = seen.pixel(0, 0);
            if (seen.size() != QSize(64, 48) || seen.pixel(63, 47) != first ||
                (first != red.pixel(0, 0) && first != blue.pixel(0, 0)))
                ++torn;
            ++reads;
        }
    });
    // Runs at least 2000 swaps, and keeps going until the reader has made 100 reads, so the two
    // threads really overlap.
    for (int i = 0; i < 2000 || reads.load() < 100; ++i) {
        QImage drawing = uniform(i % 2 ? Qt::red : Qt::blue);
        controller->setWhiteboardImage(drawing);
        // The GUI thread keeps drawing on its own copy.
        drawing.fill(Qt::green);
    }
    stop = true;
    capture.join();
    // Not one read may see a torn image.
    EXPECT_EQ(torn.load(), 0);
}

TEST_F(Receivers, WhiteboardOffsetsAreMeasuredFromTheDesktopsTopLeft) {
    const QRect primary(0, 0, 1440, 900);
    const QRect right(1440, 0, 1280, 1024);
    const QRect left(-1280, 100, 1280, 1024);
    auto layout = QSharedPointer<platform::FakeScreenLayout>::create();
    // The fake layout is installed globally and removed at the end so other tests see no fake
    // screens.
    platform::ScreenLayout::setInstance(layout);
    struct Case {
        const char* what;
        QVector<QRect> screens;
        int screen;
        bool found;
        QPoint offset;
    };
    // Offsets are measured from the desktop's top-left, the smallest x and y over all screens.
    // Traced with the left screen at (-1280, 100): the corner is (-1280, 0), so the primary gets
    // (1280, 0) and the left screen gets (0, 100).
    const std::vector<Case> cases = {
        {"second screen right of a 1440 primary", {primary, right}, 1, true, QPoint(1440, 0)},
        {"the primary itself", {primary, right}, 0, true, QPoint(0, 0)},
        {"primary right of a screen on the left", {primary, left}, 0, true, QPoint(1280, 0)},
        {"the left screen, lower", {primary, left}, 1, true, QPoint(0, 100)},
        {"no such screen", {primary}, 1, false, QPoint(0, 0)},
        {"negative screen", {primary}, -1, false, QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layout->setScreens(c.screens);
        // Seeded with (-7, -7) to show that a miss also writes (0, 0).
        QPoint offset(-7, -7);
        EXPECT_EQ(controller->calcWhiteboardCoordsOffset(c.screen, offset), c.found);
        EXPECT_EQ(offset, c.offset);
    }
    platform::ScreenLayout::setInstance(nullptr);
}

} // namespace

