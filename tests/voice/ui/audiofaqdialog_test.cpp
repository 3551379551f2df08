// The voice-connection help dialog: one blank each side of its link whatever the translation
// brings, the program's name in text and title, the help page, and its two answers.
#include "tests/voice/ui/voiceviewtesting.h"
#include "voice/ui/audiofaqdialog.h"

#include <QLabel>
#include <QTranslator>

namespace {

// Fixture from VoiceViewTest with nothing added.
class HelpDialogTest : public VoiceViewTest {};

// spaceAroundLink leaves exactly one blank before <a and one after </a>. Missing blanks are added
// and doubled ones collapsed, on each side independently.
TEST_F(HelpDialogTest, TheLinkHasOneBlankOnEachSideWhateverTheTranslationBrings) {
    const struct {
        const char* given;
        const char* expected;
    } rows[] = {
        {"visit our<a href=\"x\">FAQ</a>for", "visit our <a href=\"x\">FAQ</a> for"},
        {"visit our <a href=\"x\">FAQ</a> for", "visit our <a href=\"x\">FAQ</a> for"},
        {"visit our  <a href=\"x\">FAQ</a>  for", "visit our <a href=\"x\">FAQ</a> for"},
        {"visit our <a href=\"x\">FAQ</a>for", "visit our <a href=\"x\">FAQ</a> for"},
    };
    // Each row's input is printed on failure, so a bad row can be identified.
    for (const auto& row : rows)
        EXPECT_EQ(AudioFAQDialog::spaceAroundLink(QString::fromUtf8(row.given)),
                  QString::fromUtf8(row.expected))
            << row.given;
}

// Puts its own texts in place of the dialog's English ones.
class HelpTexts : public QTranslator {
public:
    // Replaces three AudioFAQDialog sources, matched by prefix or exact text. Every other source
    // gets an empty string, which Qt treats as untranslated, so English stays.
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QByteArray text(source);
        if (QByteArray(context) == "AudioFAQDialog") {
            // The word Trelio in this text is expected to become the program's name, "Pandello+",
            // in the message.
            if (text.startsWith("If this problem"))
                return QStringLiteral("Trelio hilft auf der");
            if (text == "FAQ page")
                return QStringLiteral("Hilfeseite");
            // Two leading blanks are returned on purpose; the message must still read "</a>
            // weiter." with a single blank.
            if (text.startsWith(" for further"))
                return QStringLiteral("  weiter.");
        }
        return QString();
    }
};

TEST_F(HelpDialogTest, TheMessageNamesTheProgramAndLinksTheHelpPage) {
    AudioFAQDialog english(nullptr);
    const QString text = english.messageText();
    EXPECT_FALSE(text.contains(QLatin1String("Trelio")));
    EXPECT_TRUE(text.contains(QLatin1String("Unable to connect to the Pandello+ Audio Server.")));
    EXPECT_TRUE(text.contains(QLatin1String("visit our <a href=")));
    EXPECT_TRUE(text.contains(QLatin1String("FAQ page</span></a> for further")));
    EXPECT_TRUE(text.contains(QLatin1String("/jump/audiofaq?uilang=")));
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Pandello+ Voice Conference"));

    HelpTexts german;
    // The translator is installed only for retranslate and messageText, and removed before this
    // stack object goes out of scope.
    QCoreApplication::installTranslator(&german);
    english.retranslate();
    const QString translated = english.messageText();
    QCoreApplication::removeTranslator(&german);
    EXPECT_TRUE(translated.contains(QLatin1String("Pandello+ hilft auf der <a href=")));
    EXPECT_TRUE(translated.contains(QLatin1String("Hilfeseite</span></a> weiter.")));
}

// Rows: the yes button accepts, the no button rejects, and the null row closes the window through
// the dialog hook, which also rejects.
TEST_F(HelpDialogTest, TryAgainAcceptsAndCancelOrClosingRejects) {
    const struct {
        const char* button;
        int result;
    } rows[] = {{"m_btnYes", QDialog::Accepted}, {"m_btnNo", QDialog::Rejected}, {nullptr, 0}};
    for (const auto& row : rows) {
        AudioFAQDialog dialog(nullptr);
        if (row.button)
            answerWith(row.button);
        else
            MessagePrompt::setDialogHook([](QDialog& shown) { shown.close(); });
        EXPECT_EQ(MessagePrompt::run(dialog), row.result) << (row.button ? row.button : "close");
    }
    AudioFAQDialog dialog(nullptr);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(dialog.isModal());
    // The dialog stays on top, is modal and has the fixed size 312 by 216.
    EXPECT_EQ(dialog.size(), QSize(312, 216));
}

} // namespace
