// The VoIP tools as a user meets them: the real voice client on the stand-in library's null
// devices, connected to the loopback voice server and in its channel, the widget on an X server of
// the test's own, and every press made by xdotool through the server.
#include "config/configurationmanager.h"
#include "tests/support/serveevents.h"
#include "tests/voice/clienttesting.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "voice/ui/audiosessiontoolswidget.h"
#include "voice/ui/audiosettingsdialog.h"
#include "voice/ui/devicemenu.h"
#include "voice/ui/voiceservices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace clienttesting;
using namespace voicetesting;
using Keys = ConfigurationManager::ApplicationSettings;

namespace {

// The library's channel variables of the codec and its quality.
constexpr unsigned long kChannelCodec = 4;
constexpr unsigned long kChannelCodecQuality = 5;

// Runs xdotool with the arguments and waits for it; the X server queues the input it makes.
void xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// A left click at `local` inside `widget`.
void clickIn(QWidget* widget, QPoint local) {
    const QPoint at = widget->mapToGlobal(local);
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void clickCentre(QWidget* widget) {
    clickIn(widget, widget->rect().center());
}

// A check box toggles only for a press on its box or its text: its box.
void clickBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    clickIn(box, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
}

// Calls `act` once `find` gives a window that is on the screen. A menu or a modal dialog runs a
// loop of its own, so the test acts from a timer that fires inside that loop.
void whenOnScreen(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, find, act] {
        QWidget* window = find();
        if (!window || !window->isVisible() || !QTest::qWaitForWindowExposed(window, 1000))
            return;
        poll->stop();
        poll->deleteLater();
        act(window);
        // A step that failed must not leave the test waiting in the window's loop for ever.
        if (window->isVisible())
            window->close();
    });
    poll->start(20);
}

