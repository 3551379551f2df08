/*
 * Shows the voice-conference page before joining: the choice between dial-in and VoIP, and one
 * control that starts or joins the conference. Credentials and the dial-in list arrive in
 * onCommThreadResponse, and failures are retried through the VoiceScheduler with growing delays.
 * The master and started flags decide the control's text, whether it is enabled, which choices
 * show and so the page height. A remote start can open a join prompt whose acceptance runs the
 * same join path as the control, and a query repeating every 3 seconds asks whether the conference
 * has started remotely.
 */
#include "voice/ui/audiosessionwidget.h"

#include "config/configurationmanager.h"
#include "model/telcolist.h"
#include "model/texttemplates.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/xmlitem.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "voice/audioclient.h"
#include "voice/ui/joinvoiceconferencedialog.h"
#include "voice/ui/voiceform.h"
#include "voice/ui/voicescheduler.h"
#include "voice/ui/voiceservices.h"

#include "ui_audiosessionwidget.h"

#include <QEvent>
#include <QKeyEvent>

using tools::ts3sdk::AUDIOClient;

namespace {

// audioOption tags telling which request a communication reply or error belongs to.
constexpr int kAudioInitInfo = 50;
constexpr int kTelcoList = 60;
constexpr int kRemoteQueryMs = 3000;
constexpr int kDelayedActionMs = 100;
constexpr int kRefreshMs = 1000;
constexpr int kMaxRetries = 10;

// Delay in ms growing by one second per earlier retry: 0 retries wait 1500 ms, 3 wait 4500 ms, and
// 9, before the tenth request, wait 10500 ms.
int retryDelay(int retries) {
    return retries * 1000 + 1500;
}

QString text(const XMLItem& reply, const char* name) {
    return QString::fromUtf8(reply.getSubItem(name).value.c_str());
}

int number(const XMLItem& reply, const char* name) {
    return Convert::str2int(reply.getSubItem(name).value);
}

} // namespace

// Marked for translation only; getTranslatedText translates at use, so the balloon follows
// language changes.
const char* const AudioSessionWidget::BALLOON_TEXT_AUDIO_SESSION_NORMAL_USER =
    QT_TRANSLATE_NOOP("AudioSessionWidget",
                      "To join a voice conference, please ensure your computer has speakers "
                      "available.");
const char* const AudioSessionWidget::BALLOON_TEXT_AUDIO_SESSION_AUDIOMASTER =
    QT_TRANSLATE_NOOP("AudioSessionWidget",
                      "To start a voice conference, please ensure your computer has both speakers "
                      "and microphone available.");

// The page starts compact with the join control disabled, since no credentials have arrived yet.
AudioSessionWidget::AudioSessionWidget(QSharedPointer<Panel> owner, QWidget* parent)
    : IPanelWidget(parent), ui(std::make_unique<Ui::AudioSessionWidget>()),
      panel(std::move(owner)), scheduler(VoiceScheduler::current()) {
    ui->setupUi(this);
    setupObjectsWithScaleFactorDPI();
    originalHeight = compactHeight;
    currentHeight = compactHeight;
    setFixedHeight(compactHeight);
    ui->m_btnJoinSession->setEnabled(false);
    retranslate();
    connect(ui->m_btnJoinSession, &QPushButton::clicked, this,
            &AudioSessionWidget::onBtnJoinMeeting);
    connect(ui->m_frTitle, &PanelTitle::btnClosePanel, this, &AudioSessionWidget::onBtnClose);
    if (panel)
        connect(ui->m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
    // Queued, so the modal join prompt opens only after the emitting slot has returned;
    // onBtnJoinMeeting emits it while holding joinLock, and the delay lets the prompt's own join
    // attempt take the lock.
    connect(this, &AudioSessionWidget::openJoinVoiceConferenceDialog, this,
            &AudioSessionWidget::onOpenJoinVoiceConferenceDialog, Qt::QueuedConnection);
    // Starts the self-repeating start query.
    scheduleRemoteQuery();
}

AudioSessionWidget::~AudioSessionWidget() {
    // A dialog still open is ended with the widget.
    closeDeviceDialog();
}

PanelTitle* AudioSessionWidget::getWidgetTitle() {
    return ui->m_frTitle;
}

QString AudioSessionWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_JOIN_SESSION;
}

