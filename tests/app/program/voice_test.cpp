// The voice conference between two programs: the telephone conference, the VoIP conference heard
// on both sides, and the conference's lead following the presenter role and a rejoin.

#include "tests/app/program/programfixtures.h"

namespace programtests {

// Two programs on one X display against the local service, driven by xdotool only: the presenter
// opens the voice panel from her toolbar, chooses "Telephone" and starts the conference; her panel
// turns to the starter's telephone tools and the viewer's voice panel shows up with the other
// participant's tools. Her "End Voice Conference", answered "Yes", brings her join page back and
// hides the viewer's panel. The main window is as tall as its panels, so each state shows in its
// height: the join page's 146 px grow by 184 to the starter's tools, and the viewer's window grows
// by the panel with the other participant's tools and shrinks back when it hides.
TEST_F(TwoPrograms, ATelephoneConferenceStartedAndEndedOnTheScreenReachesTheViewer) {
    const QByteArray partnerCode("TELCOPROGRAMS2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    VoiceRun run("telco", url, "PartnerAccessCode=" + partnerCode + "\n");
    openVoiceJoinPage(service, run);
    ASSERT_FALSE(HasFatalFailure());

    // "Telephone", then "Start Voice Conference", at their places from the panel's bottom.
    clickIn(run.annaMain, QPoint(21, run.annaJoinPage - 78));
    clickIn(run.annaMain, QPoint(125, run.annaJoinPage - 24));
    int annaTools = 0;
    ASSERT_TRUE(waitUntil([&] {
        annaTools = heightOf(run.anna.process);
        return annaTools == run.annaJoinPage + 184;
    })) << run.annaJoinPage
        << " -> " << annaTools << "\n"
        << windowsOf(run.anna.process);
    int bobTools = 0;
    ASSERT_TRUE(waitUntil([&] {
        bobTools = heightOf(run.bob.process);
        return bobTools >= run.bobWithoutVoice + 200;
    })) << run.bobWithoutVoice
        << " -> " << bobTools << "\n"
        << windowsOf(run.bob.process);
    // The other participant's tools have one row of keys where the starter's have three.
    EXPECT_LT(bobTools - run.bobWithoutVoice, annaTools - run.annaWithoutVoice);
    run.save("started");

    endAnnasConference(run, QPoint(125, annaTools - 34));
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    EXPECT_TRUE(errorLines(run.anna).isEmpty()) << errorLines(run.anna).join('\n').toStdString();
    EXPECT_TRUE(errorLines(run.bob).isEmpty()) << errorLines(run.bob).join('\n').toStdString();
}

// A voice conference between two programs on one X display, as scripts/run starts them: the local
// service runs its voice server and hands out its address, the programs hold the matching
// "AudioServerPassword", and each program has a sound server of its own whose microphone is a
// tone of its own (Anna's 440 Hz, Bob's 660 Hz). By xdotool only: the presenter opens the voice
// panel from her toolbar, chooses "Voice over IP" and starts the conference; the viewer's device
// dialog prompts and its "Join" is pressed. Both join the voice server under their party ids and
// both panels show their VoIP tools (each window grows by the tools' height). Each hears the other:
// what each program plays holds the other's tone and not its own. The presenter's wheel button
// opens the audio settings. The viewer's quit is its leave, which ends its voice connection with
// "Leaving".
TEST_F(TwoPrograms, AVoiceConferenceStartedOnTheScreenIsJoinedByTheViewer) {

    VoiceCall call("VOICEPROGRAMS2026", "VoicePasswordOfThisRun2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        GTEST_SKIP() << "parec is not installed (scripts/setup installs it)";
    ToolProcess& service = call.service;
    const PrivatePulse& annaSound = call.annaSound;
    const PrivatePulse& bobSound = call.bobSound;
    // The tones the two sound servers play.
    constexpr double kAnnaHz = 440.0;
    constexpr double kBobHz = 660.0;
    VoiceRun run("voip", call.url, call.general);
    call.useSound(run);
    openVoiceJoinPage(service, run);
    ASSERT_FALSE(HasFatalFailure());

    const int annaTools = run.annaJoinPage + 222 - 146;
    const auto annaStarts = [&] {
        startsConference(service, run.anna, run.annaMain, run.annaJoinPage, QStringLiteral("1"));
    };
    QString bobVoice;
    const auto bobJoins = [&] {
        run.save("prompt");
        joinsFromPrompt(service, run.bob, run.bobWithoutVoice, QStringLiteral("2"), bobVoice);
    };
    annaStarts();
    ASSERT_FALSE(HasFatalFailure());
    run.save("started");
    bobJoins();
    ASSERT_FALSE(HasFatalFailure());
    run.save("joined");

    // What each program plays, read from its sound server's monitor of the sink: half a second of
    // sound at least, and in it a 100 ms stretch without a silent 10 ms block that is the other's
    // tone (correlation with a sine of it at least 0.9, its frequency within 1 Hz), with the own
    // tone at least 20 dB below it (100 ms hold whole periods of both tones). The best such
    // stretch is taken: a loaded machine stalls the playback's clock at times, which leaves a gap
    // or a step of phase where the sink ran dry; a fault of the sound itself shows in every one.
    struct Listener {
        Listener(const char* who, const PrivatePulse& sound, double hears, double own)
            : who(who), sound(sound), hears(hears), own(own) {}
        enum : size_t { kBlock = 480, kWindow = 10 * kBlock }; // 10 ms and 100 ms
        // Takes what parec has read and looks at the stretches it completes.
        void scan() {
            bytes += parec.readAllStandardOutput();
            samples.resize(static_cast<size_t>(bytes.size()) / sizeof(short));
            if (!samples.empty())
                std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(short));
            for (; scanned + kBlock <= samples.size(); scanned += kBlock) {
                const std::vector<short> block(samples.begin() + static_cast<long>(scanned),
                                               samples.begin() +
                                                   static_cast<long>(scanned + kBlock));
                const bool loud = peakOf(block) >= 1000;
                loudBlocks += loud ? 1 : 0;
                loudRun = loud ? loudRun + 1 : 0;
                if (loudRun < kWindow / kBlock)
                    continue;
                const std::vector<short> window(
                    samples.begin() + static_cast<long>(scanned + kBlock - kWindow),
                    samples.begin() + static_cast<long>(scanned + kBlock));
                const double correlation = toneCorrelation(window, hears);
                if (correlation > best) {
                    best = correlation;
                    heard = window;
                }
            }
        }
        bool enough() const { return loudBlocks >= 50 && !heard.empty(); }
        const char* who;
        const PrivatePulse& sound;
        double hears;
        double own;
        QProcess parec;
        QByteArray bytes;
        std::vector<short> samples;
        size_t scanned = 0;
        size_t loudBlocks = 0;
        size_t loudRun = 0;
        double best = 0;
        std::vector<short> heard;
    };
    // What a sound server and its program's voice client did, for a failure's message: the
    // server's streams, and the program's lines about the voice library and its devices.
    const auto soundState = [](const char* who, const PrivatePulse& sound,
                               const ProgramRun& program) {
        QByteArray state = QByteArray(who) + "'s sound server:\n";
        for (const char* what : {"sinks", "sources", "sink-inputs", "source-outputs"}) {
            QByteArray listed;
            sound.run(QStringLiteral("pactl"),
                      {QStringLiteral("list"), QStringLiteral("short"), QString::fromLatin1(what)},
                      &listed);
            state += QByteArray(what) + ":\n" + listed;
        }
        state += QByteArray(who) + "'s voice lines:\n";
        for (const QString& line : program.logLines())
            if (line.contains(QLatin1String("AUDIO")) || line.contains(QLatin1String("Voice")) ||
                line.contains(QLatin1String("voice")))
                state += line.left(300).toUtf8() + "\n";
        return state.toStdString();
    };
    // parec's arguments for what a sound server's sink plays, 48 kHz mono.
    const QStringList sinkMonitor{QStringLiteral("-d"),
                                  QString::fromLatin1(PrivatePulse::kSink) +
                                      QStringLiteral(".monitor"),
                                  QStringLiteral("--raw"),
                                  QStringLiteral("--format=s16le"),
                                  QStringLiteral("--rate=48000"),
                                  QStringLiteral("--channels=1")};
    Listener annaHears("Anna", annaSound, kBobHz, kAnnaHz);
    Listener bobHears("Bob", bobSound, kAnnaHz, kBobHz);
    for (Listener* listener : {&annaHears, &bobHears})
        listener->sound.start(listener->parec, QStringLiteral("parec"), sinkMonitor);
    EXPECT_TRUE(waitUntil([&] {
        annaHears.scan();
        bobHears.scan();
        return annaHears.enough() && bobHears.enough();
    })) << "Anna's sink: "
        << annaHears.samples.size() << " samples, " << annaHears.loudBlocks << " loud blocks, peak "
        << peakOf(annaHears.samples) << "; Bob's sink: " << bobHears.samples.size() << " samples, "
        << bobHears.loudBlocks << " loud blocks, peak " << peakOf(bobHears.samples) << "\n"
        << soundState("Anna", annaSound, run.anna) << soundState("Bob", bobSound, run.bob);
    for (Listener* listener : {&annaHears, &bobHears}) {
        listener->parec.kill();
        listener->parec.waitForFinished(5000);
        if (listener->heard.empty())
            continue;
        EXPECT_GE(listener->best, 0.9) << listener->who << " hears no clean tone";
        EXPECT_NEAR(crossingHz(listener->heard, 0, listener->heard.size()), listener->hears, 1.0)
            << listener->who << " hears another frequency";
        EXPECT_GT(levelAt(listener->heard, listener->hears),
                  levelAt(listener->heard, listener->own) + 20)
            << listener->who << " hears the own tone as well";
    }

    // Bob, a plain viewer, mutes himself with the microphone icon of his own row, the last of
    // his participant list: his own program takes the command it sent to his id, and Anna's
    // speakers fall silent for a second. The icon again unmutes him, and she hears him again.
    const auto annaHearsBob = [&](bool heard) {
        QProcess parec;
        annaSound.start(parec, QStringLiteral("parec"), sinkMonitor);
        QByteArray bytes;
        size_t scanned = 0;
        int run = 0;
        const bool found = waitUntil([&] {
            bytes += parec.readAllStandardOutput();
            const size_t samples = static_cast<size_t>(bytes.size()) / sizeof(short);
            for (; scanned + Listener::kBlock <= samples; scanned += Listener::kBlock) {
                std::vector<short> block(Listener::kBlock);
                std::memcpy(block.data(), bytes.constData() + scanned * sizeof(short),
                            Listener::kBlock * sizeof(short));
                run = (peakOf(block) >= 1000) == heard ? run + 1 : 0;
                if (run >= 100)
                    return true;
            }
            return false;
        });
        parec.kill();
        parec.waitForFinished(5000);
        return found;
    };
    run.bobMain = mainWindowOf(run.bob.process);
    const QPoint ownIcon(200, run.bobWithoutVoice - 20);
    clickIn(run.bobMain, ownIcon);
    EXPECT_TRUE(waitUntil([&] {
        return logged(run.bob, QStringLiteral("Vesk::onAudioMicrofoneMute"));
    })) << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(annaHearsBob(false)) << "Anna still hears Bob after his mute";
    run.save("muted");
    clickIn(run.bobMain, ownIcon);
    EXPECT_TRUE(waitUntil([&] {
        return logged(run.bob, QStringLiteral("Vesk::onAudioMicrofoneUnmute"));
    })) << run.bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(annaHearsBob(true)) << "Anna does not hear Bob after his unmute";

    // The wheel button in the title of Anna's tools (the first of its three buttons at the
    // right) opens the audio settings; Escape closes them.
    run.annaMain = mainWindowOf(run.anna.process);
    clickIn(run.annaMain, QPoint(197, annaTools - 222 + 11));
    Window settings;
    EXPECT_TRUE(waitUntil([&] {
        settings = dialogOf(run.anna.process, run.annaMain.id, QSize(250, 300), QSize(300, 360));
        return !settings.id.isEmpty() &&
               xdotool({QStringLiteral("getwindowname"), settings.id}).trimmed() ==
                   QStringLiteral("Advanced Audio Settings");
    })) << windowsOf(run.anna.process);
    run.save("settings");
    if (!settings.id.isEmpty()) {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), settings.id});
        X11Client keys;
        keys.type({}, QStringLiteral("Escape"));
        EXPECT_TRUE(waitUntil([&] {
            return dialogOf(run.anna.process, run.annaMain.id, QSize(250, 300), QSize(300, 360))
                .id.isEmpty();
        })) << windowsOf(run.anna.process);
    }

    // Anna ends the conference, and Bob's panel goes with the call. A second conference gives
    // Bob his tools once more, one panel of them.
    endAnnasConference(run, QPoint(125, annaTools - 25));
    ASSERT_FALSE(HasFatalFailure());
    run.annaMain = mainWindowOf(run.anna.process);
    annaStarts();
    ASSERT_FALSE(HasFatalFailure());
    bobJoins();
    ASSERT_FALSE(HasFatalFailure());
    run.save("again");

    // Bob quits: his leave ends his voice connection with "Leaving".
    run.bobMain = mainWindowOf(run.bob.process);
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), run.bobMain.id});
    X11Client user;
    user.type({QStringLiteral("Control_L")}, QStringLiteral("q"));
    const QString bobId = bobVoice.section(QLatin1Char(' '), 1, 1);
    EXPECT_EQ(service.waitForLine(QStringLiteral("quit ") + bobId, kStepMs),
              QStringLiteral("quit %1 2: Leaving").arg(bobId))
        << service.output().toStdString();
    EXPECT_TRUE(run.bob.process.waitForFinished(kStepMs));

    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob})
        EXPECT_TRUE(voiceErrorLines(*program).isEmpty())
            << voiceErrorLines(*program).join('\n').toStdString();
}

