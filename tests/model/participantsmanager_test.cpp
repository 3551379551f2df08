/*
 * Tests the participant record and the list that holds participants. ParticipantInfo is checked
 * for its defaults, for copies that carry its data fields but not its QObject parent or name, for
 * its meta-type registration, and for reading rights from XML text. ParticipantsManager is checked
 * through a RecordingNotices receiver, set in SetUp, that logs each notice with the list's size at
 * that moment, which shows whether the change came before the notice. Other tests cover
 * first-match lookups, setters that change every entry with an id, the program-wide instance, and
 * a reader thread walking a changing list.
 */
#include "model/participantnotices.h"
#include "model/participantsmanager.h"

#include <gtest/gtest.h>

#include <QMetaType>
#include <QVariant>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Record = QSharedPointer<ParticipantInfo>;

// Each call makes a new record, so two calls with the same id and name give two separate
// identities; the removal and lookup tests depend on that.
Record makeParticipant(int id, const QString& name, bool presenter = false) {
    Record record(new ParticipantInfo(id, name));
    record->presenter = presenter;
    return record;
}

// Records every notice, with how many entries the list held while the notice ran.
class RecordingNotices : public ParticipantNotices {
public:
    // Keeps a reference to the list so each notice can ask it for its current size.
    explicit RecordingNotices(ParticipantsManager& list) : list(list) {}
    void participantAdded(Record participant) override {
        // The count is read inside the notice, so it shows whether the list had already changed
        // when the notice ran.
        events.push_back({true, participant, list.getParticipantsCount()});
    }
    void participantRemoved(Record participant) override {
        events.push_back({false, participant, list.getParticipantsCount()});
    }
    // One logged notice: whether it was an add or a removal, the record it carried, and the list's
    // size as read inside the notice.
    struct Event {
        bool added;
        Record participant;
        int countSeen;
    };
    ParticipantsManager& list;
    std::vector<Event> events;
};

class ParticipantsManagerTest : public ::testing::Test {
protected:
    ParticipantsManager list;
    // Built from list, which is declared just before it, so the reference binds to a member that
    // is already constructed.
    RecordingNotices notices{list};
    // Set before each test body, so every add and remove in the test is logged.
    void SetUp() override { list.setNotices(&notices); }
};

} // namespace

TEST(ParticipantInfoTest, ConstructionAndValueCopy) {
    // A default record has id 0, an empty name and an invalid colour, with its flags off.
    ParticipantInfo empty;
    EXPECT_EQ(empty.id, 0);
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_FALSE(empty.color.isValid());
    EXPECT_FALSE(empty.isConnected());
    EXPECT_FALSE(empty.presenter || empty.organizer || empty.rejoined || empty.telcoConfirmed);

    // The parent and the object name give the copy checks something that must not travel with the
    // data.
    QObject parent;
    ParticipantInfo source(7, "Ann", &parent);
    source.setObjectName("source");
    source.presenter = true;
    source.organizer = true;
    source.canPresenter = source.canOrganizer = source.canRemoteControl = true;
    source.canFileTransfer = source.canChat = source.canMultiUserWhiteboard = true;
    source.canUrlPush = true;
    source.connected = true;
    source.emotionStatus = 3;
    source.remoteControlStatus = true;
    source.audioStatus = 5;
    source.rejoined = true;
    source.color = QColor(10, 20, 30);
    source.sessionSettingsConfirmed = true;
    source.telcoConfirmed = true;

    auto expectSameFields = [&](const ParticipantInfo& copy) {
        EXPECT_EQ(copy.id, 7);
        EXPECT_EQ(copy.name, "Ann");
        EXPECT_TRUE(copy.presenter && copy.organizer);
        EXPECT_TRUE(copy.canPresenter && copy.canOrganizer && copy.canRemoteControl);
        EXPECT_TRUE(copy.canFileTransfer && copy.canChat && copy.canMultiUserWhiteboard);
        EXPECT_TRUE(copy.canUrlPush && copy.isConnected() && copy.remoteControlStatus);
        EXPECT_EQ(copy.emotionStatus, 3);
        EXPECT_EQ(copy.audioStatus, 5);
        EXPECT_TRUE(copy.rejoined);
        EXPECT_EQ(copy.color, QColor(10, 20, 30));
        EXPECT_TRUE(copy.sessionSettingsConfirmed && copy.telcoConfirmed);
    };

    // The copy constructor takes the data fields but starts with no parent and no object name.
    ParticipantInfo copied(source);
    expectSameFields(copied);
    EXPECT_EQ(copied.parent(), nullptr);
    EXPECT_TRUE(copied.objectName().isEmpty());

    QObject otherParent;
    ParticipantInfo assigned(1, "Old", &otherParent);
    assigned.setObjectName("kept");
    // Assignment overwrites the data fields yet keeps the target's own parent and object name.
    assigned = source;
    expectSameFields(assigned);
    EXPECT_EQ(assigned.parent(), &otherParent);
    EXPECT_EQ(assigned.objectName(), "kept");
}

