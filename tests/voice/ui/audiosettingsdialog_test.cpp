// The advanced audio settings: what they read from and send to the voice client, what "Save as
// default" stores, and the restoring Cancel of the VoIP tools' wheel button.
#include "tests/voice/ui/voiceviewtesting.h"
#include "ui/shell/paneltitle.h"
#include "voice/ui/audiosessiontoolswidget.h"
#include "voice/ui/audiosettingsdialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

// The fixture gives the fake client the values the dialog reads when it is built: the VAD level as
// decimal text and the two switches as "true"/"false" text.
class AudioSettingsTest : public VoiceViewTest {
protected:
    void SetUp() override {
        VoiceViewTest::SetUp();
        // The level text carries a decimal part, and the slider still shows it as the whole number
        // -20.
        client.vadLevel = QStringLiteral("-20.0");
        client.echoCan = QStringLiteral("true");
        client.denoise = QStringLiteral("false");
    }
    // Looks up a named child and records a non-fatal failure with the name when it is absent, so a
    // renamed widget shows up by name in the output.
    template <typename T> static T* child(QWidget& dialog, const char* name) {
        auto* found = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

// Building the dialog reads all three values. Of the two switches, only the checked echo
// cancellation is sent back, so the call list holds exactly one entry.
TEST_F(AudioSettingsTest, ShowsTheClientsValuesAndSendsOnlyACheckedSwitchBack) {
    AudioSettingsDialog dialog(nullptr);
    EXPECT_EQ(child<QSlider>(dialog, "m_sliderVAD")->value(), -20);
    EXPECT_TRUE(child<QCheckBox>(dialog, "checkBox_EchoCan")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(dialog, "checkBox_Denoise")->isChecked());
    EXPECT_EQ(client.calls, QStringList{QStringLiteral("ts3client_setEchoCan(true)")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Advanced Audio Settings"));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

// Text that does not parse as a number leaves the slider at 0.
TEST_F(AudioSettingsTest, AnUnreadableLevelSetsTheSliderToZero) {
    client.vadLevel = QStringLiteral("loud");
    AudioSettingsDialog dialog(nullptr);
    EXPECT_EQ(child<QSlider>(dialog, "m_sliderVAD")->value(), 0);
}

// Each row sets the slider to "from" and clicks one button once. Minus raises the level by 5 and
// Plus lowers it by 5, with no snapping to a step: -15 gives -10, -13 gives -8 and 0 gives -5. At
// the ends the value stays put (30 under Minus, -30 under Plus), and the unchanged value is still
// sent.
TEST_F(AudioSettingsTest, TheRoundButtonsAndTheReleasedHandleSendTheLevel) {
    const struct {
        const char* button;
        int from;
        const char* sent;
    } cases[] = {{"m_btnMinus", -15, "-10"},
                 {"m_btnMinus", -13, "-8"},
                 {"m_btnMinus", 30, "30"},
                 {"m_btnPlus", -30, "-30"},
                 {"m_btnPlus", 0, "-5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        AudioSettingsDialog dialog(nullptr);
        child<QSlider>(dialog, "m_sliderVAD")->setValue(c.from);
        // Building the dialog has already sent the echo switch, so the list is emptied to check
        // only what the click sends.
        client.calls.clear();
        child<QPushButton>(dialog, c.button)->click();
        EXPECT_EQ(
            client.calls,
            QStringList{QStringLiteral("ts3client_setVADLevel(%1)").arg(QLatin1String(c.sent))});
        EXPECT_EQ(child<QSlider>(dialog, "m_sliderVAD")->value(),
                  QString(QLatin1String(c.sent)).toInt());
    }
    AudioSettingsDialog dialog(nullptr);
    auto* slider = child<QSlider>(dialog, "m_sliderVAD");
    client.calls.clear();
    // While the handle is held down, value changes are not sent. Releasing it sends the value it
    // ends on, once.
    slider->setSliderDown(true);
    slider->setValue(7);
    EXPECT_TRUE(client.calls.isEmpty()) << "sent before the handle was released";
    slider->setSliderDown(false);
    EXPECT_EQ(client.calls, QStringList{QStringLiteral("ts3client_setVADLevel(7)")});
}

// The switches reach the client as soon as they are toggled, while a slider value set in code is
// not sent. Yes then stores all three values, with the level as whole-number text.
TEST_F(AudioSettingsTest, SaveAsDefaultStoresTheThreeValuesAndAccepts) {
    AudioSettingsDialog dialog(nullptr);
    child<QSlider>(dialog, "m_sliderVAD")->setValue(-15);
    child<QCheckBox>(dialog, "checkBox_Denoise")->setChecked(true);
    child<QCheckBox>(dialog, "checkBox_EchoCan")->setChecked(false);
    EXPECT_EQ(client.vadLevel, QStringLiteral("-20.0")) << "a value set without the handle";
    EXPECT_EQ(client.denoise, QStringLiteral("true"));
    EXPECT_EQ(client.echoCan, QStringLiteral("false"));
    child<QPushButton>(dialog, "m_btnYes")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VAD_LEVEL), QStringLiteral("-15"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_ECHOCAN), QStringLiteral("false"));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DENOISE), QStringLiteral("true"));
}

// The wheel button opens the dialog through MessagePrompt, whose hook plays the user: Minus moves
// -20 to -15, both switches flip, then Cancel or Yes is clicked. Cancel puts back what the client
// held, including the original "-20.0" text, while Yes leaves the new values in place.
TEST_F(AudioSettingsTest, CancelFromTheWheelButtonRestoresTheValuesSaveKeepsThem) {
    AudioSessionToolsWidget tools(nullptr, nullptr);
    for (const char* button : {"m_btnCancel", "m_btnYes"}) {
        SCOPED_TRACE(button);
        // Each pass starts from the same client values, so both answers are compared against one
        // starting point.
        client.vadLevel = QStringLiteral("-20.0");
        client.echoCan = QStringLiteral("true");
        client.denoise = QStringLiteral("false");
        MessagePrompt::setDialogHook([button](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("m_btnMinus"))->click();
            dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_EchoCan"))->setChecked(false);
            dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_Denoise"))->setChecked(true);
            dialog.findChild<QPushButton*>(QLatin1String(button))->click();
        });
        tools.getWidgetTitle()->wheelButton()->click();
        const bool cancelled = QLatin1String(button) == QLatin1String("m_btnCancel");
        EXPECT_EQ(client.vadLevel, cancelled ? QStringLiteral("-20.0") : QStringLiteral("-15"));
        EXPECT_EQ(client.echoCan, cancelled ? QStringLiteral("true") : QStringLiteral("false"));
        EXPECT_EQ(client.denoise, cancelled ? QStringLiteral("false") : QStringLiteral("true"));
    }
}

// With the library not initialised, the controls keep the form's values: -15 and unchecked. Plus
// then gives -20 without any client call, only a notice, and Yes still stores that -20.
TEST_F(AudioSettingsTest, WithoutALibraryTheControlsKeepTheirFormValues) {
    client.initialised = false;
    AudioSettingsDialog dialog(nullptr);
    EXPECT_EQ(child<QSlider>(dialog, "m_sliderVAD")->value(), -15);
    EXPECT_FALSE(child<QCheckBox>(dialog, "checkBox_EchoCan")->isChecked());
    child<QPushButton>(dialog, "m_btnPlus")->click();
    EXPECT_TRUE(client.calls.isEmpty());
    EXPECT_FALSE(notices.isEmpty());
    child<QPushButton>(dialog, "m_btnYes")->click();
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VAD_LEVEL), QStringLiteral("-20"));
}

} // namespace