// The voice conference follows the presenter role: Anna creates the session from her tray and
// hands the role to Bob from it; Bob, now presenting, gets the microphone button, starts a VoIP
// conference from his voice panel, and Anna, now viewing, is prompted and joins it.
TEST_F(TwoPrograms, AViewerMadePresenterStartsTheVoiceConferenceAndTheOldPresenterJoinsIt) {
    VoiceCall call("VOICESWITCH2026", "VoicePasswordOfTheSwitch2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    ToolProcess& service = call.service;
    VoiceRun run("switch", call.url, call.general);
    call.useSound(run);
    // Bob's tray, where he ends the session at last, shows in the same host.
    run.bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), run.bus.address);
    const auto dump = [&] { return logsOf(run.anna, run.bob, &service); };
    startFromTrayAndJoin(service, run);
    ASSERT_FALSE(HasFatalFailure());
    placeMainWindows(run.anna, run.bob, run.annaMain, run.bobMain);
    ASSERT_FALSE(HasFatalFailure());
    moveViewerOffScreen(run.bob, run.bobMain.id);
    ASSERT_FALSE(HasFatalFailure());

    // Anna hands the role to Bob from her tray; Bob says yes with the question's first button
    // (10, 80, 80 by 24 of 295 by 200).
    TrayMenuClient tray(run.bus.address, run.trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry entry;
    ASSERT_TRUE(waitUntil([&] {
        entry = tray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(tray.click(entry.id));
    Window question;
    ASSERT_TRUE(waitUntil([&] {
        question.id =
            xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                     QStringLiteral("--name"), QStringLiteral("^Switch Presenter Request$")})
                .section(QLatin1Char('\n'), 0, 0)
                .trimmed();
        if (question.id.isEmpty())
            return false;
        question.geometry = geometryOf(question.id);
        return question.geometry.width() > 0;
    })) << windowsOf(run.bob.process)
        << dump();
    run.save("question");
    clickIn(question,
            QPoint(question.geometry.width() * 50 / 295, question.geometry.height() * 92 / 200));
    ASSERT_TRUE(waitUntil([&] {
        return logged(run.bob, QStringLiteral("Vesk::onStartPresenter"));
    })) << dump();
    // Anna's viewer window now shows Bob's screen, which holds it: off the screen it goes too.
    ASSERT_TRUE(waitUntil([&] {
        return logged(run.anna, QStringLiteral("Vesk::onFirstScreenReceived"));
    })) << dump();
    run.annaMain = mainWindowOf(run.anna.process);
    moveViewerOffScreen(run.anna, run.annaMain.id);
    ASSERT_FALSE(HasFatalFailure());

    // Bob's toolbar offers the microphone button; his voice panel starts the conference.
    run.bobWithoutVoice = settledHeight(run.bob.process);
    run.annaWithoutVoice = settledHeight(run.anna.process);
    run.bobMain = mainWindowOf(run.bob.process);
    run.save("switched");
    int bobsJoinPage = 0;
    openVoicePanel(run.screen, run.bob, run.bobMain, bobsJoinPage);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    startsConference(service, run.bob, run.bobMain, bobsJoinPage, QStringLiteral("2"));
    ASSERT_FALSE(HasFatalFailure()) << dump();
    run.save("started");
    QString annasVoice;
    joinsFromPrompt(service, run.anna, run.annaWithoutVoice, QStringLiteral("1"), annasVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    run.save("joined");

    // Bob ends the session from his tray while both talk: each window is left with its join
    // form alone, no voice page on either side, neither his tools with "End Voice Conference"
    // nor hers.
    QString bobsIcon;
    for (const QString& icon : run.trayHost.registeredStatusNotifierItems())
        if (icon.contains(QStringLiteral("-%1-").arg(run.bob.process.processId())))
            bobsIcon = icon;
    ASSERT_FALSE(bobsIcon.isEmpty())
        << run.trayHost.registeredStatusNotifierItems().join(' ').toStdString();
    TrayMenuClient bobsTray(run.bus.address, bobsIcon);
    ASSERT_TRUE(waitUntil([&] {
        entry = bobsTray.find({QStringLiteral("End Session")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(bobsTray.click(entry.id));
    EXPECT_TRUE(waitUntil([&] {
        return heightOf(run.anna.process) == run.joinForm &&
               heightOf(run.bob.process) == run.joinForm;
    })) << run.joinForm
        << ": Anna " << heightOf(run.anna.process) << ", Bob " << heightOf(run.bob.process) << "\n"
        << windowsOf(run.anna.process) << windowsOf(run.bob.process);
    run.save("ended");

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob}) {
        const QStringList errors = voiceErrorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString() << dump();
    }
}

// The voice conference's lead goes with the presenter role while a call runs: the presenter's
// VoIP tools hold "End Voice Conference" and the quality bar (222 px over the window without
// the voice panel), a viewer's the two volume bars alone (146 px). Bob presents after a switch
// and starts the call, Anna joins; her Become Presenter and then her switch back to Bob each
// move the master's tools to exactly the new presenter, and Bob, presenting again, ends the
// call.
TEST_F(TwoPrograms, TheMastersVoiceToolsFollowThePresenterRoleThroughACall) {
    VoiceCall call("VOICEROLES2026", "VoicePasswordOfTheRoles2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    ToolProcess& service = call.service;
    VoiceRun run("roles", call.url, call.general);
    call.useSound(run);
    const auto dump = [&] { return logsOf(run.anna, run.bob, &service); };
    startFromTrayAndJoin(service, run);
    ASSERT_FALSE(HasFatalFailure());
    placeMainWindows(run.anna, run.bob, run.annaMain, run.bobMain);
    ASSERT_FALSE(HasFatalFailure());
    moveViewerOffScreen(run.bob, run.bobMain.id);
    ASSERT_FALSE(HasFatalFailure());
    // Anna's tray, the only one in the host.
    TrayMenuClient annasTray(run.bus.address, run.trayHost.registeredStatusNotifierItems().first());
    // The main windows' heights without the voice panel, for each role.
    const int annaPresenting = settledHeight(run.anna.process);
    const int bobViewing = settledHeight(run.bob.process);

    // The entry `path` of Anna's tray is clicked and `asked` says yes to the question it brings
    // (Yes is its first button: 10, 80, 80 by 24 of 295 by 200); then `asked` presents and the
    // other one's viewer window, which now shows a screen that holds it, goes off the screen.
    const auto handOver = [&](const QStringList& path, ProgramRun& asked, ProgramRun& other) {
        const int starts = int(asked.logLines().count(QStringLiteral("Vesk::onStartPresenter")));
        const int screens =
            int(other.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")));
        TrayMenuClient::Entry entry;
        ASSERT_TRUE(waitUntil([&] {
            entry = annasTray.find(path);
            return entry.id >= 0 && entry.enabled;
        })) << path.join(' ').toStdString()
            << dump();
        ASSERT_TRUE(annasTray.click(entry.id));
        Window question;
        ASSERT_TRUE(waitUntil([&] {
            question.id =
                xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                         QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                         QString::number(asked.process.processId()), QStringLiteral("--name"),
                         QStringLiteral("^Switch Presenter Request$")})
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            if (question.id.isEmpty())
                return false;
            question.geometry = geometryOf(question.id);
            return question.geometry.width() > 0;
        })) << windowsOf(asked.process)
            << dump();
        clickIn(question, QPoint(question.geometry.width() * 50 / 295,
                                 question.geometry.height() * 92 / 200));
        ASSERT_TRUE(waitUntil([&] {
            return asked.logLines().count(QStringLiteral("Vesk::onStartPresenter")) > starts &&
                   other.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")) > screens;
        })) << dump();
        moveViewerOffScreen(other, mainWindowOf(other.process).id);
    };
    // Exactly the presenter has the master's tools: each window is its role's height without
    // the voice panel plus the tools it shows.
    const auto toolsFollow = [&](int annaWithoutVoice, int annaTools, int bobWithoutVoice,
                                 int bobTools) {
        EXPECT_TRUE(waitUntil([&] {
            return heightOf(run.anna.process) == annaWithoutVoice + annaTools &&
                   heightOf(run.bob.process) == bobWithoutVoice + bobTools;
        })) << "Anna "
            << heightOf(run.anna.process) << " for " << annaWithoutVoice << " + " << annaTools
            << ", Bob " << heightOf(run.bob.process) << " for " << bobWithoutVoice << " + "
            << bobTools << "\n"
            << windowsOf(run.anna.process) << windowsOf(run.bob.process);
    };

    // Anna hands the role to Bob; each window's height in its new role, still without voice.
    handOver({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")}, run.bob, run.anna);
    ASSERT_FALSE(HasFatalFailure());
    const int annaViewing = settledHeight(run.anna.process);
    const int bobPresenting = settledHeight(run.bob.process);
    run.annaWithoutVoice = annaViewing;
    run.bobMain = mainWindowOf(run.bob.process);
    run.save("switched");

    // Bob starts the call from his voice panel and Anna joins it from her prompt.
    int bobsJoinPage = 0;
    openVoicePanel(run.screen, run.bob, run.bobMain, bobsJoinPage);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    startsConference(service, run.bob, run.bobMain, bobsJoinPage, QStringLiteral("2"));
    ASSERT_FALSE(HasFatalFailure()) << dump();
    QString annasVoice;
    joinsFromPrompt(service, run.anna, annaViewing, QStringLiteral("1"), annasVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    toolsFollow(annaViewing, 146, bobPresenting, 222);
    run.save("call");

    // Anna, the organizer, becomes presenter from her tray: the master's tools go to her.
    handOver({QStringLiteral("Become Presenter")}, run.anna, run.bob);
    ASSERT_FALSE(HasFatalFailure());
    toolsFollow(annaPresenting, 222, bobViewing, 146);
    run.save("became");

    // She hands the role to Bob again: they come back to him.
    handOver({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")}, run.bob, run.anna);
    ASSERT_FALSE(HasFatalFailure());
    toolsFollow(annaViewing, 146, bobPresenting, 222);
    run.save("again");

    // Bob ends the call with "End Voice Conference" and says Yes, the left of the confirmation's
    // two buttons: his panel is back on its join page, Anna's goes, and both voice clients quit.
    run.bobMain = mainWindowOf(run.bob.process);
    clickIn(run.bobMain, QPoint(125, bobPresenting + 222 - 25));
    Window confirmation;
    ASSERT_TRUE(waitUntil([&] {
        confirmation = dialogOf(run.bob.process, run.bobMain.id, QSize(250, 100), QSize(340, 180));
        return !confirmation.id.isEmpty();
    })) << windowsOf(run.bob.process)
        << dump();
    run.save("confirmation");
    clickIn(confirmation,
            QPoint(confirmation.geometry.width() / 4, confirmation.geometry.height() - 18));
    toolsFollow(annaViewing, 0, bobPresenting, 146);
    const QString annasId = annasVoice.section(QLatin1Char(' '), 1, 1);
    EXPECT_FALSE(service.waitForLine(QStringLiteral("quit ") + annasId, kStepMs).isEmpty())
        << service.output().toStdString();
    run.save("ended");

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob}) {
        const QStringList errors = voiceErrorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// Bob leaves from his tray during a call and rejoins under a new participant id: the rejoined
// program speaks of itself by that id from its first message, so neither log drops a status of
// his, and once he is back in the call both participant lists show both microphones.
TEST_F(TwoPrograms, AViewerWhoRejoinsDuringACallIsHeardOfByHisNewId) {
    VoiceCall call("VOICEREJOIN2026", "VoicePasswordOfTheRejoin2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    ToolProcess& service = call.service;
    VoiceRun run("rejoin", call.url, call.general);
    call.useSound(run);
    // Bob's tray shows in the same host as Anna's.
    run.bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), run.bus.address);
    const auto dump = [&] { return logsOf(run.anna, run.bob, &service); };
    openVoiceJoinPage(service, run);
    ASSERT_FALSE(HasFatalFailure());
    startsConference(service, run.anna, run.annaMain, run.annaJoinPage, QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure()) << dump();
    QString bobVoice;
    joinsFromPrompt(service, run.bob, run.bobWithoutVoice, QStringLiteral("2"), bobVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    run.save("call");

    QString bobsItem;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList items = run.trayHost.registeredStatusNotifierItems();
        for (const QString& item : items)
            if (item != items.first())
                bobsItem = item;
        return !bobsItem.isEmpty();
    })) << "no tray icon of Bob's"
        << dump();
    TrayMenuClient bobsTray(run.bus.address, bobsItem);
    TrayMenuClient::Entry leave;
    ASSERT_TRUE(waitUntil([&] {
        leave = bobsTray.find({QStringLiteral("Leave Session")});
        return leave.id >= 0 && leave.enabled;
    })) << dump();
    const int clearings = int(run.bob.logLines().count(QStringLiteral("clearSession")));
    ASSERT_TRUE(bobsTray.click(leave.id));
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave 2 "), kStepMs),
              QStringLiteral("leave 2 Bob"))
        << dump();
    const QString bobsVoiceId = bobVoice.section(QLatin1Char(' '), 1, 1);
    // His voice client's quit and his leave reach the service in either order.
    EXPECT_FALSE(
        service.waitForLineInAnyOrder(QStringLiteral("quit ") + bobsVoiceId, kStepMs).isEmpty())
        << dump();
    ASSERT_TRUE(waitUntil([&] {
        return run.bob.logLines().count(QStringLiteral("clearSession")) > clearings;
    })) << dump();

    // The address of the session opened again joins it at once.
    ASSERT_EQ(
        run.bob.launchAgain({QStringLiteral("pandello://session?sid=%1/sn=Bob").arg(run.key)}), 0);
    ASSERT_EQ(service.waitForLine(QStringLiteral("join 3 "), kStepMs), QStringLiteral("join 3 Bob"))
        << dump();
    ASSERT_TRUE(waitUntil([&] {
        return run.bob.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")) >= 2;
    })) << dump();
    run.bobMain = mainWindowOf(run.bob.process);
    moveViewerOffScreen(run.bob, run.bobMain.id);
    ASSERT_FALSE(HasFatalFailure());
    joinsFromPrompt(service, run.bob, run.bobWithoutVoice, QStringLiteral("3"), bobVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();

    // Each participant list shows a green microphone in the audio column of both rows: the
    // microphone marks, one above the other in the column's middle (200 px from the window's left
    // edge), above the voice panel (the master's tools 222 px, a participant's 146 px).
    const auto microphones = [&](const QImage& screen, const Window& main, int voicePanel) {
        int marks = 0;
        bool inMark = false;
        for (int y = main.geometry.top(); y < main.geometry.bottom() - voicePanel; ++y) {
            bool green = false;
            for (int x = main.geometry.left() + 190; x <= main.geometry.left() + 210; ++x) {
                const QRgb pixel = screen.pixel(x, y);
                green = green ||
                        (qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 40);
            }
            marks += green && !inMark ? 1 : 0;
            inMark = green;
        }
        return marks;
    };
    int annas = 0, bobs = 0;
    EXPECT_TRUE(waitUntil([&] {
        const QImage screen = run.screen.grabScreen();
        run.annaMain = mainWindowOf(run.anna.process);
        run.bobMain = mainWindowOf(run.bob.process);
        annas = microphones(screen, run.annaMain, 222);
        bobs = microphones(screen, run.bobMain, 146);
        return annas == 2 && bobs == 2;
    })) << "microphone marks: Anna's list "
        << annas << ", Bob's " << bobs;
    run.save("rejoined");

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob}) {
        const QStringList errors = voiceErrorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// Bob joins the call from his prompt and, as soon as his program has opened his microphone and
// speaker, leaves the session from his tray. The voice server takes his voice client's quit but
// holds back its answer, as a slow server does. His voice client reports its end as its quit
// goes out, and his session's leave is confirmed meanwhile: the two reach his program in either
// order, as the machine's load has it (the controller's tests take each order in turn).
// Afterwards his sound server lists no stream of his program.
TEST_F(TwoPrograms, AViewerWhoLeavesRightAfterJoiningTheCallKeepsNoSoundStream) {
    VoiceCall call("VOICELEAVE2026", "VoicePasswordOfTheLeave2026");
    ASSERT_TRUE(call.serviceFailure().isEmpty()) << call.serviceFailure().toStdString();
    if (!call.soundFailure().isEmpty())
        GTEST_SKIP() << call.soundFailure().toStdString();
    ToolProcess& service = call.service;
    VoiceRun run("leave", call.url, call.general);
    call.useSound(run);
    // Bob's tray shows in the same host as Anna's.
    run.bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), run.bus.address);
    const auto dump = [&] { return logsOf(run.anna, run.bob, &service); };
    // The streams Bob's sound server plays and records for a program: only his own.
    const auto bobsStreams = [&] {
        QByteArray streams;
        for (const char* what : {"sink-inputs", "source-outputs"}) {
            QByteArray listed;
            call.bobSound.run(QStringLiteral("pactl"),
                              {QStringLiteral("list"), QStringLiteral("short"),
                               QString::fromLatin1(what)},
                              &listed);
            if (!listed.trimmed().isEmpty())
                streams += QByteArray(what) + ": " + listed;
        }
        return streams;
    };
    openVoiceJoinPage(service, run);
    ASSERT_FALSE(HasFatalFailure());
    startsConference(service, run.anna, run.annaMain, run.annaJoinPage, QStringLiteral("1"));
    ASSERT_FALSE(HasFatalFailure()) << dump();
    QString bobsTrayItem;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList items = run.trayHost.registeredStatusNotifierItems();
        for (const QString& item : items)
            if (item.contains(QStringLiteral("-%1-").arg(run.bob.process.processId())))
                bobsTrayItem = item;
        return !bobsTrayItem.isEmpty();
    })) << "no tray icon of Bob's"
        << dump();
    TrayMenuClient bobsTray(run.bus.address, bobsTrayItem);
    service.send(QStringLiteral("hold-quits"));
    ASSERT_FALSE(service.waitForLine(QStringLiteral("holding quits"), kStepMs).isEmpty())
        << service.output().toStdString();

    QString bobVoice;
    joinsFromPrompt(service, run.bob, run.bobWithoutVoice, QStringLiteral("2"), bobVoice);
    ASSERT_FALSE(HasFatalFailure()) << dump();
    // Both devices open: a stream each way.
    ASSERT_TRUE(waitUntil([&] {
        const QByteArray streams = bobsStreams();
        return streams.contains("sink-inputs") && streams.contains("source-outputs");
    })) << bobsStreams().toStdString()
        << dump();
    run.save("joined");
    // The menu is made anew as the call begins: its entry is looked up now.
    TrayMenuClient::Entry leave;
    ASSERT_TRUE(waitUntil([&] {
        leave = bobsTray.find({QStringLiteral("Leave Session")});
        return leave.id >= 0 && leave.enabled;
    })) << dump();
    const int leaves = int(run.bob.logLines().count(QStringLiteral("leaveSession")));
    ASSERT_TRUE(bobsTray.click(leave.id));
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave 2 "), kStepMs),
              QStringLiteral("leave 2 Bob"))
        << dump();
    const QString bobsVoiceId = bobVoice.section(QLatin1Char(' '), 1, 1);
    EXPECT_FALSE(
        service.waitForLineInAnyOrder(QStringLiteral("quit ") + bobsVoiceId, kStepMs).isEmpty())
        << dump();
    // The lines of Bob's leave, from its start on.
    const auto afterTheLeave = [&] {
        QStringList lines = run.bob.logLines();
        int seen = 0;
        while (!lines.isEmpty() && seen <= leaves)
            seen += lines.takeFirst() == QStringLiteral("leaveSession") ? 1 : 0;
        return lines;
    };
    ASSERT_TRUE(waitUntil([&] {
        const QStringList lines = afterTheLeave();
        return lines.contains(QStringLiteral("clearSession")) &&
               lines.contains(QStringLiteral("Vesk::onAudioServerDisconnected"));
    })) << dump();
    // Both reports in, the quit's answer still held: nothing waits for it.
    EXPECT_TRUE(waitUntil([&] { return bobsStreams().isEmpty(); }))
        << bobsStreams().toStdString() << dump();
    service.send(QStringLiteral("answer-quits"));

    EXPECT_TRUE(waitUntil([&] { return bobsStreams().isEmpty(); }))
        << bobsStreams().toStdString() << dump();
    run.save("left");

    EXPECT_EQ(run.bob.terminate(), 0);
    EXPECT_EQ(run.anna.terminate(), 0);
    for (ProgramRun* program : {&run.anna, &run.bob}) {
        const QStringList errors = voiceErrorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

} // namespace programtests
