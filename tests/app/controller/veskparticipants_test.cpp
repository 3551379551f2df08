// The participant messages the controller sends (golden payloads), the colours the organizer
// hands out and forwards, and received statuses and renames applied only from whom they concern.
#include "tests/app/moduletap.h"

#include "app/sessionevents/customevent.h"
#include "app/sessionevents/participantmessages.h"
#include "config/permissions.h"
#include "presenter/viewerclicksthread.h"
#include "session/sessioncommands.h"
#include "tests/support/serveevents.h"

#include "ui/shell/qcustomcombobox.h"
#include <QListWidget>
#include <QTreeWidget>
#include <QMenu>
#include <QTemporaryDir>

namespace {

using namespace ParticipantMessages;

// Tests the controller's participant messages through a tap that records each outgoing module
// message as code, recipient and payload. Sends are checked against byte-exact payloads, and the
// readers for received texts, logos, statuses and renames are checked on good and malformed input.
// Each fixture test sets its own id and the organizer's id with identity, fills the shared
// participants list with list (organizer and presenter flags after the name), acts on the
// controller and drains the tap with taken, so each check sees only its own step's messages.
// Colours follow one rule: a viewer only asks the organizer, and the organizer applies the colour
// and relays it.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

TEST_F(ControllerModules, SendersWriteTheGoldenPayloads) {
    identity(3, 3);
    controller->getSessionSettings().setPictureQualityValue(4);
    // The settings text is generated once and kept as raw bytes with no trailing zero; the join
    // row and the later resend must both match it byte for byte.
    const QByteArray settings = [&] {
        const String text = controller->getSessionSettings().asXmlItem().generate(-1, true);
        return QByteArray(text.c_str(), text.length);
    }();
    ASSERT_FALSE(settings.isEmpty());

    // Each row pairs one send with the code, the recipient and the exact payload it must produce;
    // some payloads are spelled in hex and others built with utf16, which appends a zero unit.
    struct Case {
        const char* what;
        std::function<void()> send;
        int code;
        int recipient;
        QByteArray payload;
    };
    const std::vector<Case> cases = {
        {"emotion status 3 of participant 12, changed now",
         [&] { controller->sendEmotionStatusToSelectedParticipant(5, 12, 3, true); },
         MM_EMOTION_STATUS_SEND, 5, hex("310032003b0033003b00310000 00")},
        {"audio status, told to a newcomer",
         [&] { controller->sendAudioStatusToSelectedParticipant(6, 12, 3, false); },
         MM_AUDIO_STATUS_SEND, 6, utf16("12;3;0")},
        {"rename with a comma and a semicolon in the name",
         [&] { controller->sendRenameToSelectedParticipant(5, 7, QStringLiteral("A,b;c"), true); },
         MM_PARTICIPANT_RENAMED, 5, utf16("7,1,A,b;c")},
        {"remote control gained by participant 7",
         [&] { controller->sendRemoteStatusToSelectedParticipant(5, 7, true); },
         MM_REMOTE_CONTROL_SET_ICON, 5, hex("37003b00730074006100720074003b006c000000")},
        {"remote control lost",
         [&] { controller->sendRemoteStatusToSelectedParticipant(8, 7, false); },
         MM_REMOTE_CONTROL_SET_ICON, 8, utf16("7;stop;l")},
        {"one participant's colour",
         [&] { controller->sendParticipantColor(5, 0x01020304, QColor(10, 20, 30)); },
         MM_PARTICIPANT_COLOR, 5, hex("010203040a141e")},
        {"the settings on a join, without a zero",
         [&] {
             controller->sendModuleMessage(MM_SESSION_SETTINGS, 9,
                                           controller->getSessionSettings().asXmlItem());
         },
         MM_SESSION_SETTINGS, 9, settings},
        {"the confirmation, empty",
         [&] {
             // The confirmation goes to whoever organizerId names, so the id is switched to 11
             // only for this call and then set back to 3, keeping the fixture's organizer for what
             // follows.
             session().organizerId = 11;
             controller->confirmSessionSettingsReceived();
             session().organizerId = 3;
         },
         MM_CONFIRM_SESSION_SETTINGS, 11, QByteArray()},
    };
    // taken empties the tap, so a row that sent two messages fails its own size check and leaves
    // nothing behind for the next row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send();
        const std::vector<SentModule> sent = tap.taken();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, c.code);
        EXPECT_EQ(sent[0].recipient, c.recipient);
        // Comparing in hex makes a mismatch show the differing bytes rather than unprintable text.
        EXPECT_EQ(sent[0].payload.toHex(), c.payload.toHex());
    }

    // A viewer's own colour goes to the organizer with its own id.
    identity(0x0A0B, 3);
    // Traced: this viewer is 0x0A0B and the organizer is 3, so the request goes to 3 with the id
    // as four bytes followed by the colour bytes 1, 2, 3, which gives 00000a0b010203.
    controller->sendColorToOrganizer(QColor(1, 2, 3));
    const std::vector<SentModule> asked = tap.taken();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].code, MM_NEW_PARTICIPANT_COLOR);
    EXPECT_EQ(asked[0].recipient, 3);
    EXPECT_EQ(asked[0].payload.toHex(), QByteArray("00000a0b010203"));

    // The resend of the settings to a silent participant carries the same text.
    identity(3, 3);
    list(3, QStringLiteral("Org"), true);
    list(9, QStringLiteral("Silent"));
    // The resend goes to the silent participant 9 under MM_CHANGE_SESSION_SETTINGS rather than
    // MM_SESSION_SETTINGS, but it must carry the same text as the join.
    controller->onResendSessionSettings();
    const std::vector<SentModule> resent = tap.taken();
    ASSERT_FALSE(resent.empty());
    EXPECT_EQ(resent[0].code, MM_CHANGE_SESSION_SETTINGS);
    EXPECT_EQ(resent[0].payload, settings);
    // right(1) is the last byte, so this asserts that no terminating zero was appended to the
    // resent text.
    EXPECT_NE(resent[0].payload.right(1), QByteArray(1, '\0'));
}

