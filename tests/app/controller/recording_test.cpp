// Recording control against the loopback session server: where the recording goes, the start
// notice once the file exists (and none when the recorder refuses), the toggle, the newcomer's
// notice, and the two notices shown at a receiver.
#include "tests/app/sessionrig.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <thread>

namespace {

constexpr int kStarted = 87;
constexpr int kInProgress = 88;

class RecordingTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        for (const char* name : {"V1", "V2", "V3"}) {
            Peer* peer = join(QString::fromLatin1(name));
            ASSERT_NE(peer, nullptr);
            viewers.push_back(peer);
        }
    }
    void TearDown() override {
        controller->getSessionRecorder().stop(true);
        ControllerSessionRig::TearDown();
    }
    QStringList filesIn(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files);
    }
    // Every viewer has had `count` messages of `code` from the controller.
    bool eachHas(int code, size_t count) {
        return eventually([&] {
            for (Peer* peer : viewers)
                if (peer->listener.received(code).size() != count)
                    return false;
            return true;
        }, 10000);
    }

    std::vector<Peer*> viewers;
    QTemporaryDir folder;
};

TEST_F(RecordingTest, StartingIntoAFolderTellsEachOtherParticipantOnceTheFileExists) {
    controller->startRecorder(folder.path());
    EXPECT_TRUE(controller->isRecording());
    ASSERT_EQ(filesIn(folder.path()).size(), 1);
    EXPECT_TRUE(filesIn(folder.path()).at(0).endsWith(QStringLiteral(".$$$")));
    ASSERT_TRUE(eachHas(kStarted, 1));
    for (Peer* peer : viewers) {
        EXPECT_EQ(peer->listener.received(kStarted).at(0).sender, own);
        EXPECT_TRUE(peer->listener.received(kStarted).at(0).payload.isEmpty());
    }
    EXPECT_TRUE(controller->isRecordingAnnounced());

    controller->notifyNewcomerThatRecordingIsInProgress(viewers[1]->id());
    ASSERT_TRUE(viewers[1]->listener.waitFor(
        QStringLiteral("onModuleMessage %1 %2 0").arg(own).arg(kInProgress)));

    // The toggle stops without a message; the file keeps its final name.
    controller->doRecording();
    EXPECT_FALSE(controller->isRecording());
    EXPECT_FALSE(controller->isRecordingAnnounced());
    ASSERT_EQ(filesIn(folder.path()).size(), 1);
    EXPECT_TRUE(filesIn(folder.path()).at(0).endsWith(QStringLiteral(".vk4")));
    // A later message overtakes nothing: the viewers still have their one start notice.
    controller->notifyNewcomerThatRecordingIsInProgress(viewers[0]->id());
    ASSERT_TRUE(viewers[0]->listener.waitFor(
        QStringLiteral("onModuleMessage %1 %2 0").arg(own).arg(kInProgress)));
    EXPECT_TRUE(eachHas(kStarted, 1));
}

TEST_F(RecordingTest, ARecorderRefusingItsFolderStartsNothingAndTellsNobody) {
    // A folder that cannot be made: below a plain file.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    controller->startRecorder(folder.filePath(QStringLiteral("file/recordings")));
    EXPECT_FALSE(controller->isRecording());
    EXPECT_FALSE(controller->isRecordingAnnounced());
    // A message sent after it arrives; the refused start's would have come first.
    controller->notifyNewcomerThatRecordingIsInProgress(viewers[2]->id());
    ASSERT_TRUE(viewers[2]->listener.waitFor(
        QStringLiteral("onModuleMessage %1 %2 0").arg(own).arg(kInProgress)));
    EXPECT_TRUE(viewers[2]->listener.received(kStarted).empty());
    EXPECT_EQ(viewers[2]->listener.count("onModuleMessage"), 1);
}

