#pragma once

// What the voice views' tests share: a settings store in a home of its own, the scripted voice
// client with two devices each way, the controller's services counted, and the ways a user
// reaches the views (presses at a pixel, menu entries, modal dialogs answered by a button).
#include "config/configurationmanager.h"
#include "resources/resources.h"
#include "tests/support/fakeaudioclient.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "voice/ui/voiceservices.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using Keys = ConfigurationManager::ApplicationSettings;

class VoiceViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        savedHome = qgetenv("HOME");
        savedData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        store = std::make_unique<ConfigurationManager>();
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return store.get(); };
        MainWindow::setHooks(hooks);
        client.playbackNames =
            QStringList{QStringLiteral("Speakers"), QStringLiteral("Head & Phones")};
        client.playbackDescriptors =
            QStringList{QStringLiteral("ts3.spk"), QStringLiteral("plain-phones")};
        client.captureNames = QStringList{QStringLiteral("Microphone"), QStringLiteral("Headset")};
        client.captureDescriptors =
            QStringList{QStringLiteral("ts3.mic"), QStringLiteral("plain-headset")};
        client.defaultPlayback = QStringLiteral("ts3.spk");
        client.defaultCapture = QStringLiteral("ts3.mic");
        client.selectedPlayback = client.defaultPlayback;
        client.selectedCapture = client.defaultCapture;
        client.install();
        VoiceServices services;
        services.initializeAudioClientLib = [this] {
            ++libraryLoads;
            client.initialised = libraryLoadable;
            return libraryLoadable;
        };
        services.showNotificator = [this](const QString& text) { notices << text; };
        services.isSessionCreator = [this] { return creator; };
        VoiceServices::install(services);
    }
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        VoiceServices::install(VoiceServices());
        MainWindow::Delete();
        MainWindow::setHooks({});
        store.reset();
        qputenv("HOME", savedHome);
        if (!savedData.isEmpty())
            qputenv("XDG_DATA_HOME", savedData);
    }

    QString stored(const QString& key) {
        return store->getAppSettingString(key, QStringLiteral("<absent>"),
                                          Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    }
    void storeText(const QString& key, const QString& value) {
        store->setAppSetting(key, value, Keys::GROUP_AUDIO_CONFIG_SETTINGS);
    }

    // A left press at x on the control, as the event filters see it.
    static void pressAt(QWidget* control, int x) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, control->height() / 2),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &press);
    }
    // The next dialog run through MessagePrompt gets `name` clicked.
    static void answerWith(const char* name) {
        MessagePrompt::setDialogHook([name](QDialog& dialog) {
            auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            button->click();
        });
    }

    // Once a menu is open (a modal loop of its own), picks its entry at `index` and gives the
    // texts it offered.
    static void chooseInOpenMenu(int index, QStringList& offered) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, index, &offered] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (QAction* entry : popup->actions())
                offered << entry->text();
            popup->actions().at(index)->trigger();
            popup->close();
            poll->deleteLater();
        });
        poll->start(10);
    }

    QTemporaryDir home;
    QByteArray savedHome;
    QByteArray savedData;
    std::unique_ptr<ConfigurationManager> store;
    FakeAudioClient client;
    bool libraryLoadable = false;
    bool creator = true;
    int libraryLoads = 0;
    QStringList notices;
};