TEST_F(ControllerModules, CompanyLogoIsScaledIntoItsBoxAndSentOnlyWhenAllowed) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logo.png"));
    // A 500×100 image in a single opaque colour, so any sampled pixel of the scaled result can be
    // checked against that fill.
    QImage source(500, 100, QImage::Format_ARGB32);
    source.fill(QColor(0x11, 0x22, 0x33, 0xFF));
    ASSERT_TRUE(source.save(path));
    ConfigurationManager& store = controller->getConfigurationManager();
    Permissions granted;
    granted.granted[Permissions::ALLOW_COMPANY_LOGO_CUSTOMIZATION] = true;

    // Neither permission nor file: nothing.
    controller->sendCompanyLogo(4);
    store.setAppSetting(QStringLiteral("PFN_COMPANY_LOGO"), path, QString());
    controller->sendCompanyLogo(4);
    EXPECT_TRUE(tap.taken().empty());
    store.setPermissionsForTests(granted);
    // With permission granted but a path to a file that was never written, nothing may be sent
    // either.
    store.setAppSetting(QStringLiteral("PFN_COMPANY_LOGO"), folder.filePath("gone.png"), QString());
    controller->sendCompanyLogo(4);
    EXPECT_TRUE(tap.taken().empty());

    store.setAppSetting(QStringLiteral("PFN_COMPANY_LOGO"), path, QString());
    controller->sendCompanyLogo(4);
    const std::vector<SentModule> sent = tap.taken();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, MM_COMPANY_LOGO);
    EXPECT_EQ(sent[0].recipient, 4);
    // Traced: the 500×100 source arrives as 250×50, so the payload is the 8-byte header plus 250 *
    // 50 * 4 = 50000 bytes of 32-bit pixels.
    ASSERT_EQ(sent[0].payload.size(), 8 + 250 * 50 * 4);
    // The header holds the width 250 and the height 50 as two big-endian 32-bit numbers.
    EXPECT_EQ(sent[0].payload.left(8).toHex(), QByteArray("000000fa00000032"));
    QImage read;
    // The payload goes back through the same reader the receiving side uses, so the size checks
    // and the pixel layout are tested as a round trip.
    ASSERT_TRUE(readLogo(reinterpret_cast<const unsigned char*>(sent[0].payload.constData()),
                         sent[0].payload.size(), read));
    // The middle pixel keeps the fill colour, which shows that scaling left the evenly filled
    // image's colour and alpha intact.
    EXPECT_EQ(read.pixel(125, 25), qRgba(0x11, 0x22, 0x33, 0xFF));
}

