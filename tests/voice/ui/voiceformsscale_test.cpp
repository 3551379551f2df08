// The voice views' forms scaled by the display factors and retranslated on a language change.
#include "tests/voice/ui/voiceviewtesting.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/paneltitle.h"
#include "voice/ui/audiosessiontoolswidget.h"
#include "voice/ui/audiosettingsdialog.h"
#include "voice/ui/endvoiceconferencedialog.h"
#include "voice/ui/joinvoiceconferencedialog.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

namespace {

// Looks up a form's control by object name; a missing control records a failure naming it and
// yields an empty rectangle, so the caller's comparison fails instead of dereferencing null.
QRect geometryOf(QWidget& form, const char* name) {
    auto* control = form.findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control ? control->geometry() : QRect();
}

// The second factor sets heights, and fractions are dropped: the tools widget's full height is 222
// unscaled and 277 here (222 × 1.25 = 277.5), its reduced height 146 and 182 (146 × 1.25 = 182.5).
TEST_F(VoiceViewTest, TheFormsFollowTheScaleFactorsCutToIntegers) {
    // The factors are global, so every form built inside the block below is laid out with them.
    DPITools::setScaleFactors(1.5, 1.25);
    {
        JoinVoiceConferenceDialog device(nullptr);
        EXPECT_EQ(device.size(), QSize(466, 262));
        EXPECT_EQ(geometryOf(device, "m_btnJoinAudio"), QRect(30, 225, 202, 30));
        EXPECT_EQ(geometryOf(device, "m_progressBar_Microphone_dialog"), QRect(60, 125, 294, 25));
        // The device buttons and red marks move and keep their size.
        EXPECT_EQ(geometryOf(device, "m_comboBoxDevInput_dialog"), QRect(375, 125, 20, 20));
        EXPECT_EQ(geometryOf(device, "RedX_Speakers"), QRect(390, 200, 16, 16));

        EndVoiceConferenceDialog confirmation(nullptr);
        EXPECT_EQ(confirmation.size(), QSize(436, 151));
        EXPECT_EQ(geometryOf(confirmation, "m_btnCancel"), QRect(225, 106, 202, 30));
        EXPECT_EQ(geometryOf(confirmation, "m_lblJoinMessage"), QRect(15, 0, 420, 100));

        AudioSettingsDialog settings(nullptr);
        EXPECT_EQ(settings.size(), QSize(405, 406));
        EXPECT_EQ(geometryOf(settings, "VAD_GroupBox"), QRect(15, 12, 376, 275));
        EXPECT_EQ(geometryOf(settings, "m_sliderVAD"), QRect(46, 31, 283, 25));
        EXPECT_EQ(geometryOf(settings, "m_btnCancel"), QRect(277, 362, 114, 30));
        EXPECT_EQ(settings.findChild<QPushButton*>(QStringLiteral("m_btnMinus"))->iconSize(),
                  QSize(24, 20));

        AudioSessionToolsWidget tools(nullptr, nullptr);
        EXPECT_EQ(tools.width(), 375);
        EXPECT_EQ(tools.fullHeight(), 277);
        EXPECT_EQ(tools.getOriginalHeight(), 277);
        EXPECT_EQ(tools.reducedHeight(), 182);
        EXPECT_EQ(tools.getLabelHeight(), 28);
        EXPECT_EQ(geometryOf(tools, "m_frTitle"), QRect(0, 0, 375, 28));
        EXPECT_EQ(geometryOf(tools, "m_btnEndSessionForAll"), QRect(15, 231, 345, 31));
        EXPECT_EQ(geometryOf(tools, "RedX_Speakers"), QRect(345, 137, 16, 16));
    }
    // Puts back the unscaled factors so later tests see no scaling, and lets a widget built
    // afterwards show the unscaled heights for comparison.
    DPITools::setScaleFactors(1.0, 1.0);
    AudioSessionToolsWidget tools(nullptr, nullptr);
    EXPECT_EQ(tools.fullHeight(), 222);
    EXPECT_EQ(tools.reducedHeight(), 146);
}

// A language in which a few texts differ, the program's name among them.
class TestLanguage : public QTranslator {
public:
    // Joins context and source as "context|source" to find the text; an unknown pair gives an
    // empty string, which Qt treats as untranslated, so the source text stays.
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Built once on first call; the disambiguation and plural arguments play no part in the
        // lookup.
        static const QHash<QString, QString> texts = {
            {QStringLiteral("QObject|Pandello+"), QStringLiteral("Pandello Plus")},
            {QStringLiteral("VoiceConferenceDialog|Trelio Voice Conference"),
             QStringLiteral("Trelio Sprachkonferenz")},
            {QStringLiteral("VoiceConferenceDialog|Join"), QStringLiteral("Beitreten")},
            {QStringLiteral("EndVoiceConferenceDialog|Trelio Voice Conference"),
             QStringLiteral("Trelio Sprachkonferenz")},
            {QStringLiteral("EndVoiceConferenceDialog|Yes"), QStringLiteral("Ja")},
            {QStringLiteral("AudioSettingsDialog|Advanced Audio Settings"),
             QStringLiteral("Erweiterte Audioeinstellungen")},
            {QStringLiteral("AudioSettingsDialog|Cancel"), QStringLiteral("Abbrechen")},
            {QStringLiteral("AudioSessionToolsWidget|Voice Conferencing"),
             QStringLiteral("Sprachkonferenz")},
            {QStringLiteral("AudioSessionToolsWidget|Speakers Volume"),
             QStringLiteral("Lautsprecher")},
        };
        return texts.value(QLatin1String(context) + QLatin1Char('|') + QLatin1String(source));
    }
    // A translator that reports itself empty is not announced with a LanguageChange when
    // installed, so the forms would never retranslate.
    bool isEmpty() const override { return false; }
};

