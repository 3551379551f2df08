// The device dialog: what it reads and stores, its level bars and device menus, the red marks of
// missing devices, and the end-for-all confirmation.
#include "tests/voice/ui/voiceviewtesting.h"
#include "voice/ui/devicemenu.h"
#include "voice/ui/endvoiceconferencedialog.h"
#include "voice/ui/joinvoiceconferencedialog.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The fixture adds lookup helpers for the device dialog's named children and its device menus.
class DeviceDialogTest : public VoiceViewTest {
protected:
    template <typename T> static T* child(QWidget& dialog, const char* name) {
        auto* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The descriptor each entry of the menu marks as chosen.
    static QStringList marked(DeviceMenu* menu) {
        // Chosen entries are recognised by comparing each action's icon, rendered at 16 pixels,
        // with the selection icon. The texts come back as the menu holds them, so a literal "&"
        // appears doubled.
        const QImage chosen =
            QIcon(QStringLiteral(":/images/app_sel/showAll.png")).pixmap(16).toImage();
        QStringList texts;
        for (QAction* entry : menu->actions())
            if (entry->icon().pixmap(16).toImage() == chosen)
                texts << entry->text();
        return texts;
    }
};

// The capture setting holds "audiodummymic", which the dialog turns into the descriptor "ts3.mic"
// in use. "plain-phones" has neither prefix and passes unchanged. Join converts back, so the
// stored texts equal what was put in.
TEST_F(DeviceDialogTest, ShowsTheStoredChoiceAndStoresItWithTheDescriptorsConvertedBack) {
    storeText(Keys::ITEM_AUDIO_VOLUME_MICROPHONE, QStringLiteral("40"));
    storeText(Keys::ITEM_AUDIO_VOLUME_PLAYBACK, QStringLiteral("60"));
    storeText(Keys::ITEM_AUDIO_DEVICE_CAPTURE, QStringLiteral("audiodummymic"));
    storeText(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QStringLiteral("plain-phones"));
    JoinVoiceConferenceDialog dialog(nullptr);
    EXPECT_EQ(child<QProgressBar>(dialog, "m_progressBar_Microphone_dialog")->value(), 40);
    EXPECT_EQ(child<QProgressBar>(dialog, "m_progressBar_Loudspeaker_dialog")->value(), 60);
    EXPECT_EQ(dialog.captureDescriptor(), QStringLiteral("ts3.mic"));
    EXPECT_EQ(dialog.playbackDescriptor(), QStringLiteral("plain-phones"));
    // "&" shows as itself, not as a shortcut marker.
    EXPECT_EQ(marked(dialog.playbackMenu()), QStringList{QStringLiteral("Head && Phones")});
    EXPECT_EQ(marked(dialog.captureMenu()), QStringList{QStringLiteral("Microphone")});
    child<QPushButton>(dialog, "m_btnJoinAudio")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE), QStringLiteral("audiodummymic"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK), QStringLiteral("plain-phones"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE), QStringLiteral("40"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_PLAYBACK), QStringLiteral("60"));
    // The dialog never touches the client's devices or levels.
    EXPECT_TRUE(client.calls.isEmpty()) << client.calls.join(' ').toStdString();
}

// "audiodummyunplugged" converts to a descriptor the client does not list, so the dialog falls
// back to the default speakers, ts3.spk. Join then stores that default in stored form, along with
// the playback level, which was never stored, as 100.
TEST_F(DeviceDialogTest, AStoredDeviceNoLongerListedGivesWayToTheDefaultWhichJoinStores) {
    storeText(Keys::ITEM_AUDIO_DEVICE_PLAYBACK, QStringLiteral("audiodummyunplugged"));
    JoinVoiceConferenceDialog dialog(nullptr);
    EXPECT_EQ(dialog.playbackDescriptor(), QStringLiteral("ts3.spk"));
    EXPECT_EQ(marked(dialog.playbackMenu()), QStringList{QStringLiteral("Speakers")});
    child<QPushButton>(dialog, "m_btnJoinAudio")->click();
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK), QStringLiteral("audiodummyspk"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_PLAYBACK), QStringLiteral("100"));
}

// Each bar maps the x position of a press onto 0 to 100 across its width. The first pixel gives 0,
// the last gives 100, and one past half the last index gives 50.
TEST_F(DeviceDialogTest, PressesAtTheFirstMiddleAndLastPixelGiveZeroFiftyAndAHundred) {
    JoinVoiceConferenceDialog dialog(nullptr);
    for (const char* name :
         {"m_progressBar_Microphone_dialog", "m_progressBar_Loudspeaker_dialog"}) {
        SCOPED_TRACE(name);
        auto* bar = child<QProgressBar>(dialog, name);
        const int last = bar->width() - 1;
        for (const auto& [x, level] : {std::pair{0, 0}, {last / 2 + 1, 50}, {last, 100}}) {
            pressAt(bar, x);
            EXPECT_EQ(bar->value(), level) << "x " << x;
        }
    }
    // After the loop the speaker bar still holds 100 from its last press, and a press at pixel 39
    // of the microphone bar reads as 20.
    pressAt(child<QProgressBar>(dialog, "m_progressBar_Microphone_dialog"), 39);
    EXPECT_EQ(dialog.microphoneLevel(), 20);
    EXPECT_EQ(dialog.speakerLevel(), 100);
}