TEST(ParticipantMessagesReading, TextsStopAtThePayloadsEnd) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // Traced: "12;3;1" is six units or 12 bytes, and utf16 adds a zero unit. left(12) drops that
    // zero but reads the same. left(7) keeps three units "12;" plus a stray byte, which is
    // dropped. Reading stops at the first zero unit, and a single byte has no whole unit.
    const std::vector<Case> cases = {
        {"with its zero unit", utf16("12;3;1"), QStringLiteral("12;3;1")},
        {"without a zero", utf16("12;3;1").left(12), QStringLiteral("12;3;1")},
        {"an odd length", utf16("12;3").left(7), QStringLiteral("12;")},
        {"text after the zero", utf16("7;start;m") + utf16("x"), QStringLiteral("7;start;m")},
        {"one byte", QByteArray(1, 'A'), QString()},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(readUtf16Text(reinterpret_cast<const unsigned char*>(c.bytes.constData()),
                                c.bytes.size()),
                  c.text);
    }
}

TEST(ParticipantMessagesReading, ReceivedLogosAreCheckedAgainstTheirSize) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(1, 2, 3));
    const QByteArray good = logoPayload(image);
    // Three by two pixels at four bytes each plus the two 4-byte numbers: 8 + 24 = 32 bytes.
    ASSERT_EQ(good.size(), 8 + 3 * 2 * 4);
    // Builds a header claiming any width and height, followed by a chosen number of zero pixel
    // bytes, so claimed sizes and actual lengths can disagree.
    const auto header = [](qint32 width, qint32 height, int pixels) {
        QByteArray bytes = numberPayload(width) + numberPayload(height);
        bytes.append(QByteArray(pixels, '\0'));
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        bool accepted;
    };
    // A logo is accepted only when its length is exactly 8 plus width*height*4 bytes with both
    // sizes positive; 4096 is the widest accepted width, as the 4096 and 4097 rows show.
    const std::vector<Case> cases = {
        {"exact", good, true},
        {"one byte short", good.left(good.size() - 1), false},
        {"one byte more", good + QByteArray(1, '\0'), false},
        {"no pixels", good.left(8), false},
        {"zero width", header(0, 2, 0), false},
        {"negative height", header(3, -2, 24), false},
        {"wider than 4096", header(4097, 1, 4097 * 4), false},
        {"a size whose byte count overflows 32 bits", header(4096, 4096, 16), false},
        {"4096 wide, one row", header(4096, 1, 4096 * 4), true},
        {"shorter than its header", good.left(7), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage read;
        EXPECT_EQ(readLogo(reinterpret_cast<const unsigned char*>(c.bytes.constData()),
                           c.bytes.size(), read),
                  c.accepted);
    }
}

TEST_F(ControllerModules, OrganizerHandsOutColoursAndSendsNothingToItself) {
    // This process is both id 1 and the organizer, so it takes the organizer's path through each
    // colour call.
    identity(1, 1);
    list(1, QStringLiteral("Org"), true, true);
    list(2, QStringLiteral("Ann"));
    list(3, QStringLiteral("Bo"));

    // Its own colour: every other participant.
    controller->updateParticipantColor(QColor(1, 1, 1), 1);
    // Routes read code>recipient, with 75 being the colour message as the receivers' test labels
    // it; the organizer's own colour goes to 2 and 3 and never to 1 itself.
    EXPECT_EQ(routes(tap.taken()), QStringList({"75>2", "75>3"}));

    // A viewer's colour: the viewer and all others.
    controller->updateParticipantColor(QColor(2, 2, 2), 2);
    const std::vector<SentModule> changed = tap.taken();
    // A viewer's colour set by the organizer goes to that viewer as well as to the others.
    EXPECT_EQ(routes(changed), QStringList({"75>2", "75>3"}));
    for (const SentModule& each : changed)
        EXPECT_EQ(each.payload.toHex(), QByteArray("00000002020202"));

    // A request from Bo: everybody but the organizer and Bo.
    const QByteArray request = colorPayload(3, QColor(9, 8, 7));
    // The handler takes the payload's address and length as two 64-bit numbers, as an event
    // carries them; request must stay alive until the call returns.
    controller->onNewParticipantColor(quint64(uintptr_t(request.constData())),
                                      quint64(request.size()));
    // Bo's request is applied and relayed only to Ann: neither the organizer nor Bo gets it back.
    EXPECT_EQ(routes(tap.taken()), QStringList({"75>2"}));
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(3)->color,
              QColor(9, 8, 7));
    EXPECT_EQ(controller->getColorManager().getParticipantColor(3), QColor(9, 8, 7));

    // A short request changes nothing.
    controller->onNewParticipantColor(quint64(uintptr_t(request.constData())), 6);
    EXPECT_TRUE(tap.taken().empty());

    // Every colour to one receiver, its own and the organizer's included.
    controller->onResendColourSettings(2);
    // All three participants' colours go to receiver 2, one message each.
    EXPECT_EQ(routes(tap.taken()), QStringList({"75>2", "75>2", "75>2"}));
}