QString AudioSessionWidget::getTranslatedText() {
    // A master before the start needs both devices and sees the start text; everyone else,
    // including the master once started, sees the join text, which needs speakers only.
    return (!master || started) ? tr(BALLOON_TEXT_AUDIO_SESSION_NORMAL_USER)
                                : tr(BALLOON_TEXT_AUDIO_SESSION_AUDIOMASTER);
}

void AudioSessionWidget::setupObjectsWithScaleFactorDPI() {
    const double h = DPITools::getHScaleFactorDPI();
    setFixedWidth(int(250 * DPITools::getWScaleFactorDPI()));
    // The title bar fixes its own height; the form's 23 px is the design size that scales.
    ui->m_frTitle->setFixedSize(int(250 * DPITools::getWScaleFactorDPI()), int(23 * h));
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->m_lblSelectAudioConfereceMode, ui->m_radioButtonTelco, ui->m_radioButtonVOIP,
             ui->m_btnJoinSession})
        voiceform::scale(control);
    labelHeight = ui->m_frTitle->height();
    choiceSize = ui->m_radioButtonVOIP->size();
    buttonHeight = ui->m_btnJoinSession->height();
    // At a height factor of 1.5 fullHeight is 219 px; the compact page ends 15 scaled px below the
    // mode label.
    fullHeight = int(146 * h);
    const QRect label = ui->m_lblSelectAudioConfereceMode->geometry();
    compactHeight = int(label.y() + label.height() + 15 * h);
}

// Texts

void AudioSessionWidget::retranslate() {
    ui->retranslateUi(this);
    retranslateBalloon();
    setAudioJoinButtonProperties();
    ui->m_frTitle->setTitle(tr("Voice Conferencing"));
    // retranslateUi has just restored the form's text, so the suffix is added once per call and
    // never piles up.
    ui->m_radioButtonVOIP->setText(ui->m_radioButtonVOIP->text() + QStringLiteral(" (VoIP)"));
    // Run after the texts are final, since the growth is measured from them.
    fitChoices();
}

void AudioSessionWidget::fitChoices() {
    // Extra height each choice's text needs beyond the design size; the layout adds it below that
    // choice and to the page height.
    telcoGrowth = ControlFit::showTextWhole(ui->m_radioButtonTelco, choiceSize.width(),
                                           choiceSize.height());
    voipGrowth = ControlFit::showTextWhole(ui->m_radioButtonVOIP, choiceSize.width(),
                                          choiceSize.height());
}

void AudioSessionWidget::retranslateBalloon() {
    // A new balloon each time, built from the translated text for the current role and start
    // state.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void AudioSessionWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The new texts may take other heights.
        if (isVisible())
            updatePanelHeight();
    }
    IPanelWidget::changeEvent(event);
}

void AudioSessionWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    updatePanelHeight();
}

