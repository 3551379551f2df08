// The voice-conference join page against the scripted voice client, with every delay recorded
// instead of waited for: credentials and their retries, the layout and the join control, joining
// by internet or telephone, the prompt once per start, and the start query.
#include "model/telcolist.h"
#include "model/texttemplates.h"
#include "runtime/xmlitem.h"
#include "tests/support/logcapture.h"
#include "tests/ui/settings/languagechange.h"
#include "tests/voice/ui/voicescheduling.h"
#include "tests/voice/ui/voiceviewtesting.h"
#include "voice/ui/audiosessionwidget.h"
#include "voice/ui/joinvoiceconferencedialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Drives the voice-conference join page through its slots, with no real time passing. The main
// window's session check, the two feature switches and the FAQ dialog rejection are routed to
// fixture fields, and every delayed call is recorded under the name of the slot it would run. A
// test moves time forward by firing one recorded name, which runs that slot, or reads the delays
// pending under it; these constants are those names. Server replies are parsed from XML text and
// handed in with code 50 for credentials and 60 for the dial-in list. The prompt tests add a spy
// on the join dialog signal and run the queued prompt through a dialog hook.
const QString kRetryAudio = QStringLiteral("onTimerAudioInitInfo");
const QString kRetryTelco = QStringLiteral("onTimerTelcoList");
const QString kJoin = QStringLiteral("onEmitAudioSessionJoinSignal");
const QString kInvite = QStringLiteral("onEmitTelcoSessionInviteSignal");
const QString kRefresh = QStringLiteral("setAudioJoinButtonProperties");
const QString kQuery = QStringLiteral("onTimerAudioSessionRemoteQuery");

// Fails the test with the text when the XML does not parse, yet still returns the item.
XMLItem reply(const char* text) {
    XMLItem parsed;
    EXPECT_TRUE(parsed.parse(text)) << text;
    return parsed;
}

class JoinWidgetTest : public VoiceViewTest {
protected:
    void SetUp() override {
        VoiceViewTest::SetUp();
        // Hooks and services are copied, changed and installed again, so only the session check,
        // the feature switches and the FAQ rejection are redirected. The lambdas read the
        // fixture's fields when called, so a test changes them by plain assignment.
        MainWindow::Hooks hooks = MainWindow::hooks();
        hooks.isSessionRunning = [this] { return sessionRunning; };
        MainWindow::setHooks(hooks);
        VoiceServices services = VoiceServices::installed();
        services.isVoipEnabled = [this] { return voip; };
        services.isTelcoEnabled = [this] { return telco; };
        services.rejectAudioFAQDialog = [this] { ++faqRejects; };
        VoiceServices::install(services);
        client.initialised = true;
        // Each test gets a new recording scheduler; TearDown installs null in its place.
        scheduler = std::make_shared<RecordingScheduler>();
        VoiceScheduler::install(scheduler);
        TelcoList::Instance()->clearTelcoLists();
        // The layout, notice and text expectations are written against the English texts.
        TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("en"));
        // The size the program's style sheet gives every widget's font, in which the form's
        // English texts fit their places.
        qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
        build();
    }
    void TearDown() override {
        // The widget goes first, before the style sheet, the scheduler and the dial-in lists are
        // reset.
        widget.reset();
        qApp->setStyleSheet(QString());
        VoiceScheduler::install(nullptr);
        TelcoList::Instance()->clearTelcoLists();
        VoiceViewTest::TearDown();
    }
    void build() {
        widget.reset();
        // The old widget and the scheduler's record are dropped before the new widget is made, so
        // its pending delays start empty.
        scheduler->drop();
        widget = std::make_unique<AudioSessionWidget>(nullptr, nullptr);
    }
    template <typename T> T* child(const char* name) {
        auto* found = widget->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button() { return child<QPushButton>("m_btnJoinSession"); }
    QRadioButton* telcoChoice() { return child<QRadioButton>("m_radioButtonTelco"); }
    QRadioButton* voipChoice() { return child<QRadioButton>("m_radioButtonVOIP"); }
    void giveCredentials() {
        // Port 9987 and maximum 5 reach the join signal unchanged in the joining tests.
        XMLItem success = reply("<xml><reason>Success</reason><address>voice.example</address>"
                                "<password>pw</password><port>9987</port><maximum>5</maximum></xml>");
        widget->onCommThreadResponse(success, 50);
    }
    void giveDialIn() {
        // One dial-in entry is enough to make the telephone choice usable.
        XMLItem list = reply("<xml><reason>Success</reason><entry><abb>CH</abb><name>Switzerland"
                             "</name><num>+41 44 000</num></entry></xml>");
        widget->onCommThreadResponse(list, 60);
    }
    // A participant who is not the master, the conference started, credentials present.
    void readyToJoin() {
        // Role first, then credentials, then the start: a start with credentials present enables
        // the join control.
        widget->onaudioSessionMaster(false);
        giveCredentials();
        widget->onAudioSessionRemoteStarted(true);
    }

    std::shared_ptr<RecordingScheduler> scheduler;
    std::unique_ptr<AudioSessionWidget> widget;
    // Created only by JoinPromptTest.
    std::unique_ptr<QSignalSpy> prompts;
    // Read by the hooks installed in SetUp: every test begins in a running session with both
    // features on.
    bool sessionRunning = true;
    bool voip = true;
    bool telco = true;
    int faqRejects = 0;
};