TEST_F(ControllerModules, ViewerOnlyAsksTheOrganizerForItsOwnColour) {
    // Id 2 with organizer 1 makes this process a viewer.
    identity(2, 1);
    list(1, QStringLiteral("Org"), true, true);
    list(2, QStringLiteral("Ann"));
    list(3, QStringLiteral("Bo"));
    // A viewer setting its own colour only asks the organizer, 79 being the request code, and
    // tells nobody else.
    controller->updateParticipantColor(QColor(4, 5, 6), 2);
    const std::vector<SentModule> sent = tap.taken();
    ASSERT_EQ(routes(sent), QStringList({"79>1"}));
    EXPECT_EQ(sent[0].payload.toHex(), QByteArray("00000002040506"));

    // Nobody else resends colours or acts on requests.
    controller->onResendColourSettings(3);
    const QByteArray request = colorPayload(3, QColor(9, 8, 7));
    controller->onNewParticipantColor(quint64(uintptr_t(request.constData())),
                                      quint64(request.size()));
    EXPECT_TRUE(tap.taken().empty());
}

TEST_F(ControllerModules, OwnEntryIsAddedOnceWithItsAssignedColour) {
    buildPanels(5);
    identity(5, 5);
    controller->createAndSetUserInfo();
    // The second call must not add a second entry for this process.
    controller->createAndSetUserInfo();
    ParticipantsManager& participants = ParticipantsManager::participantsManager;
    ASSERT_EQ(participants.getParticipantsCount(), 1);
    const QSharedPointer<ParticipantInfo> own = participants.getParticipant(0);
    EXPECT_EQ(own->id, 5);
    EXPECT_TRUE(own->organizer);
    // The first entry gets the first pointer colour, and the chat uses the name of that same
    // colour.
    EXPECT_EQ(own->color, POINTER_COLORS[0]);
    EXPECT_EQ(chat->typed()->chatColorName(), ChatWidget::chatColorName(POINTER_COLORS[0]));
    // Asking again gives the same colour: the entry is kept, not made anew.
    EXPECT_EQ(controller->getNewViewerDefaultColor(5), POINTER_COLORS[0]);

    // A later presenter start updates the roles of the same entry.
    session().organizer = false;
    // own still points at the same entry, so its organizer flag turning false shows the entry was
    // updated in place.
    controller->createAndSetUserInfo();
    EXPECT_EQ(participants.getParticipantsCount(), 1);
    EXPECT_FALSE(own->organizer);
}