TEST_F(RecordingTest, WithoutAFolderTheChooserDecidesAndACancelStartsNothing) {
    QStringList asked;
    MessagePrompt::setFolderAnswerer([&](const QString& title, const QString& start) {
        asked << title << start;
        return QString();
    });
    controller->doRecording();
    EXPECT_EQ(asked, QStringList({QStringLiteral("Browse for folder"),
                                  controller->getDefaultRecorderFolder()}));
    EXPECT_FALSE(controller->isRecording());
    EXPECT_TRUE(controller->getSessionRecorder().getFolder().isEmpty());

    // A folder picked there is kept for the next time, which asks no more.
    MessagePrompt::setFolderAnswerer([&](const QString&, const QString&) { return folder.path(); });
    controller->startRecorder(QString());
    EXPECT_TRUE(controller->isRecording());
    EXPECT_EQ(store().getAppSettingString(QStringLiteral("SAVED_REC_LOCATION"), QString(), QString()),
              folder.path());
    ASSERT_TRUE(eachHas(kStarted, 1));
    controller->stopRecorder();
    MessagePrompt::setFolderAnswerer([&](const QString&, const QString&) {
        ADD_FAILURE() << "asked again";
        return QString();
    });
    controller->startRecorder(QString());
    EXPECT_TRUE(controller->isRecording());
    ASSERT_TRUE(eachHas(kStarted, 2));
    EXPECT_EQ(filesIn(folder.path()).size(), 2);
}

// The tray's Recording entry: starts at once into the configured recorder folder, never asking
// for one, stops a running recording, and shows what the recorder really does.
TEST_F(RecordingTest, TheTraysEntryStartsIntoTheRecorderFolderAndFollowsTheRecorder) {
    MessagePrompt::setFolderAnswerer([](const QString&, const QString&) {
        ADD_FAILURE() << "the tray's entry asked for a folder";
        return QString();
    });
    trayAsPresenterWithRights();
    TrayManager& tray = controller->getTrayManager();
    const auto entry = [this] { return trayEntry("m_actionRecording"); };
    // Checked as soon as the entry's action has run, and again once the menu was rebuilt.
    const auto trigger = [&](bool recording) {
        QAction* action = entry();
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(action->isChecked(), recording);
        serveEventsUntil([] { return false; }, 50);
        ASSERT_NE(entry(), nullptr);
        EXPECT_EQ(entry()->isChecked(), recording);
        EXPECT_EQ(controller->isRecording(), recording);
    };
    // Nothing was ever picked: the saved location and the recorder's folder are empty.
    store().setRecorderFolder(folder.path());
    ASSERT_TRUE(controller->getSessionRecorder().getFolder().isEmpty());
    tray.customizeMenu();
    ASSERT_NE(entry(), nullptr);
    EXPECT_FALSE(entry()->isChecked());

    trigger(true);
    EXPECT_EQ(filesIn(folder.path()).size(), 1);
    trigger(false);

    // A folder the recorder refuses (below a plain file): the entry stays unchecked.
    QFile blocker(folder.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    store().setRecorderFolder(folder.filePath(QStringLiteral("file/recordings")));
    trigger(false);
}

// The notices at a receiver, called as the module-message dispatch calls them: on another thread.
class RecordingNoticeTest : public WebServiceRig {
protected:
    void SetUp() override {
        WebServiceRig::SetUp();
        controller->getTrayManager().createTrayManager();
        ParticipantsManager::participantsManager.addParticipant(
            QSharedPointer<ParticipantInfo>::create(7, QStringLiteral("Ann 7")));
    }
    void TearDown() override {
        ParticipantsManager::participantsManager.clear();
        WebServiceRig::TearDown();
    }
};

TEST_F(RecordingNoticeTest, StartedNamesAListedSenderInProgressNamesNobodyUnknownGivesNothing) {
    QSignalSpy notices(&controller->getTrayManager(), &TrayManager::notificatorShown);
    std::thread session([this] {
        controller->onRecordingStartedNotification(99, nullptr, 0);
        controller->onRecordingStartedNotification(7, nullptr, 0);
        controller->onRecordingInProgressNotification(99, nullptr, 0);
    });
    session.join();
    ASSERT_TRUE(serveEventsUntil([&] { return notices.count() >= 2; }));
    serveEventsUntil([] { return false; }, 200);
    ASSERT_EQ(notices.count(), 2);
    QStringList shown{notices.at(0).at(0).toString(), notices.at(1).at(0).toString()};
    shown.sort();
    EXPECT_EQ(shown, QStringList({QStringLiteral("Ann 7 is recording the session"),
                                  QStringLiteral("This session is being recorded")}));
}

} // namespace