void AudioSessionWidget::keyPressEvent(QKeyEvent* event) {
    // Return and Enter run the join path as a click would; the VoIP branch still checks that the
    // control is enabled.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onBtnJoinMeeting();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

void AudioSessionWidget::onBtnClose() {
    if (panel)
        panel->hidePanel();
}

// Layout

void AudioSessionWidget::setChoice(bool telco, bool voip) {
    // Exclusive buttons can neither both be checked nor both be cleared.
    for (QRadioButton* button : {ui->m_radioButtonTelco, ui->m_radioButtonVOIP})
        button->setAutoExclusive(false);
    ui->m_radioButtonTelco->setChecked(telco);
    ui->m_radioButtonVOIP->setChecked(voip);
    for (QRadioButton* button : {ui->m_radioButtonTelco, ui->m_radioButtonVOIP})
        button->setAutoExclusive(true);
}

// Checks a choice from what is enabled and lays the page out, returning true for the compact page.
// With both resources the dial-in is the default when nothing is checked, and the choices show
// only for a master before the start. With only one resource, or credentials without either, that
// choice is checked and the page is compact. With neither, nothing is checked and the label stays
// visible.
bool AudioSessionWidget::updatePanelElements() {
    const bool telco = VoiceServices::telcoEnabled();
    const bool voip = VoiceServices::voipEnabled();
    bool compact = true;
    if (telco && voip) {
        if (!ui->m_radioButtonTelco->isChecked() && !ui->m_radioButtonVOIP->isChecked())
            setChoice(true, false);
        compact = !(master && !started);
    } else if (telco) {
        setChoice(true, false);
    } else if (voip || !serverAddress.isEmpty()) {
        setChoice(false, true);
    } else {
        setChoice(false, false);
        compact = false;
    }
    QLabel* label = ui->m_lblSelectAudioConfereceMode;
    const auto moveTo = [](QWidget* control, int y) { control->move(control->x(), y); };
    label->setVisible(!compact);
    ui->m_radioButtonTelco->setVisible(!compact);
    ui->m_radioButtonVOIP->setVisible(!compact);
    if (compact) {
        // On the compact page the hidden choices and the join control all sit at the label's y, so
        // the control takes the label's place.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 ui->m_radioButtonTelco, ui->m_radioButtonVOIP, ui->m_btnJoinSession})
            moveTo(control, label->y());
        return true;
    }
    const double h = DPITools::getHScaleFactorDPI();
    const int bottom = label->y() + label->height();
    // A choice that takes more lines moves what stands below it down by as much.
    moveTo(ui->m_radioButtonTelco, bottom + int(10 * h));
    moveTo(ui->m_radioButtonVOIP, bottom + int(30 * h) + telcoGrowth);
    moveTo(ui->m_btnJoinSession, ui->m_radioButtonVOIP->y() + int(30 * h) + voipGrowth);
    return false;
}

void AudioSessionWidget::updatePanelHeight() {
    // Example at factor 1 with no growth: the full page is 146 px and each growth adds to it. An
    // unchanged height returns without telling the panel.
    const int newHeight = updatePanelElements()
                              ? compactHeight + buttonGrowth
                              : fullHeight + telcoGrowth + voipGrowth + buttonGrowth;
    if (newHeight == originalHeight)
        return;
    const int oldHeight = originalHeight;
    originalHeight = newHeight;
    currentHeight = newHeight;
    setFixedHeight(newHeight);
    reportHeightChange(panel, oldHeight, newHeight);
}

// The join control

void AudioSessionWidget::setAudioJoinButtonProperties() {
    QPushButton* button = ui->m_btnJoinSession;
    const QRect label = ui->m_lblSelectAudioConfereceMode->geometry();
    // Sets the control 15 px inside each side of the label.
    const auto narrow = [&] {
        button->setGeometry(label.x() + 15, button->y(), label.width() - 30, button->height());
    };
    // A master before the start may start with any resource enabled or with credentials present.
    if (master && !started) {
        button->setEnabled(VoiceServices::telcoEnabled() || VoiceServices::voipEnabled() ||
                           !serverAddress.isEmpty());
        narrow();
        button->setText(tr("Start Voice Conference"));
        buttonGrowth = ControlFit::showTextWhole(button, button->width(), buttonHeight);
        return;
    }
    button->setText(tr("Join Voice Conference"));
    // Others, and the master after the start, can join only once the conference has started and
    // credentials have arrived.
    const bool enabled = started && !serverAddress.isEmpty();
    // updateAudioOptions is emitted only on the change from disabled to enabled.
    if (!button->isEnabled() && enabled)
        emit updateAudioOptions();
    button->setEnabled(enabled);
    // Joining after the start is by VoIP, so that choice is checked.
    if (enabled)
        setChoice(false, true);
    const QString language = TextTemplates::Instance()->currentLanguage;
    // These languages' join text needs the wider control.
    const bool wide = language.contains(QLatin1String("ru")) ||
                      language.contains(QLatin1String("uk")) ||
                      language.contains(QLatin1String("bg")) ||
                      language.contains(QLatin1String("nl"));
    if (wide)
        button->setGeometry(label.x() - 12, button->y(), label.width() + 24, button->height());
    else
        narrow();
    // Measured after the final text and width are set; updatePanelHeight adds it to the page
    // height.
    buttonGrowth = ControlFit::showTextWhole(button, button->width(), buttonHeight);
}

// Starting or joining

void AudioSessionWidget::later(int ms, const char* what, void (AudioSessionWidget::*slot)()) {
    // The scheduler gets the slot's name along with a call of the member pointer on this widget.
    scheduler->after(ms, this, QLatin1String(what), [this, slot] { (this->*slot)(); });
}

void AudioSessionWidget::closeDeviceDialog() {
    if (!deviceDialog)
        return;
    // The member is emptied before done(0), so code reacting to the dialog's end finds no dialog
    // held, while the local copy keeps it alive through done. done(0) ends a running modal loop
    // with result 0.
    const QSharedPointer<JoinVoiceConferenceDialog> dialog = deviceDialog;
    deviceDialog.reset();
    dialog->done(0);
}

void AudioSessionWidget::onBtnJoinMeeting() {
    // Nothing inside re-enters; a second request while one runs is dropped, never waited for.
    if (!joinLock.tryLock())
        return;
    // Unlocks joinLock on every return below.
    struct Release {
        QMutex& lock;
        ~Release() { lock.unlock(); }
    } release{joinLock};
    // Any open prompt or FAQ dialog is closed before a new attempt.
    closeDeviceDialog();
    VoiceServices::closeAudioFAQDialog();
    const bool dialInAvailable = TelcoList::Instance()->available;
    const bool telco = ui->m_radioButtonTelco->isChecked();
    const bool voip = ui->m_radioButtonVOIP->isChecked();
    // Exactly one choice must be checked.
    if (telco == voip) {
        logWarning("AudioSessionWidget::onBtnJoinMeeting: Neither or both radiobuttons are "
                   "checked...");
        return;
    }
    // VoIP without credentials falls through to the dial-in check and then to the not-available
    // message.
    if (voip && !serverAddress.isEmpty()) {
        if (!ui->m_btnJoinSession->isEnabled())
            return;
        // Disabled at once so a second press cannot start another join; the later
        // setAudioJoinButtonProperties call enables it again when its conditions hold.
        ui->m_btnJoinSession->setEnabled(false);
        AUDIOClient* client = VoiceServices::readyClient("AudioSessionWidget");
        if (!client) {
            later(kRefreshMs, "setAudioJoinButtonProperties",
                  &AudioSessionWidget::setAudioJoinButtonProperties);
            return;
        }
        char defaultMode[] = "";
        const QStringList playback = client->getDevicePlaybackListDescriptors2(defaultMode);
        const QStringList capture = client->getDeviceCaptureListDescriptors2(defaultMode);
        bool failed = false;
        if (master) {
            // A master needs both speakers and microphone, others only speakers. When the attempt
            // came from the join prompt (promptMarker set), the prompt opens again through the
            // queued signal; for the master only once started.
            if (playback.isEmpty() || capture.isEmpty()) {
                VoiceServices::notify(tr("Audio problem:\n No microphone or speakers detected."));
                failed = true;
                if (started && !promptMarker.isEmpty())
                    emit openJoinVoiceConferenceDialog();
            }
        } else if (playback.isEmpty()) {
            VoiceServices::notify(tr("Audio problem:\n No speakers detected."));
            failed = true;
            if (!promptMarker.isEmpty())
                emit openJoinVoiceConferenceDialog();
        }
        // Cleared on every VoIP attempt, so only the attempt right after an accepted prompt counts
        // as coming from it.
        promptMarker.clear();
        // The join is emitted 100 ms later, after the lock is released; the control is
        // re-evaluated after one second whether or not the attempt failed.
        if (!failed)
            later(kDelayedActionMs, "onEmitAudioSessionJoinSignal",
                  &AudioSessionWidget::onEmitAudioSessionJoinSignal);
        later(kRefreshMs, "setAudioJoinButtonProperties",
              &AudioSessionWidget::setAudioJoinButtonProperties);
        return;
    }
    // Dial-in needs the list to be available; the invite goes out after 100 ms.
    if (telco && dialInAvailable) {
        later(kDelayedActionMs, "onEmitTelcoSessionInviteSignal",
              &AudioSessionWidget::onEmitTelcoSessionInviteSignal);
        return;
    }
    VoiceServices::notify(tr("The selected audio resource\n is currently not available."));
}

void AudioSessionWidget::onEmitAudioSessionJoinSignal() {
    // Checked again when the delayed call fires: if the meeting ended meanwhile, the end is
    // signalled instead of a join.
    if (MainWindow::isSessionRunning())
        emit audioSessionJoin(serverAddress, serverPassword, serverPort, maximum);
    else
        emit audioSessionEnd();
}

void AudioSessionWidget::onEmitTelcoSessionInviteSignal() {
    emit telcoSessionInvite();
}

void AudioSessionWidget::onJoinAudioSessionFromFAQDialog() {
    onBtnJoinMeeting();
}

// Credentials and the dial-in list

void AudioSessionWidget::onCommThreadResponse(XMLItem& reply, int audioOption) {
    const QString reason = text(reply, "reason");
    logDebug(QStringLiteral("AudioSessionWidget::onCommThreadResponse audioOption= %1, status= %2")
                 .arg(audioOption)
                 .arg(reason));
    // Only the reason text Success counts; anything else schedules a retry of that request.
    const bool success = reason == QLatin1String("Success");
    if (audioOption == kTelcoList) {
        if (!success) {
            scheduleTelcoRetry();
            return;
        }
        TelcoList::Instance()->extractInfoFromXML(reply);
        telcoRetries = 0;
    } else if (audioOption == kAudioInitInfo) {
        if (!success) {
            scheduleAudioRetry();
            return;
        }
        serverAddress = text(reply, "address");
        serverPassword = text(reply, "password");
        serverPort = number(reply, "port");
        maximum = number(reply, "maximum");
        audioRetries = 0;
    } else {
        // Replies for other options change nothing.
        return;
    }
    // A successful reply may enable the join control, so it is re-evaluated before the action
    // buttons are asked to update.
    setAudioJoinButtonProperties();
    emit updateActionButtons();
}

void AudioSessionWidget::onCommThreadError(int, int audioOption) {
    logDebug(QStringLiteral("AudioSessionWidget::onCommThreadError audioOption= %1").arg(audioOption));
    if (audioOption == kTelcoList)
        scheduleTelcoRetry();
    else if (audioOption == kAudioInitInfo)
        scheduleAudioRetry();
}

void AudioSessionWidget::scheduleAudioRetry() {
    // The generation at scheduling time; onResetAudioCredentials bumps it, so a retry scheduled
    // before a reset does nothing when it fires.
    const int generation = audioRetryGeneration;
    scheduler->after(retryDelay(audioRetries), this, QStringLiteral("onTimerAudioInitInfo"),
                     [this, generation] {
                         if (generation == audioRetryGeneration)
                             onTimerAudioInitInfo();
                     });
}

void AudioSessionWidget::scheduleTelcoRetry() {
    // Dial-in retries carry no generation and always run when due.
    later(retryDelay(telcoRetries), "onTimerTelcoList", &AudioSessionWidget::onTimerTelcoList);
}

void AudioSessionWidget::onTimerAudioInitInfo() {
    // After ten retries the counter goes back to 0 and requesting stops until a later failure
    // schedules a retry again. Example: retries 0 to 9 send requests numbered 1 to 10; the timer
    // after the tenth sees 10 and stops.
    if (audioRetries >= kMaxRetries) {
        audioRetries = 0;
        return;
    }
    emit getAudioInitInfo(++audioRetries);
}

void AudioSessionWidget::onTimerTelcoList() {
    if (telcoRetries >= kMaxRetries) {
        telcoRetries = 0;
        return;
    }
    emit getTelcoList(++telcoRetries);
}

void AudioSessionWidget::onResetAudioCredentials() {
    // The join control is not re-evaluated here; it changes at its next
    // setAudioJoinButtonProperties call.
    serverAddress.clear();
    serverPassword.clear();
    serverPort = 0;
    maximum = 0;
    // A retry still pending belongs to the session that ended: it must bring nothing back.
    ++audioRetryGeneration;
    audioRetries = 0;
}

void AudioSessionWidget::onResetTelcoLists() {
    TelcoList::Instance()->clearTelcoLists();
}

// Remote start and the join prompt

void AudioSessionWidget::onaudioSessionMaster(bool isAudioSessionMaster) {
    master = isAudioSessionMaster;
    // retranslate rebuilds the balloon and the control for the new role.
    retranslate();
    setAudioJoinButtonProperties();
}

void AudioSessionWidget::onAudioSessionRemoteStarted(bool isAudioSessionRemoteStarted) {
    started = isAudioSessionRemoteStarted;
    retranslate();
    setAudioJoinButtonProperties();
    if (started) {
        // startSeen remembers a start, so an end reported afterwards resets the prompt and closes
        // an open dialog; an end with no start before it does nothing more.
        startSeen = true;
        onJoinAudioSessionModalWindow(true);
    } else if (startSeen) {
        startSeen = false;
        // Cleared so the next start may prompt again.
        prompted = false;
        closeDeviceDialog();
    }
}

void AudioSessionWidget::onJoinAudioSessionModalWindow(bool show) {
    logDebug(QStringLiteral("AudioSessionWidget::onJoinAudioSessionModalWindow : %1 / %2 / %3 / "
                            "%4 / %5  ")
                 .arg(int(show))
                 .arg(int(master))
                 .arg(int(started))
                 .arg(int(prompted))
                 .arg(int(serverAddress.isEmpty())));
    // The prompt opens at most once per start, and only for a non-master with credentials while
    // the meeting runs.
    if (show && !master && started && !prompted && !serverAddress.isEmpty() &&
        MainWindow::isSessionRunning()) {
        prompted = true;
        emit openJoinVoiceConferenceDialog();
    }
}

void AudioSessionWidget::onOpenJoinVoiceConferenceDialog() {
    // Held here as well, so a flag slot dropping the widget's pointer during the modal loop
    // only closes the dialog; it goes once the loop has returned.
    const auto dialog = QSharedPointer<JoinVoiceConferenceDialog>::create(nullptr);
    deviceDialog = dialog;
    // Blocks in the modal loop; closeDeviceDialog may end it with result 0.
    const int result = MessagePrompt::run(*dialog);
    // A prompt accepted after the conference has stopped does nothing. Otherwise the attempt is
    // marked as prompted, VoIP is checked and the join path runs.
    if (result == QDialog::Accepted && started) {
        promptMarker = QStringLiteral("JoinPrompt");
        setChoice(false, true);
        onBtnJoinMeeting();
    }
    // The member may already be empty after closeDeviceDialog or hold another dialog; only this
    // dialog's own entry is cleared.
    if (deviceDialog == dialog)
        deviceDialog.reset();
}

void AudioSessionWidget::onSoundDeviceListChanged() {
    // Device changes reach an open prompt so it can update itself.
    if (deviceDialog)
        deviceDialog->soundDeviceListChanged();
}

// The start query

void AudioSessionWidget::scheduleRemoteQuery() {
    // Each firing runs the query and then schedules the next, so it repeats every 3 seconds.
    scheduler->after(kRemoteQueryMs, this, QStringLiteral("onTimerAudioSessionRemoteQuery"),
                     [this] {
                         onTimerAudioSessionRemoteQuery();
                         scheduleRemoteQuery();
                     });
}

void AudioSessionWidget::onTimerAudioSessionRemoteQuery() {
    // Only a non-master, before a start is known and while the meeting runs, asks; the timer keeps
    // running either way.
    if (master || started || !MainWindow::isSessionRunning())
        return;
    logDebug("AudioSessionWidget::onTimerAudioSessionRemoteQuery: Query for Audio Session Start.");
    emit audioSessionRemoteQuery();
}