TEST_F(ControllerModules, StatusesApplyOnlyFromTheParticipantTheyName) {
    identity(1, 1);
    list(12, QStringLiteral("Ann"));
    list(13, QStringLiteral("Bo"));
    ParticipantsManager& participants = ParticipantsManager::participantsManager;
    struct Case {
        const char* what;
        QString text;
        int sender;
        bool applied;
        int emotionOf12;
    };
    // Rows run in order on the same list, so a rejected row must leave the 3 set by the first row;
    // a status is applied only when the sender is the participant it names, the organizer
    // included, and a non-number status reads as 0.
    const std::vector<Case> cases = {
        {"id 12 status 3 from 12", QStringLiteral("12;3"), 12, true, 3},
        {"an id nobody has", QStringLiteral("99;4"), 99, false, 3},
        {"id 12 from 13", QStringLiteral("12;1"), 13, false, 3},
        {"id 12 from the organizer", QStringLiteral("12;1"), 1, false, 3},
        {"no number reads as 0", QStringLiteral("12;x"), 12, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(controller->updateEmotionStatusInParticipantsList(c.text, c.sender), c.applied);
        EXPECT_EQ(participants.getParticipantById(12)->emotionStatus, c.emotionOf12);
    }
    // Audio follows the same rule: 13 may set its own status but not 12's, which stays 0.
    EXPECT_TRUE(controller->updateAudioStatusInParticipantsList(QStringLiteral("13;2"), 13));
    EXPECT_FALSE(controller->updateAudioStatusInParticipantsList(QStringLiteral("12;4"), 13));
    EXPECT_EQ(participants.getParticipantById(13)->audioStatus, 2);
    EXPECT_EQ(participants.getParticipantById(12)->audioStatus, 0);

    // The received text still carries its change flag until the handler removes it.
    bool change = false;
    // The trailing ";1" or ";0" is cut off and reported through change.
    EXPECT_EQ(withoutChangeFlag(QStringLiteral("12;3;1"), change), QStringLiteral("12;3"));
    EXPECT_TRUE(change);
    EXPECT_EQ(withoutChangeFlag(QStringLiteral("12;3;0"), change), QStringLiteral("12;3"));
    EXPECT_FALSE(change);
}

TEST_F(ControllerModules, RenamesApplyFromTheSubjectOrTheOrganizer) {
    buildPanels(2);
    identity(2, 1);
    list(1, QStringLiteral("Org"), true, true);
    list(2, QStringLiteral("Me"));
    list(3, QStringLiteral("Bo"));
    // Refreshing the chat first fills the recipients box, so the rename can be seen there
    // afterwards.
    chat->onUpdateParticipantList();
    ParticipantsManager& participants = ParticipantsManager::participantsManager;
    struct Case {
        const char* what;
        QString text;
        int sender;
        bool applied;
        int id;
        QString name;
    };
    // The text is id, flag and name split at the first two commas, so the name keeps any later
    // commas and semicolons. A rename applies when it comes from its subject or from the
    // organizer, and the "Bob" set in the third row carries into the rejected rows after it.
    const std::vector<Case> cases = {
        {"Bo renames itself, with , and ; in the name", QStringLiteral("3,1,B,o;b"), 3, true, 3,
         QStringLiteral("B,o;b")},
        {"Bo renames the organizer", QStringLiteral("1,1,Boss"), 3, false, 1,
         QStringLiteral("Org")},
        {"the organizer renames Bo", QStringLiteral("3,0,Bob"), 1, true, 3, QStringLiteral("Bob")},
        {"an unknown id", QStringLiteral("77,1,X"), 77, false, 3, QStringLiteral("Bob")},
        {"no second comma", QStringLiteral("3,1"), 3, false, 3, QStringLiteral("Bob")},
        {"id no number", QStringLiteral("x,1,Y"), 3, false, 3, QStringLiteral("Bob")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool change = false;
        // change is reset for each row so no row sees the previous row's flag.
        EXPECT_EQ(controller->applyParticipantRename(c.text, c.sender, change), c.applied);
        EXPECT_EQ(participants.getParticipantById(c.id)->name, c.name);
    }
    QCustomComboBox* recipients = chat->typed()->recipients();
    // The chat's recipient entry for id 3 shows the last applied name.
    EXPECT_EQ(recipients->itemText(recipients->findData(3)), QStringLiteral("Bob"));

    // The organizer renames this participant: it takes the name as its screen name.
    controller->renameDisplayName(QString(), QStringLiteral("Me"));
    bool change = false;
    // The organizer renaming this participant (id 2) sets change and moves both the controller's
    // screen name and the session's.
    ASSERT_TRUE(controller->applyParticipantRename(QStringLiteral("2,1,Myself"), 1, change));
    EXPECT_TRUE(change);
    EXPECT_EQ(controller->getCurrentScreenName(), QStringLiteral("Myself"));
    EXPECT_EQ(session().screenName, QStringLiteral("Myself"));
}

TEST_F(ControllerModules, DisplayNameFollowsOnlyFromTheCurrentName) {
    // With the current name empty, an empty old name matches and "Ann" is taken.
    controller->renameDisplayName(QString(), QStringLiteral("Ann"));
    EXPECT_EQ(controller->getCurrentScreenName(), QStringLiteral("Ann"));
    // The old name must equal the current one, so a rename from "Someone" is ignored.
    controller->renameDisplayName(QStringLiteral("Someone"), QStringLiteral("Eve"));
    EXPECT_EQ(controller->getCurrentScreenName(), QStringLiteral("Ann"));
    controller->renameDisplayName(QStringLiteral("Ann"), QStringLiteral("Anna"));
    EXPECT_EQ(controller->getCurrentScreenName(), QStringLiteral("Anna"));
    EXPECT_EQ(session().screenName, QStringLiteral("Anna"));

    // updateAccountScreenname must not overwrite a display name that was set explicitly.
    controller->setDisplayName(QStringLiteral("Kept"));
    controller->updateAccountScreenname();
    EXPECT_EQ(controller->getDisplayName(), QStringLiteral("Kept"));
}

TEST_F(ControllerModules, RenamesReachTheClickPointersWhilePresenting) {
    // The click-pointer worker belongs to the control channel; the rename has to reach it while
    // presenting.
    QSharedPointer<ViewerClicksThread> pointers =
        controller->getProviderCommunicator().controlChannel().pointerWorker();
    ASSERT_TRUE(pointers);
    pointers->onViewerClicked(10, 10, 7, QStringLiteral("Old"));
    // The pointer for viewer 7 is created asynchronously, so events are served until it exists.
    ASSERT_TRUE(serveEventsUntil([&] { return pointers->checkForViewerPointer(7, QString()); }));

    // Not presenting: the pointer keeps its name.
    controller->sendRenameToSelectedParticipant(4, 7, QStringLiteral("New"), true);
    EXPECT_EQ(pointers->checkForViewerPointer(7, QString())->name(), QStringLiteral("Old"));

    // The first flag makes this process the presenter; from now on renames also reach the
    // pointers.
    controller->setSessionRoleForTests(true, false);
    controller->sendRenameToSelectedParticipant(4, 7, QStringLiteral("New"), true);
    EXPECT_EQ(pointers->checkForViewerPointer(7, QString())->name(), QStringLiteral("New"));
    // Both renames were sent to 4 whether or not the pointer was touched.
    EXPECT_EQ(routes(tap.taken()), QStringList({"66>4", "66>4"}));
}

// Under load a viewer's first screen can come before the notice of the presenter who sent it:
// the first screen lists him without a name, and the notice fills that record in where it stands.
TEST_F(ControllerModules, APresenterListedByHisFirstScreenShowsTheNameHisNoticeBrings) {
    buildPanels(kOwn);
    identity(kOwn, kOrganizer);
    list(kOwn, QStringLiteral("Me"));
    session().presenterId = kPresenter;
    SessionInformationWidget* view = information->typed();
    // The first screen lists the presenter without a name, so the view already has two rows.
    controller->onFirstScreenReceived(0, 0);
    view->updateParticipantList();
    ASSERT_EQ(view->participantsView()->topLevelItemCount(), 2);
    controller->onPartyJoined(QSharedPointer<ParticipantInfo>::create(kPresenter, QStringLiteral("Pres")),
                              false);
    view->updateParticipantList();
    // The notice fills in the existing record, so there are still two rows and the second one now
    // shows the name.
    ASSERT_EQ(view->participantsView()->topLevelItemCount(), 2);
    EXPECT_EQ(view->participantsView()->topLevelItem(1)->text(SessionInformationWidget::ColName),
              QStringLiteral("Pres"));
}

TEST_F(ControllerModules, ClearingEmptiesTheListViewAndTheSwitchMenu) {
    buildPanels(1);
    list(1, QStringLiteral("Org"), true, true);
    list(2, QStringLiteral("Ann"));
    SessionInformationWidget* view = information->typed();
    view->updateParticipantList();
    ASSERT_EQ(view->participantsView()->topLevelItemCount(), 2);
    // Row 1 is Ann's; the colour change must repaint its dot.
    view->updateParticipantColor(2, QColor(1, 2, 3));
    // The row's colour dot is filled with the new colour.
    EXPECT_EQ(view->participantsView()->topLevelItem(1)->icon(0).pixmap(10, 10).toImage().pixel(5, 5),
              QColor(1, 2, 3).rgb());
    // The presenter's tray menu lists Ann as a presenter candidate.
    ApplicationState::Instance()->setState(ApplicationState::Presenting);
    controller->getTrayManager().createTrayManager();
    controller->getTrayManager().customizeMenu();
    QMenu* menu = controller->getTrayManager().switchPresenterMenu();
    ASSERT_TRUE(menu);
    // An entry is added by hand so that clearing has something to remove from the menu.
    menu->addAction(QStringLiteral("Ann"));

    emit controller->clearParticipantsList();
    // Clearing happens through events, so they are served until the view is empty before the menu
    // is checked.
    ASSERT_TRUE(
        serveEventsUntil([&] { return view->participantsView()->topLevelItemCount() == 0; }));
    EXPECT_TRUE(menu->actions().isEmpty());
}

} // namespace