// Credentials and retries

TEST_F(JoinWidgetTest, ASuccessfulReplyFillsTheCredentialsAndAnUnreadableNumberReadsItsDigits) {
    // updateActionButtons fires once for a credentials reply.
    QSignalSpy buttons(widget.get(), &AudioSessionWidget::updateActionButtons);
    XMLItem success = reply("<xml><reason>Success</reason><address>voice.example</address>"
                            "<password>pw</password><port>12x</port><maximum>x</maximum></xml>");
    widget->onCommThreadResponse(success, 50);
    EXPECT_EQ(widget->getServerAddress(), QStringLiteral("voice.example"));
    EXPECT_EQ(widget->getServerPassword(), QStringLiteral("pw"));
    // Numbers are read up to the first non-digit: 12x gives 12, and x, which has no digit, gives
    // 0.
    EXPECT_EQ(widget->getServerPort(), 12);
    EXPECT_EQ(widget->getMaximum(), 0);
    EXPECT_EQ(buttons.count(), 1);
    // Another code only logs.
    XMLItem other = reply("<xml><reason>Success</reason></xml>");
    // Code 61 is neither credentials nor the dial-in list.
    widget->onCommThreadResponse(other, 61);
    EXPECT_EQ(buttons.count(), 1);
    // The only delay recorded is the start query; neither reply scheduled anything else.
    EXPECT_TRUE(scheduler->asked.size() == 1 && scheduler->asked[0].what == kQuery);
}

TEST_F(JoinWidgetTest, WithoutAnAddressTheJoinStaysOffTheStartOnAndTheVoicePathIsRefused) {
    // No address, so the credentials count as missing even though a port arrived.
    XMLItem noAddress = reply("<xml><reason>Success</reason><port>9987</port></xml>");
    widget->onCommThreadResponse(noAddress, 50);
    widget->onAudioSessionRemoteStarted(true);
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_EQ(button()->text(), QStringLiteral("Join Voice Conference"));
    widget->onAudioSessionRemoteStarted(false);
    // The master's start control stays enabled without an address, but pressing it on the VoIP
    // choice only brings the notice and schedules no join.
    widget->onaudioSessionMaster(true);
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_EQ(button()->text(), QStringLiteral("Start Voice Conference"));
    voipChoice()->setChecked(true);
    button()->click();
    EXPECT_EQ(notices, QStringList{QStringLiteral(
                           "The selected audio resource\n is currently not available.")});
    EXPECT_TRUE(scheduler->pending(kJoin).isEmpty());
}