// The first entry is the marked default, and choosing it again leaves the very same action objects
// in the menu. Choosing the second entry moves both the mark and the descriptor, without any
// client call.
TEST_F(DeviceDialogTest, ChoosingTheMarkedEntryDoesNothingAndAnotherMovesTheMark) {
    JoinVoiceConferenceDialog dialog(nullptr);
    DeviceMenu* menu = dialog.captureMenu();
    const QList<QAction*> before = menu->actions();
    before[0]->trigger();
    EXPECT_EQ(menu->actions(), before) << "the menu was rebuilt";
    before[1]->trigger();
    EXPECT_EQ(dialog.captureDescriptor(), QStringLiteral("plain-headset"));
    EXPECT_EQ(marked(menu), QStringList{QStringLiteral("Headset")});
    EXPECT_TRUE(client.calls.isEmpty());
}

TEST_F(DeviceDialogTest, APressOnADeviceButtonOpensItsMenuOfDevices) {
    JoinVoiceConferenceDialog dialog(nullptr);
    dialog.show();
    QStringList offered;
    // The open menu is handled before the press that opens it. It records the offered texts and
    // picks index 1, so "Head && Phones" with plain-phones becomes the playback choice.
    chooseInOpenMenu(1, offered);
    pressAt(child<QComboBox>(dialog, "m_comboBoxDevOutput_dialog"), 5);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Speakers"), QStringLiteral("Head && Phones")}));
    EXPECT_EQ(dialog.playbackDescriptor(), QStringLiteral("plain-phones"));
    // Near the screen's corner the menu stays on it.
    EXPECT_EQ(DeviceMenu::popUpPosition(QPoint(30, -10), 120), QPoint(1, 1));
    // Away from the edges, the menu is placed its width (120) to the left of the point and 10
    // below it, so (300, 200) becomes (180, 210).
    EXPECT_EQ(DeviceMenu::popUpPosition(QPoint(300, 200), 120), QPoint(180, 210));
}

// Emptying both playback lists shows the speakers' red mark and gives the speaker bar a style that
// differs from the working microphone bar. Once the lists return, soundDeviceListChanged hides the
// mark, restyles the bar and rebuilds the menu with the one device.
TEST_F(DeviceDialogTest, WithoutSpeakersTheRedMarkShowsUntilTheListBringsThemBack) {
    client.playbackNames.clear();
    client.playbackDescriptors.clear();
    JoinVoiceConferenceDialog dialog(nullptr);
    auto* redMark = child<QLabel>(dialog, "RedX_Speakers");
    auto* bar = child<QProgressBar>(dialog, "m_progressBar_Loudspeaker_dialog");
    // The style is kept to check that the restored bar no longer carries it.
    const QString disabledStyle = bar->styleSheet();
    EXPECT_FALSE(redMark->isHidden());
    EXPECT_TRUE(child<QLabel>(dialog, "RedX_Microphone")->isHidden());
    EXPECT_TRUE(dialog.playbackMenu()->actions().isEmpty());
    EXPECT_NE(disabledStyle,
              child<QProgressBar>(dialog, "m_progressBar_Microphone_dialog")->styleSheet());
    client.playbackNames = QStringList{QStringLiteral("Speakers")};
    client.playbackDescriptors = QStringList{QStringLiteral("ts3.spk")};
    dialog.soundDeviceListChanged();
    EXPECT_TRUE(redMark->isHidden());
    EXPECT_NE(bar->styleSheet(), disabledStyle);
    EXPECT_EQ(dialog.playbackMenu()->actions().size(), 1);
}

