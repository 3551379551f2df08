#pragma once

#include "model/participantinfo.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

#include <mutex>

class ParticipantNotices;

// The one list of the current session's participants, in the order they were added. It keeps the
// list and tells the views of additions and removals; the controller creates the records and
// decides their roles.
//
// Every operation holds the list's recursive lock from start to end, the view notices included,
// so a view may read the list from inside a notice. The GUI thread makes every change; other
// threads may walk the list by count and index, and must expect a null entry when it shrank.
class ParticipantsManager {
public:
    // The participant asked to take over the presenter role; id 0 when no request is pending.
    // Used on the GUI thread only and not guarded by the lock.
    ParticipantInfo presenterCandidate;

    static ParticipantsManager participantsManager;

    ParticipantsManager();
    ~ParticipantsManager();
    ParticipantsManager(const ParticipantsManager&) = delete;
    ParticipantsManager& operator=(const ParticipantsManager&) = delete;

    // Installs the receiver of the add and remove notices (null: none); the caller keeps it alive
    // until it installs another.
    void setNotices(ParticipantNotices* notices);

    // Appends the record and tells the views, also when the same record is already listed.
    void addParticipant(QSharedPointer<ParticipantInfo> participant);
    // Removes the first entry holding this very record and tells the views, whether or not it was
    // listed.
    void removeParticipant(QSharedPointer<ParticipantInfo> participant);
    // Removes the first entry of exactly this name as above; no entry, no notice.
    void removeParticipant(const QString& name);
    // Empties the list without notices.
    void clear();

    // Lookups give the first match from the front, or null.
    QSharedPointer<ParticipantInfo> getParticipant(int index);
    QSharedPointer<ParticipantInfo> getParticipant(const QString& name);
    QSharedPointer<ParticipantInfo> getParticipantById(int id);
    QSharedPointer<ParticipantInfo> getPresenter();
    QSharedPointer<ParticipantInfo> getOrganizer();
    // The presenter carries the session's audio.
    QSharedPointer<ParticipantInfo> getAudioMaster();
    QSharedPointer<ParticipantInfo> getParticipantRemoteControl();
    int getParticipantsCount();
    // Whether the first participant of that id is listed and holds the file-transfer right; read
    // under the lock, so the session thread may ask.
    bool hasFileTransferRight(int id);
    // Entries that are not the presenter, the local participant included.
    int getViewersCount();

    // Each setter changes every entry with that id.
    void setEmotionStatusById(int id, int status);
    void setAudioStatusById(int id, int status);
    void setNameById(int id, const QString& name);
    void setRemoteControlStatusById(int id, bool status);

private:
    QList<QSharedPointer<ParticipantInfo>> participants;
    // A standard recursive mutex rather than Qt's, so the thread checker follows its ordering.
    std::recursive_mutex mutex;
    ParticipantNotices* notices = nullptr;

    template <typename Match> QSharedPointer<ParticipantInfo> findFirst(Match match);
    template <typename Change> void changeById(int id, Change change);
};