TEST_F(VoiceViewTest, ALanguageChangeRetranslatesEachFormWithTheProgramsName) {
    JoinVoiceConferenceDialog device(nullptr);
    EndVoiceConferenceDialog confirmation(nullptr);
    AudioSettingsDialog settings(nullptr);
    AudioSessionToolsWidget tools(nullptr, nullptr);
    TestLanguage language;
    // The four forms already exist, so their texts can change only by reacting to the language
    // change, not at construction.
    QCoreApplication::installTranslator(&language);
    // Delivers the pending language-change events to the forms before their texts are read.
    QCoreApplication::processEvents();
    // The title comes out as "Pandello Plus Sprachkonferenz": the "Trelio" of the translated title
    // is replaced by the translated program name.
    EXPECT_EQ(device.windowTitle(), QStringLiteral("Pandello Plus Sprachkonferenz"));
    EXPECT_EQ(device.findChild<QPushButton*>(QStringLiteral("m_btnJoinAudio"))->text(),
              QStringLiteral("Beitreten"));
    EXPECT_EQ(confirmation.windowTitle(), QStringLiteral("Pandello Plus Sprachkonferenz"));
    EXPECT_EQ(confirmation.findChild<QPushButton*>(QStringLiteral("m_btnYes"))->text(),
              QStringLiteral("Ja"));
    // This title has no program name in it and shows the translation exactly as given.
    EXPECT_EQ(settings.windowTitle(), QStringLiteral("Erweiterte Audioeinstellungen"));
    EXPECT_EQ(settings.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->text(),
              QStringLiteral("Abbrechen"));
    EXPECT_EQ(tools.getWidgetTitle()->titleLabel()->text(), QStringLiteral("Sprachkonferenz"));
    EXPECT_EQ(tools.findChild<QLabel*>(QStringLiteral("m_lblLoudspeakerVol"))->text(),
              QStringLiteral("Lautsprecher"));
    // Removing the translator also causes a language change, so the forms go back to their source
    // texts.
    QCoreApplication::removeTranslator(&language);
    QCoreApplication::processEvents();
    // The untranslated title still puts the program name, "Pandello+", in place of "Trelio".
    EXPECT_EQ(device.windowTitle(), QStringLiteral("Pandello+ Voice Conference"));
    EXPECT_EQ(tools.getWidgetTitle()->titleLabel()->text(), QStringLiteral("Voice Conferencing"));
}

} // namespace