// These are four ways to leave without Join: the Cancel button, Escape, closing and done(0). Each
// must reject and hide the dialog, and none may store the level or device changed just before, so
// every key stays "<absent>", the fixture's text for an unset key.
TEST_F(DeviceDialogTest, OnlyJoinStores) {
    const std::vector<std::pair<const char*, std::function<void(JoinVoiceConferenceDialog&)>>>
        ways = {
            {"Cancel",
             [](JoinVoiceConferenceDialog& d) {
                 d.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->click();
             }},
            {"Escape", [](JoinVoiceConferenceDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
            {"close", [](JoinVoiceConferenceDialog& d) { d.close(); }},
            {"done(0)", [](JoinVoiceConferenceDialog& d) { d.done(0); }},
        };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        JoinVoiceConferenceDialog dialog(nullptr);
        dialog.show();
        pressAt(dialog.findChild<QProgressBar*>(QStringLiteral("m_progressBar_Microphone_dialog")),
                10);
        // Choosing the second capture entry changes the dialog's choice, so the checks show that a
        // change alone is not stored.
        dialog.captureMenu()->actions().at(1)->trigger();
        leave(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
        for (const QString& key :
             {Keys::ITEM_AUDIO_VOLUME_MICROPHONE, Keys::ITEM_AUDIO_VOLUME_PLAYBACK,
              Keys::ITEM_AUDIO_DEVICE_CAPTURE, Keys::ITEM_AUDIO_DEVICE_PLAYBACK})
            EXPECT_EQ(stored(key), QStringLiteral("<absent>")) << key.toStdString();
    }
}

// Without the library, the dialog shows exactly one notice and tries to load the library at least
// once. Both menus stay empty and both red marks show.
TEST_F(DeviceDialogTest, WithoutALibraryOneNoticeEmptyMenusAndBothRedMarks) {
    client.initialised = false;
    JoinVoiceConferenceDialog dialog(nullptr);
    EXPECT_EQ(notices,
              QStringList{QStringLiteral("The audio resource\n is currently not available.")});
    EXPECT_GE(libraryLoads, 1);
    EXPECT_TRUE(dialog.playbackMenu()->actions().isEmpty());
    EXPECT_TRUE(dialog.captureMenu()->actions().isEmpty());
    EXPECT_FALSE(child<QLabel>(dialog, "RedX_Speakers")->isHidden());
    EXPECT_FALSE(child<QLabel>(dialog, "RedX_Microphone")->isHidden());
    // Join still stores the levels and what the settings held.
    child<QPushButton>(dialog, "m_btnJoinAudio")->click();
    // With nothing stored before, Join writes the default level of 100 and an empty capture
    // descriptor.
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE), QStringLiteral("100"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE), QString());
}

// The device dialog stays above other windows and blocks the whole application while open.
TEST_F(DeviceDialogTest, IsADialogKeptOnTopAndApplicationModal) {
    JoinVoiceConferenceDialog dialog(nullptr);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pandello+ Voice Conference"));
}

// The dialog is moved so that its frame starts 20 pixels above the desktop's bottom edge. The move
// alone is not corrected, but showing the dialog centres it vertically in the available area and
// keeps x, giving y = available.y + (available.height - frame height) / 2.
TEST_F(DeviceDialogTest, AFrameReachingBelowTheDesktopIsCentredVerticallyWhenShown) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    JoinVoiceConferenceDialog dialog(nullptr);
    dialog.move(available.x() + 7, desktop.bottom() - 20);
    EXPECT_EQ(dialog.y(), desktop.bottom() - 20) << "moved before it was shown";
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().x(), available.x() + 7);
    EXPECT_EQ(dialog.frameGeometry().y(),
              available.y() + (available.height() - dialog.frameGeometry().height()) / 2);
    // One that fits stays where it is.
    dialog.hide();
    // Placed 3 pixels into the available area, the frame fits, so showing the dialog keeps the
    // position as set.
    dialog.move(available.x() + 7, available.y() + 3);
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(available.x() + 7, available.y() + 3));
}

// The prefix "ts3." in use and "audiodummy" in storage swap for each part of a "+"-joined
// descriptor. Descriptors with neither prefix, such as "hw:0,0", and the empty text pass unchanged
// in both directions.
TEST_F(DeviceDialogTest, DescriptorsPassWithoutEitherTextUnchangedBothWays) {
    const struct {
        const char* inUse;
        const char* stored;
    } cases[] = {{"ts3.a", "audiodummya"},
                 {"ts3.a+ts3.b", "audiodummya+audiodummyb"},
                 {"hw:0,0", "hw:0,0"},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(VoiceServices::descriptorToStore(QLatin1String(c.inUse)),
                  QLatin1String(c.stored));
        EXPECT_EQ(VoiceServices::descriptorFromStore(QLatin1String(c.stored)),
                  QLatin1String(c.inUse));
    }
}

// The confirmation before the conference ends for everybody.
TEST_F(DeviceDialogTest, TheConfirmationAcceptsOnReturnAndRejectsOnEscapeAndNo) {
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> ways = {
        {"Return", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"No",
         [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->click(); }},
        {"Yes", [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("m_btnYes"))->click(); }},
    };
    // The results line up with the answers by index: Return and Yes accept, while Escape and No
    // reject.
    const int expected[] = {QDialog::Accepted, QDialog::Rejected, QDialog::Rejected,
                            QDialog::Accepted};
    int i = 0;
    for (const auto& [name, answer] : ways) {
        SCOPED_TRACE(name);
        EndVoiceConferenceDialog confirmation(nullptr);
        EXPECT_EQ(confirmation.windowTitle(), QStringLiteral("Pandello+ Voice Conference"));
        EXPECT_FALSE(confirmation.windowFlags() & Qt::WindowContextHelpButtonHint);
        // The hook answers the dialog inside MessagePrompt::run, whose return value is the
        // dialog's result.
        MessagePrompt::setDialogHook(answer);
        EXPECT_EQ(MessagePrompt::run(confirmation), expected[i++]);
    }
}

} // namespace