class ToolsOnTheScreen : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        store = std::make_unique<ConfigurationManager>();
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return store.get(); };
        MainWindow::setHooks(hooks);
        VoiceServices services;
        services.initializeAudioClientLib = [this] { return client->isInitialised(); };
        services.showNotificator = [this](const QString& text) { notices << text; };
        services.isSessionCreator = [] { return true; };
        VoiceServices::install(services);

        ASSERT_TRUE(connectTo(server));
        standIn = std::make_unique<StandIn>();
        ASSERT_TRUE(standIn->valid());
        // The devices in use when the conference was joined: the null ones of the library.
        ASSERT_TRUE(client->initialiseDefaultDevicePlayBack());
        ASSERT_TRUE(
            client->openCustomDevicePlayBack(client->getSelectedDevicePlayBackDescriptor()));
        ASSERT_TRUE(client->initialiseDefaultDeviceCapture());
        ASSERT_TRUE(client->openCustomDeviceCapture(client->getSelectedDeviceCaptureDescriptor(),
                                                    QStringLiteral("true"), QStringLiteral("true"),
                                                    QStringLiteral("-20.0")));
        ASSERT_EQ(client->getSelectedDeviceCaptureName(), QStringLiteral("Silence"));
    }
    void TearDown() override {
        tools.reset();
        standIn.reset();
        VoiceServices::install(VoiceServices());
        MainWindow::Delete();
        MainWindow::setHooks({});
        store.reset();
        qputenv("HOME", savedHome);
        ClientTest::TearDown();
    }

    void storeText(const QString& key, const QString& value) {
        store->setAppSetting(key, value, Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    }
    QString stored(const QString& key) {
        return store->getAppSettingString(key, QStringLiteral("<absent>"),
                                          Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    }
    int channelVariable(unsigned long long channel, unsigned long flag) {
        int value = -1;
        if (AUDIOPlugin::Instance()->ts3client_getChannelVariableAsInt(
                client->serverConnectionHandler(), channel, flag, &value) != 0)
            return -1;
        return value;
    }
    // The preprocessor's three values as the library holds them.
    QStringList preprocessor() {
        return {client->ts3client_getVADLevel(), client->ts3client_getEchoCan(),
                client->ts3client_getDenoise()};
    }
    template <typename T> T* child(const char* name) {
        auto* found = tools->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList texts(const DeviceMenu* menu) {
        QStringList found;
        for (const QAction* entry : menu->actions())
            found << entry->text();
        return found;
    }

    QTemporaryDir home;
    QByteArray savedHome;
    std::unique_ptr<ConfigurationManager> store;
    LoopbackVoiceServer server;
    std::unique_ptr<StandIn> standIn;
    std::unique_ptr<AudioSessionToolsWidget> tools;
    QStringList notices;
};

TEST_F(ToolsOnTheScreen, TheCreatorsPressesReachTheVoiceLibraryAndCancelRestoresItsSettings) {
    storeText(Keys::ITEM_AUDIO_VAD_LEVEL, QStringLiteral("-12"));
    storeText(Keys::ITEM_AUDIO_ECHOCAN, QStringLiteral("false"));
    storeText(Keys::ITEM_AUDIO_DENOISE, QStringLiteral("false"));
    const unsigned long long channel = client->getClientChannelID();
    ASSERT_EQ(channel, server.channelId(LoopbackVoiceServer::kDefaultChannel));

    tools = std::make_unique<AudioSessionToolsWidget>(nullptr, nullptr);
    tools->onAudioParticipantUpdate(true);
    tools->move(100, 100);
    tools->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools.get()));
    tools->activateWindow();
    ASSERT_TRUE(serveEventsUntil([&] { return !texts(tools->captureMenu()).isEmpty(); }));
    EXPECT_EQ(texts(tools->playbackMenu()), QStringList{QStringLiteral("Null output")});
    EXPECT_EQ(texts(tools->captureMenu()),
              (QStringList{QStringLiteral("Silence"), QStringLiteral("Test tone")}));
    EXPECT_TRUE(notices.isEmpty());

    // The microphone's device button opens its menu; "Test tone" is chosen in it.
    QStringList offered;
    bool chosen = false;
    whenOnScreen([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                 [&](QWidget* window) {
                     auto* menu = static_cast<QMenu*>(window);
                     for (QAction* entry : menu->actions()) {
                         offered << entry->text();
                         if (entry->text() == QLatin1String("Test tone")) {
                             clickIn(menu, menu->actionGeometry(entry).center());
                             chosen = serveEventsUntil([menu] { return !menu->isVisible(); });
                         }
                     }
                 });
    standIn->clearCalls();
    clickCentre(child<QWidget>("m_comboBoxDevInput"));
    ASSERT_TRUE(serveEventsUntil([&] { return chosen; }, 20000))
        << offered.join(", ").toStdString();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Silence"), QStringLiteral("Test tone")}));
    ASSERT_TRUE(serveEventsUntil(
        [&] { return client->getSelectedDeviceCaptureName() == QLatin1String("Test tone"); }));
    EXPECT_TRUE(standIn->calls().contains(QStringLiteral("openCaptureDevice")));
    EXPECT_EQ(client->getSelectedDeviceCaptureDescriptor(), QStringLiteral("test_tone"));
    EXPECT_EQ(preprocessor(), (QStringList{QStringLiteral("-12"), QStringLiteral("false"),
                                           QStringLiteral("false")}));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE), QStringLiteral("test_tone"));

    // The loudspeaker bar's middle pixel: half the level, -15.0 dB.
    auto* loudspeaker = child<QProgressBar>("m_progressBar_Loudspeaker");
    clickIn(loudspeaker, QPoint(loudspeaker->width() / 2, loudspeaker->height() / 2));
    EXPECT_TRUE(serveEventsUntil([&] { return loudspeaker->value() == 50; }))
        << loudspeaker->value();
    EXPECT_FLOAT_EQ(client->getPlaybackConfigValueAsFloat(), -15.0f);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_PLAYBACK), QStringLiteral("50"));

    // The quality bar's right edge: the best quality, codec 3 at quality 10, which the library
    // takes over from the server's answer.
    auto* quality = child<QProgressBar>("m_progressBar_QualityLvl");
    clickIn(quality, QPoint(quality->width() - 1, quality->height() / 2));
    EXPECT_TRUE(serveEventsUntil([&] {
        return channelVariable(channel, kChannelCodec) == 3 &&
               channelVariable(channel, kChannelCodecQuality) == 10;
    })) << channelVariable(channel, kChannelCodec)
        << " " << channelVariable(channel, kChannelCodecQuality);
    EXPECT_EQ(quality->value(), 14);
    EXPECT_EQ(client->getChannelCodec(channel), QStringLiteral("Best"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_QUALITY_LEVEL), QStringLiteral("14"));

    // The wheel button opens the audio settings; their changes apply at once, and Cancel puts
    // back what was in force before.
    QStringList changed;
    bool cancelled = false;
    whenOnScreen(
        [] { return qobject_cast<AudioSettingsDialog*>(QApplication::activeModalWidget()); },
        [&](QWidget* dialog) {
            clickCentre(dialog->findChild<QPushButton*>(QStringLiteral("m_btnMinus")));
            clickBox(dialog->findChild<QCheckBox*>(QStringLiteral("checkBox_EchoCan")));
            clickBox(dialog->findChild<QCheckBox*>(QStringLiteral("checkBox_Denoise")));
            serveEventsUntil([&] {
                const QStringList now = preprocessor();
                return now.at(0) != QLatin1String("-12") && now.at(1) == QLatin1String("true") &&
                       now.at(2) == QLatin1String("true");
            });
            changed = preprocessor();
            clickCentre(dialog->findChild<QPushButton*>(QStringLiteral("m_btnCancel")));
            cancelled = serveEventsUntil([dialog] { return !dialog->isVisible(); });
        });
    clickCentre(tools->getWidgetTitle()->wheelButton());
    ASSERT_TRUE(serveEventsUntil([&] { return cancelled; }, 20000));
    ASSERT_EQ(changed.size(), 3);
    EXPECT_NE(changed.at(0), QStringLiteral("-12"));
    EXPECT_EQ(changed.mid(1), (QStringList{QStringLiteral("true"), QStringLiteral("true")}));
    EXPECT_EQ(preprocessor(), (QStringList{QStringLiteral("-12"), QStringLiteral("false"),
                                           QStringLiteral("false")}));
    EXPECT_EQ(client->getSelectedDeviceCaptureName(), QStringLiteral("Test tone"));
}

} // namespace