TEST(ParticipantInfoTest, MetaTypeNameForItemData) {
    // QMetaType::type returns 0 for a name that is not registered, so a non-zero id means the
    // shared pointer can be stored in a QVariant under that name.
    EXPECT_NE(QMetaType::type("QSharedPointer<ParticipantInfo>"), 0);
    Record record = makeParticipant(4, "Bo");
    QVariant data = QVariant::fromValue(record);
    EXPECT_EQ(data.value<Record>(), record);
    ParticipantInfo info;
    // qobject_cast and the class-name check only succeed because the class has its own meta
    // object.
    EXPECT_TRUE(qobject_cast<ParticipantInfo*>(static_cast<QObject*>(&info)) != nullptr);
    EXPECT_STREQ(info.metaObject()->className(), "ParticipantInfo");
}

TEST(ParticipantInfoTest, SetFeaturesReadsRightsByTheBooleanRule) {
    struct Case {
        const char* text;
        bool expected[7]; // presenter, organizer, remote, file, chat, whiteboard, url
    };
    // Values that read true here are YES, True, 1 and yes; no, an empty value, 0 and a missing
    // item read false.
    const Case cases[] = {
        {"<f><can_presenter>YES</can_presenter><can_organizer>True</can_organizer>"
         "<can_remote_control>1</can_remote_control><can_file_transfer>no</can_file_transfer>"
         "<can_chat></can_chat><can_multi_user_whiteboard>yes</can_multi_user_whiteboard></f>",
         {true, true, true, false, false, true, false}},
        // Attributes count as items, and item names match without case.
        {"<rights CAN_CHAT=\"yes\" can_url_push=\"true\" can_presenter=\"0\"/>",
         {false, false, false, false, true, false, true}},
        {"<rights/>", {false, false, false, false, false, false, false}},
        {"not xml <", {false, false, false, false, false, false, false}},
        {"", {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ParticipantInfo info(3, "Cy");
        // Every right starts set, so each one the text does not grant must be cleared.
        info.canPresenter = info.canOrganizer = info.canRemoteControl = info.canFileTransfer =
            info.canChat = info.canMultiUserWhiteboard = info.canUrlPush = true;
        info.connected = true;
        // Parsing sets every right from the text, so a right not granted ends up false whatever it
        // held before.
        info.setFeatures(c.text);
        const bool got[7] = {info.canPresenter,    info.canOrganizer, info.canRemoteControl,
                             info.canFileTransfer, info.canChat,      info.canMultiUserWhiteboard,
                             info.canUrlPush};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(got[i], c.expected[i]) << "right " << i;
        EXPECT_EQ(info.id, 3);
        // setFeatures leaves the id and the connection state as they were.
        EXPECT_TRUE(info.connected);
    }
    ParticipantInfo info;
    info.canChat = true;
    // A null text clears the rights just as an empty one does.
    info.setFeatures(nullptr);
    EXPECT_FALSE(info.canChat);
}

TEST_F(ParticipantsManagerTest, AddRemoveAndNotices) {
    Record ann = makeParticipant(1, "Ann");
    Record bob = makeParticipant(2, "Bob");
    list.addParticipant(ann);
    list.addParticipant(bob);
    list.addParticipant(ann); // a record added twice stands twice
    ASSERT_EQ(list.getParticipantsCount(), 3);
    EXPECT_EQ(list.getParticipant(0), ann);
    EXPECT_EQ(list.getParticipant(2), ann);
    // An index below 0 or equal to the count gives a null record rather than failing.
    EXPECT_TRUE(list.getParticipant(-1).isNull());
    EXPECT_TRUE(list.getParticipant(list.getParticipantsCount()).isNull());
    list.addParticipant(Record()); // never listed
    EXPECT_EQ(list.getParticipantsCount(), 3);

    // Three adds give three notices; the null record was never announced.
    ASSERT_EQ(notices.events.size(), 3u);
    EXPECT_TRUE(notices.events[0].added);
    EXPECT_EQ(notices.events[0].participant, ann);
    // The notice runs with the entry already listed; the list's lock is re-entered.
    EXPECT_EQ(notices.events[0].countSeen, 1);

    list.removeParticipant(ann); // the first of the two entries
    EXPECT_EQ(list.getParticipantsCount(), 2);
    // The remaining ann entry has moved up to index 1, behind bob.
    EXPECT_EQ(list.getParticipant(0), bob);
    EXPECT_EQ(list.getParticipant(1), ann);

    // A record with the same id and name but another identity is not listed, yet it is announced.
    Record annTwin = makeParticipant(1, "Ann");
    // Removal compares records by identity, not by id or name.
    list.removeParticipant(annTwin);
    EXPECT_EQ(list.getParticipantsCount(), 2);
    // Events 3 and 4 are the two removals; the twin's notice is sent even though the list did not
    // change.
    ASSERT_EQ(notices.events.size(), 5u);
    EXPECT_FALSE(notices.events[4].added);
    EXPECT_EQ(notices.events[4].participant, annTwin);

    list.removeParticipant(QString("Nobody"));
    list.removeParticipant(QString("bob")); // names match exactly
    EXPECT_EQ(notices.events.size(), 5u);
    list.removeParticipant(QString("Bob"));
    ASSERT_EQ(notices.events.size(), 6u);
    EXPECT_EQ(notices.events[5].participant, bob);
    // Removal by name sends its notice after the entry is gone: of Bob and ann only ann is left,
    // so the count seen is 1.
    EXPECT_EQ(notices.events[5].countSeen, 1);

    list.clear();
    // Clearing empties the list without sending any removal notice.
    EXPECT_EQ(list.getParticipantsCount(), 0);
    EXPECT_EQ(notices.events.size(), 6u);
    // Records handed out stay valid after removal and clearing.
    EXPECT_EQ(ann->name, "Ann");
    EXPECT_EQ(bob->id, 2);
}

TEST_F(ParticipantsManagerTest, LookupsReturnTheFirstMatch) {
    Record first = makeParticipant(5, "Same");
    Record second = makeParticipant(5, "Same");
    Record third = makeParticipant(6, "Other");
    for (const Record& r : {first, second, third})
        list.addParticipant(r);

    // Both lookups stop at the earlier of the two records that match.
    EXPECT_EQ(list.getParticipantById(5), first);
    EXPECT_EQ(list.getParticipant(QString("Same")), first);
    EXPECT_TRUE(list.getParticipantById(99).isNull());
    // Name lookup is case-sensitive, so same does not find Same.
    EXPECT_TRUE(list.getParticipant(QString("same")).isNull());

    EXPECT_TRUE(list.getPresenter().isNull());
    EXPECT_TRUE(list.getAudioMaster().isNull());
    EXPECT_TRUE(list.getOrganizer().isNull());
    EXPECT_TRUE(list.getParticipantRemoteControl().isNull());
    // With no presenter set, every entry counts as a viewer.
    EXPECT_EQ(list.getViewersCount(), 3);

    second->presenter = true;
    third->presenter = true;
    third->organizer = true;
    third->remoteControlStatus = true;
    // Second and third are both presenters; the first of them in list order, second, is returned
    // both as presenter and as audio master.
    EXPECT_EQ(list.getPresenter(), second);
    EXPECT_EQ(list.getAudioMaster(), second);
    EXPECT_EQ(list.getOrganizer(), third);
    EXPECT_EQ(list.getParticipantRemoteControl(), third);
    third->presenter = false;
    // Only second is a presenter now, so the viewers are 3 entries minus 1.
    EXPECT_EQ(list.getViewersCount(), 2);
}

TEST_F(ParticipantsManagerTest, SettersChangeEveryEntryWithTheId) {
    Record first = makeParticipant(5, "A");
    Record second = makeParticipant(5, "B");
    Record other = makeParticipant(6, "C");
    for (const Record& r : {first, second, other})
        list.addParticipant(r);

    // Every entry with id 5 is changed, not just the first one found.
    list.setEmotionStatusById(5, 4);
    list.setAudioStatusById(5, 2);
    list.setNameById(5, "Renamed");
    list.setRemoteControlStatusById(5, true);
    for (const Record& r : {first, second}) {
        EXPECT_EQ(r->emotionStatus, 4);
        EXPECT_EQ(r->audioStatus, 2);
        EXPECT_EQ(r->name, "Renamed");
        EXPECT_TRUE(r->remoteControlStatus);
    }
    EXPECT_EQ(other->emotionStatus, 0);
    EXPECT_EQ(other->audioStatus, 0);
    EXPECT_EQ(other->name, "C");
    EXPECT_FALSE(other->remoteControlStatus);

    list.setNameById(42, "Ghost"); // no entry, no change
    // No entry took the name, so a lookup by it finds nothing.
    EXPECT_EQ(list.getParticipant(QString("Ghost")), Record());
}

TEST(ParticipantsManagerStaticTest, TheProgramsListStartsEmpty) {
    // Unlike the fixture's own lists, this is the program-wide instance, and no notices receiver
    // is set on it.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    EXPECT_EQ(list.getParticipantsCount(), 0);
    EXPECT_EQ(list.presenterCandidate.id, 0);
    // Without a receiver, adding and removing send nothing and change only the list.
    Record record = makeParticipant(1, "Solo");
    list.addParticipant(record);
    EXPECT_EQ(list.getParticipantsCount(), 1);
    list.removeParticipant(record);
    EXPECT_EQ(list.getParticipantsCount(), 0);
}

// A reader thread walks the list by count and index, as the presenter's screen thread and the
// viewer's listener do, while this thread adds, removes and changes entries by id.
TEST(ParticipantsManagerConcurrencyTest, WalkerToleratesChangesOnTheOwnerThread) {
    ParticipantsManager list;
    std::atomic<bool> stop{false};
    std::atomic<long> seen{0};
    std::atomic<long> gaps{0};
    // The walker reads the count and then each index as separate calls, so an entry can vanish
    // between them; a null entry is counted as a gap and skipped.
    std::thread walker([&] {
        while (!stop.load()) {
            int count = list.getParticipantsCount();
            for (int i = 0; i < count; ++i) {
                Record entry = list.getParticipant(i);
                if (!entry) {
                    gaps.fetch_add(1);
                    continue;
                }
                // The record may be gone again by the time it is looked up by id, so a null here
                // is skipped too.
                Record same = list.getParticipantById(entry->id);
                if (same)
                    seen.fetch_add(same->id > 0 ? 1 : 0);
            }
        }
    });

    std::vector<Record> listed;
    // Each round adds one record and renames it and sets its emotion by its own id. The audio and
    // remote-control setters use id round, the previous round's record, which matches nothing in
    // round 0.
    for (int round = 0; round < 2000; ++round) {
        Record record = makeParticipant(round + 1, QString::number(round));
        list.addParticipant(record);
        listed.push_back(record);
        list.setNameById(round + 1, "n");
        list.setEmotionStatusById(round + 1, round);
        list.setAudioStatusById(round, 1);
        list.setRemoteControlStatusById(round, true);
        // At most 8 entries are kept by removing the oldest, so removals at the front shift the
        // indexes under the walker.
        if (listed.size() > 8) {
            list.removeParticipant(listed.front());
            listed.erase(listed.begin());
        }
        // Clearing at rounds 499, 999, 1499 and 1999 means the final round ends with an empty
        // list.
        if (round % 500 == 499)
            list.clear(), listed.clear();
    }
    // The walker is stopped and joined before the checks, so it no longer reads the list.
    stop.store(true);
    walker.join();
    EXPECT_EQ(list.getParticipantsCount(), 0);
    EXPECT_GE(seen.load() + gaps.load(), 0);
}