TEST_F(JoinWidgetTest, ElevenFailuresAskTenRetriesThenOnlyResetTheCountAndTheSequencesAreApart) {
    // Credentials (code 50) and the dial-in list (60) retry under separate slot names and separate
    // counts.
    QSignalSpy audio(widget.get(), &AudioSessionWidget::getAudioInitInfo);
    QSignalSpy dialIn(widget.get(), &AudioSessionWidget::getTelcoList);
    QList<int> delays;
    for (int failure = 0; failure < 11; ++failure) {
        XMLItem failed = reply("<xml><reason>Failure</reason></xml>");
        // Errors and failure replies alternate, showing that both count toward the same sequence.
        if (failure % 2)
            widget->onCommThreadResponse(failed, 50);
        else
            widget->onCommThreadError(1, 50);
        delays << scheduler->pending(kRetryAudio);
        ASSERT_TRUE(scheduler->fire(kRetryAudio));
    }
    // The k-th failure waits 500 + 1000 * k ms: 1500 for the first and 11500 for the eleventh.
    EXPECT_EQ(delays, (QList<int>{1500, 2500, 3500, 4500, 5500, 6500, 7500, 8500, 9500, 10500,
                                  11500}));
    // Ten firings ask again, carrying the attempt numbers 1 to 10; the eleventh firing asks
    // nothing and resets the count.
    ASSERT_EQ(audio.count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(audio.at(i).at(0).toInt(), i + 1);
    EXPECT_EQ(dialIn.count(), 0);
    // The count went back to 0: the next failure starts again at the first delay.
    widget->onCommThreadError(3, 50);
    EXPECT_EQ(scheduler->pending(kRetryAudio), QList<int>{1500});
    scheduler->fire(kRetryAudio);

    // A success resets the count as well; the dial-in list keeps its own.
    widget->onCommThreadError(2, 60);
    scheduler->fire(kRetryTelco);
    widget->onCommThreadError(2, 60);
    EXPECT_EQ(scheduler->pending(kRetryTelco), QList<int>{2500});
    scheduler->fire(kRetryTelco);
    giveDialIn();
    widget->onCommThreadError(2, 60);
    EXPECT_EQ(scheduler->pending(kRetryTelco), QList<int>{1500});
    EXPECT_EQ(dialIn.count(), 2);
    // The credentials count was left at 1 by the failure above, so this failure waits 2500: the
    // dial-in success did not touch it.
    widget->onCommThreadError(2, 50);
    EXPECT_EQ(scheduler->pending(kRetryAudio), QList<int>{2500});
}

TEST_F(JoinWidgetTest, AResetWhileARetryIsPendingSendsNothingWhateverTheCount) {
    // Counts 0, 1 and 9 cover the first retry, a later one and the last one before the limit.
    for (int count : {0, 1, 9}) {
        SCOPED_TRACE(count);
        build();
        for (int i = 0; i < count; ++i) {
            widget->onCommThreadError(1, 50);
            scheduler->fire(kRetryAudio);
        }
        QSignalSpy audio(widget.get(), &AudioSessionWidget::getAudioInitInfo);
        widget->onCommThreadError(1, 50);
        // The reset comes between the scheduling and the firing, and the fired retry then asks
        // nothing.
        widget->onResetAudioCredentials();
        ASSERT_TRUE(scheduler->fire(kRetryAudio));
        EXPECT_EQ(audio.count(), 0);
        // The next session's failures start from the first retry.
        widget->onCommThreadError(1, 50);
        EXPECT_EQ(scheduler->pending(kRetryAudio), QList<int>{1500});
    }
}

// Layout and the join control

TEST_F(JoinWidgetTest, TheLayoutFollowsFeaturesRoleStartAndAddress) {
    // Each row gives the inputs (features, master role, start, credentials) and the expected page.
    // That is the full layout (146 pixels, mode label, choices) or the compact one (65, control
    // only), plus which choice is checked and the control's text and state.
    struct Case {
        bool telco, voip, master, started, address;
        bool full;
        bool telcoChecked, voipChecked;
        const char* text;
        bool enabled;
    };
    // With both features, the full layout appears only for a master before the start. With neither
    // feature and no address the page is also full height, with nothing checked and the start
    // control disabled.
    const Case cases[] = {
        {true, true, false, false, false, false, true, false, "Join Voice Conference", false},
        {true, true, false, true, false, false, true, false, "Join Voice Conference", false},
        {true, true, false, true, true, false, false, true, "Join Voice Conference", true},
        {true, true, true, false, false, true, true, false, "Start Voice Conference", true},
        {true, true, true, true, true, false, false, true, "Join Voice Conference", true},
        {true, false, true, false, false, false, true, false, "Start Voice Conference", true},
        {false, true, true, false, false, false, false, true, "Start Voice Conference", true},
        {false, false, true, false, true, false, false, true, "Start Voice Conference", true},
        {false, false, true, false, false, true, false, false, "Start Voice Conference", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.telco << c.voip << c.master << c.started << c.address);
        telco = c.telco;
        voip = c.voip;
        build();
        widget->onaudioSessionMaster(c.master);
        if (c.address)
            giveCredentials();
        widget->onAudioSessionRemoteStarted(c.started);
        // Shown after the role, credentials and start are set, so the geometry checked is the
        // final layout.
        widget->show();
        EXPECT_EQ(widget->height(), c.full ? 146 : 65);
        EXPECT_EQ(widget->getOriginalHeight(), widget->height());
        EXPECT_EQ(telcoChoice()->isChecked(), c.telcoChecked);
        EXPECT_EQ(voipChoice()->isChecked(), c.voipChecked);
        EXPECT_EQ(button()->text(), QLatin1String(c.text));
        EXPECT_EQ(button()->isEnabled(), c.enabled);
        EXPECT_EQ(child<QLabel>("m_lblSelectAudioConfereceMode")->isVisible(), c.full);
        // The full layout stacks the choices at y 60 and 80 and the control at 110; the compact
        // one puts the control at y 30.
        if (c.full)
            EXPECT_EQ((QList<int>{telcoChoice()->y(), voipChoice()->y(), button()->y()}),
                      (QList<int>{60, 80, 110}));
        else
            EXPECT_EQ(button()->y(), 30);
        // The balloon carries the master's text only before the start.
        EXPECT_EQ(widget->getTranslatedText(),
                  c.master && !c.started
                      ? QLatin1String(AudioSessionWidget::BALLOON_TEXT_AUDIO_SESSION_AUDIOMASTER)
                      : QLatin1String(AudioSessionWidget::BALLOON_TEXT_AUDIO_SESSION_NORMAL_USER));
        // In every row, the VoIP choice's label ends with this English text.
        EXPECT_TRUE(voipChoice()->text().endsWith(QLatin1String("Speakers (VoIP)")));
    }
}

TEST_F(JoinWidgetTest, SomeLanguagesGetTheWideJoinControl) {
    // Russian, Ukrainian, Bulgarian, Dutch and xnlx get the wide control; German and English get
    // the narrow one.
    const std::pair<const char*, bool> languages[] = {
        {"ru", true}, {"uk", true}, {"bg", true}, {"nl", true}, {"xnlx", true},
        {"de", false}, {"en", false}};
    readyToJoin();
    for (const auto& [code, wide] : languages) {
        SCOPED_TRACE(code);
        TextTemplates::Instance()->setCurrentLanguage(QLatin1String(code));
        // The start is sent again after each language change, so the control is laid out anew.
        widget->onAudioSessionRemoteStarted(true);
        // Wide is x 3 with width 245; narrow is x 30 with width 191.
        EXPECT_EQ(button()->x(), wide ? 3 : 30);
        EXPECT_EQ(button()->width(), wide ? 245 : 191);
    }
    // The start control is always the narrow one.
    widget->onAudioSessionRemoteStarted(false);
    widget->onaudioSessionMaster(true);
    EXPECT_EQ(button()->x(), 30);
}

// What the control's text, line by line, needs beyond where its style draws it: empty when every
// letter shows. A line's height holds room above and below its letters, which its place may cut.
std::string lettersCut(QAbstractButton* control) {
    // The option is filled from the control, so the style reports the contents rectangle it uses
    // when drawing that control.
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = control->text();
    const bool push = qobject_cast<QPushButton*>(control);
    const QRect contents = control->style()->subElementRect(
        push ? QStyle::SE_PushButtonContents : QStyle::SE_RadioButtonContents, &option, control);
    const QFontMetrics metrics = control->fontMetrics();
    // The width is that of the widest line, with mnemonic ampersands not counted as letters.
    const int width = metrics.size(Qt::TextShowMnemonic, control->text()).width();
    const int lines = control->text().count(QLatin1Char('\n')) + 1;
    // Only the last line's ascent is counted, not its descent: three lines need 2 * lineSpacing +
    // ascent.
    const int height = (lines - 1) * metrics.lineSpacing() + metrics.ascent();
    if (width <= contents.width() && height <= contents.height())
        return {};
    // The report gives the text, the size it needs and the size of its place.
    return QStringLiteral("%1 needs %2 x %3 of %4 x %5")
        .arg(control->text())
        .arg(width)
        .arg(height)
        .arg(contents.width())
        .arg(contents.height())
        .toStdString();
}

// The languages with the longest texts of the page: the master's choices and start control, and
// another participant's join control, show every letter inside the page, one under the other, in
// the page made in the language and in one changed into it while it shows.
TEST_F(JoinWidgetTest, EveryLanguagesChoicesAndJoinControlShowTheirWholeTexts) {
    // The participant's join prompt is not what is looked at here.
    MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
    for (const char* code : {"uk", "ru", "bg"}) {
        for (const bool changed : {false, true}) {
            for (const bool master : {true, false}) {
                SCOPED_TRACE(testing::Message() << code << (changed ? " changed" : " made")
                                                << (master ? " master" : " participant"));
                // For a page made in the language, the program language is set before build. For a
                // changed one, it is set after show, and settle lets the change reach the page.
                std::unique_ptr<languagechange::ProgramLanguage> language;
                if (!changed)
                    language = std::make_unique<languagechange::ProgramLanguage>(code);
                TextTemplates::Instance()->setCurrentLanguage(QLatin1String(code));
                build();
                widget->onaudioSessionMaster(master);
                if (!master)
                    readyToJoin();
                widget->show();
                if (changed) {
                    language = std::make_unique<languagechange::ProgramLanguage>(code);
                    languagechange::settle();
                }
                // The text must differ from English, which shows that the translation was applied.
                ASSERT_NE(button()->text(), QLatin1String(master ? "Start Voice Conference"
                                                                  : "Join Voice Conference"));
                QList<QAbstractButton*> shown;
                for (QAbstractButton* control :
                     std::initializer_list<QAbstractButton*>{telcoChoice(), voipChoice(), button()})
                    if (control->isVisible())
                        shown << control;
                // A master sees both choices and the start control; a participant sees only the
                // join control.
                EXPECT_EQ(shown.size(), master ? 3 : 1);
                for (int i = 0; i < shown.size(); ++i) {
                    QAbstractButton* control = shown[i];
                    const std::string name = control->objectName().toStdString();
                    EXPECT_EQ(lettersCut(control), "") << name;
                    EXPECT_TRUE(widget->rect().contains(control->geometry())) << name;
                    // Each control must begin at or below the previous one's bottom.
                    if (i > 0)
                        EXPECT_GE(control->y(), shown[i - 1]->geometry().bottom()) << name;
                }
                EXPECT_TRUE(widget->rect().contains(button()->geometry()));
                widget->hide();
                widget.reset();
            }
        }
    }
    // The hook is cleared for the tests that follow.
    MessagePrompt::setDialogHook({});
}

TEST_F(JoinWidgetTest, UpdateAudioOptionsComesOnlyWhenTheJoinControlIsEnabled) {
    QSignalSpy options(widget.get(), &AudioSessionWidget::updateAudioOptions);
    giveCredentials();
    // Credentials alone, before the start, leave the control disabled and emit nothing.
    EXPECT_EQ(options.count(), 0);
    widget->onAudioSessionRemoteStarted(true);
    EXPECT_EQ(options.count(), 1);
    // A second start and a second credentials reply while the control is already enabled emit
    // nothing new. Only a disable followed by a new enable emits again.
    widget->onAudioSessionRemoteStarted(true);
    giveCredentials();
    EXPECT_EQ(options.count(), 1);
    widget->onAudioSessionRemoteStarted(false);
    widget->onAudioSessionRemoteStarted(true);
    EXPECT_EQ(options.count(), 2);
}

// Joining

TEST_F(JoinWidgetTest, MissingDevicesStopTheJoinByRole) {
    struct Case {
        bool master;
        bool playback, capture;
        const char* notice;
    };
    // A master needs both speakers and a microphone; a participant needs only speakers, so missing
    // speakers alone stop a participant.
    const Case cases[] = {
        {true, true, false, "Audio problem:\n No microphone or speakers detected."},
        {true, false, true, "Audio problem:\n No microphone or speakers detected."},
        {false, false, true, "Audio problem:\n No speakers detected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << c.playback << c.capture);
        build();
        notices.clear();
        client.playbackDescriptors = c.playback ? QStringList{QStringLiteral("ts3.spk")} : QStringList();
        client.captureDescriptors = c.capture ? QStringList{QStringLiteral("ts3.mic")} : QStringList();
        widget->onaudioSessionMaster(c.master);
        giveCredentials();
        if (!c.master)
            widget->onAudioSessionRemoteStarted(true);
        // The VoIP choice is the path on which devices are checked.
        voipChoice()->setChecked(true);
        button()->click();
        EXPECT_EQ(notices, QStringList{QLatin1String(c.notice)});
        EXPECT_TRUE(scheduler->pending(kJoin).isEmpty());
        // After the notice the control stays disabled until a refresh re-enables it one second
        // later.
        EXPECT_EQ(scheduler->pending(kRefresh), QList<int>{1000});
        EXPECT_FALSE(button()->isEnabled());
        scheduler->fire(kRefresh);
        EXPECT_TRUE(button()->isEnabled());
    }
}

TEST_F(JoinWidgetTest, AParticipantWithSpeakersAndNoMicrophoneJoinsAfterTheDelay) {
    // No microphone, but a participant needs only speakers.
    client.captureDescriptors.clear();
    readyToJoin();
    QSignalSpy join(widget.get(), &AudioSessionWidget::audioSessionJoin);
    button()->click();
    // The press rejects the FAQ dialog once and shows no notice.
    EXPECT_EQ(faqRejects, 1);
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(scheduler->pending(kJoin), QList<int>{100});
    EXPECT_EQ(join.count(), 0);
    scheduler->fire(kJoin);
    ASSERT_EQ(join.count(), 1);
    // The join carries the address, password, port and maximum from the credentials reply.
    EXPECT_EQ(join.at(0), (QList<QVariant>{QStringLiteral("voice.example"), QStringLiteral("pw"),
                                           9987, 5}));
    // While the control is disabled, a second press does nothing.
    button()->setEnabled(false);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    // The key press reaches the page while the control is disabled, and no join is scheduled.
    QApplication::sendEvent(widget.get(), &enter);
    EXPECT_EQ(scheduler->pending(kJoin), QList<int>());
}

TEST_F(JoinWidgetTest, TheDelayedJoinOutsideASessionEndsTheConference) {
    readyToJoin();
    QSignalSpy join(widget.get(), &AudioSessionWidget::audioSessionJoin);
    QSignalSpy end(widget.get(), &AudioSessionWidget::audioSessionEnd);
    button()->click();
    // The session stops between the press and the 100 ms delay, so the fired join ends the
    // conference instead of joining.
    sessionRunning = false;
    scheduler->fire(kJoin);
    EXPECT_EQ(join.count(), 0);
    EXPECT_EQ(end.count(), 1);
}

TEST_F(JoinWidgetTest, BothChoicesOrNeitherOnlyWarn) {
    widget->onaudioSessionMaster(true);
    giveCredentials();
    giveDialIn();
    for (bool both : {true, false}) {
        SCOPED_TRACE(both);
        LogCapture log;
        // Auto-exclusion is switched off so that both radio buttons can be checked together, or
        // neither.
        telcoChoice()->setAutoExclusive(false);
        voipChoice()->setAutoExclusive(false);
        telcoChoice()->setChecked(both);
        voipChoice()->setChecked(both);
        button()->click();
        // Only the log line comes out: no notice, nothing scheduled, and the control stays
        // enabled.
        EXPECT_TRUE(log.contains(QStringLiteral("Neither or both radiobuttons are checked...")));
        EXPECT_TRUE(notices.isEmpty());
        EXPECT_TRUE(scheduler->pending(kJoin).isEmpty());
        EXPECT_TRUE(scheduler->pending(kInvite).isEmpty());
        EXPECT_TRUE(button()->isEnabled());
    }
}

TEST_F(JoinWidgetTest, TheTelephoneWithADialInListInvitesAfterTheDelayAndReturnActsAsTheButton) {
    widget->onaudioSessionMaster(true);
    widget->show();
    QSignalSpy invite(widget.get(), &AudioSessionWidget::telcoSessionInvite);
    // The telephone is the master's preselected choice before any credentials arrive.
    ASSERT_TRUE(telcoChoice()->isChecked());
    // No dial-in list yet.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return with no dial-in list yet brings the unavailability notice.
    QApplication::sendEvent(widget.get(), &ret);
    EXPECT_EQ(notices, QStringList{QStringLiteral(
                           "The selected audio resource\n is currently not available.")});
    giveDialIn();
    QApplication::sendEvent(widget.get(), &ret);
    // With a list present, Return schedules the invite 100 ms later.
    EXPECT_EQ(scheduler->pending(kInvite), QList<int>{100});
    scheduler->fire(kInvite);
    EXPECT_EQ(invite.count(), 1);
    // Other keys go their usual way.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &other);
    // Space schedules no invite.
    EXPECT_TRUE(scheduler->pending(kInvite).isEmpty());
}

// The prompt

class JoinPromptTest : public JoinWidgetTest {
protected:
    // The spy watches the widget made by the base SetUp; tests that call build() make their own
    // spy for the new widget.
    void SetUp() override {
        JoinWidgetTest::SetUp();
        prompts = std::make_unique<QSignalSpy>(widget.get(),
                                               &AudioSessionWidget::openJoinVoiceConferenceDialog);
    }
    // Runs the queued prompt, the dialog answered by `hook`; a prompt that comes again meanwhile
    // is cancelled.
    void runPrompt(MessagePrompt::DialogHook hook) {
        // The counter is shared by the copies of the hook, so only the first dialog gets the
        // test's answer.
        auto calls = std::make_shared<int>(0);
        MessagePrompt::setDialogHook([calls, hook](QDialog& dialog) {
            if ((*calls)++ == 0)
                hook(dialog);
            else
                dialog.done(QDialog::Rejected);
        });
        // Processing events runs the queued prompt, and the hook is cleared once that returns.
        QCoreApplication::processEvents();
        MessagePrompt::setDialogHook({});
    }
};

TEST_F(JoinPromptTest, AStartPromptsOnceOnlyWithCredentialsInASessionForAParticipant) {
    struct Case {
        bool master, credentials, session;
        int prompts;
    };
    // Only a participant with credentials in a running session is prompted, and the second start
    // in a row adds no prompt.
    const Case cases[] = {{false, true, true, 1}, {true, true, true, 0}, {false, false, true, 0},
                          {false, true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << c.credentials << c.session);
        build();
        QSignalSpy spy(widget.get(), &AudioSessionWidget::openJoinVoiceConferenceDialog);
        sessionRunning = c.session;
        widget->onaudioSessionMaster(c.master);
        if (c.credentials)
            giveCredentials();
        widget->onAudioSessionRemoteStarted(true);
        widget->onAudioSessionRemoteStarted(true);
        EXPECT_EQ(spy.count(), c.prompts);
    }
    QSignalSpy spy(widget.get(), &AudioSessionWidget::openJoinVoiceConferenceDialog);
    sessionRunning = true;
    // A stop followed by a new start prompts again.
    widget->onAudioSessionRemoteStarted(false);
    widget->onAudioSessionRemoteStarted(true);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(JoinPromptTest, AnEndClosesTheOpenDialogAndAnAcceptAfterTheEndJoinsNothing) {
    readyToJoin();
    widget->onJoinAudioSessionModalWindow(false);
    ASSERT_EQ(prompts->count(), 1);
    bool wasOpen = false;
    runPrompt([&](QDialog& dialog) {
        // The dialog pointer is the one being shown; the end clears it while the dialog is still
        // open.
        wasOpen = widget->getDeviceDialog() == &dialog;
        widget->onAudioSessionRemoteStarted(false);
        EXPECT_EQ(widget->getDeviceDialog(), nullptr);
    });
    EXPECT_TRUE(wasOpen);
    EXPECT_EQ(widget->getDeviceDialog(), nullptr);

    // Accepted, but the conference ended while the dialog was open.
    widget->onAudioSessionRemoteStarted(true);
    runPrompt([&](QDialog& dialog) {
        widget->onAudioSessionRemoteStarted(false);
        dialog.done(QDialog::Accepted);
    });
    // An accept after the end schedules no join.
    EXPECT_TRUE(scheduler->pending(kJoin).isEmpty());
}

TEST_F(JoinPromptTest, AnAcceptedPromptJoinsByInternetAndADeviceFailureAsksAgain) {
    readyToJoin();
    telcoChoice()->setChecked(true);
    // The dialog's join button switches the page from the telephone to the VoIP choice and
    // schedules the join 100 ms later.
    runPrompt([](QDialog& dialog) {
        auto* join = dialog.findChild<QAbstractButton*>(QStringLiteral("m_btnJoinAudio"));
        ASSERT_NE(join, nullptr);
        join->click();
    });
    EXPECT_TRUE(voipChoice()->isChecked());
    EXPECT_EQ(scheduler->pending(kJoin), QList<int>{100});
    EXPECT_EQ(widget->getDeviceDialog(), nullptr);

    // No speakers this time: the dialog comes again.
    scheduler->drop();
    // With no speakers, the accepted dialog brings the notice and the prompt is signalled again:
    // the start's prompt plus this one make two.
    client.playbackDescriptors.clear();
    prompts->clear();
    widget->onAudioSessionRemoteStarted(false);
    widget->onAudioSessionRemoteStarted(true);
    runPrompt([](QDialog& dialog) { dialog.done(QDialog::Accepted); });
    EXPECT_TRUE(scheduler->pending(kJoin).isEmpty());
    EXPECT_EQ(notices.last(), QStringLiteral("Audio problem:\n No speakers detected."));
    EXPECT_EQ(prompts->count(), 2);
}

// The start query

TEST_F(JoinWidgetTest, TheStartQueryRunsEveryThreeSecondsOnlyWhileNobodyStartedInASession) {
    // The query is rescheduled at 3000 ms after every firing, but it asks only while the user is
    // not the master, nobody has started and a session runs, which holds in the first and last
    // steps.
    QSignalSpy query(widget.get(), &AudioSessionWidget::audioSessionRemoteQuery);
    struct Step {
        bool master, started, session;
        int queries;
    };
    const Step steps[] = {{false, false, true, 1}, {true, false, true, 1}, {false, true, true, 1},
                          {false, false, false, 1}, {false, false, true, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.master << step.started << step.session);
        widget->onaudioSessionMaster(step.master);
        widget->onAudioSessionRemoteStarted(step.started);
        sessionRunning = step.session;
        EXPECT_EQ(scheduler->pending(kQuery), QList<int>{3000});
        ASSERT_TRUE(scheduler->fire(kQuery));
        EXPECT_EQ(query.count(), step.queries);
    }
}

} // namespace
