/*
 * Implements the session's participant list as a QList of shared records, guarded by one recursive
 * mutex. Lookups go through findFirst, which scans from the front and returns the first record a
 * predicate accepts. Id-based setters go through changeById, which applies a change to every
 * record with that id. Additions and removals call the installed notice receiver while still
 * holding the lock. The mutex is recursive because a receiver, or removeParticipant by name,
 * re-enters the list's methods on the same thread.
 */
#include "model/participantsmanager.h"

#include "model/participantnotices.h"

using Guard = std::lock_guard<std::recursive_mutex>;

// The single process-wide list, constructed during static initialisation and destroyed at exit.
ParticipantsManager ParticipantsManager::participantsManager;

ParticipantsManager::ParticipantsManager() = default;

// Destruction empties the list through clear, which sends no removal notices.
ParticipantsManager::~ParticipantsManager() {
    clear();
}

void ParticipantsManager::setNotices(ParticipantNotices* receiver) {
    Guard guard(mutex);
    notices = receiver;
}

void ParticipantsManager::addParticipant(QSharedPointer<ParticipantInfo> participant) {
    // Every lookup reads through the entries, so a null one is never listed.
    if (!participant)
        return;
    Guard guard(mutex);
    // There is no duplicate check: a record appended twice is listed twice and takes two removals
    // to leave the list.
    participants.append(participant);
    if (notices)
        notices->participantAdded(participant);
}

void ParticipantsManager::removeParticipant(QSharedPointer<ParticipantInfo> participant) {
    Guard guard(mutex);
    // Shared pointers compare by the record they hold.
    participants.removeOne(participant);
    // The notice goes out even when removeOne found nothing, so a receiver may be told of removals
    // of records it never got.
    if (notices)
        notices->participantRemoved(participant);
}

void ParticipantsManager::removeParticipant(const QString& name) {
    Guard guard(mutex);
    // getParticipant takes the same mutex again; the recursive mutex lets this thread re-enter it.
    QSharedPointer<ParticipantInfo> participant = getParticipant(name);
    if (participant)
        removeParticipant(participant);
}

void ParticipantsManager::clear() {
    Guard guard(mutex);
    participants.clear();
}

template <typename Match>
QSharedPointer<ParticipantInfo> ParticipantsManager::findFirst(Match match) {
    Guard guard(mutex);
    for (const QSharedPointer<ParticipantInfo>& participant : participants) {
        // Entries are dereferenced without a null check; addParticipant keeps this sound by
        // refusing null records.
        if (match(*participant))
            return participant;
    }
    return {};
}

template <typename Change> void ParticipantsManager::changeById(int id, Change change) {
    Guard guard(mutex);
    for (const QSharedPointer<ParticipantInfo>& participant : participants) {
        // Every entry with the id changes, so a record listed twice, or two records sharing an id,
        // are all updated.
        if (participant->id == id)
            change(*participant);
    }
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipant(int index) {
    Guard guard(mutex);
    // Out-of-range indexes give null. Another thread sees this when the list shrank between its
    // count call and its index call.
    if (index < 0 || index >= participants.size())
        return {};
    return participants.at(index);
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipant(const QString& name) {
    return findFirst([&](const ParticipantInfo& p) { return p.name == name; });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipantById(int id) {
    return findFirst([&](const ParticipantInfo& p) { return p.id == id; });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getPresenter() {
    return findFirst([](const ParticipantInfo& p) { return p.presenter; });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getOrganizer() {
    return findFirst([](const ParticipantInfo& p) { return p.organizer; });
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getAudioMaster() {
    return getPresenter();
}

QSharedPointer<ParticipantInfo> ParticipantsManager::getParticipantRemoteControl() {
    return findFirst([](const ParticipantInfo& p) { return p.remoteControlStatus; });
}

int ParticipantsManager::getParticipantsCount() {
    Guard guard(mutex);
    return participants.size();
}

int ParticipantsManager::getViewersCount() {
    Guard guard(mutex);
    int viewers = 0;
    for (const QSharedPointer<ParticipantInfo>& participant : participants) {
        if (!participant->presenter)
            ++viewers;
    }
    return viewers;
}

void ParticipantsManager::setEmotionStatusById(int id, int status) {
    changeById(id, [&](ParticipantInfo& p) { p.emotionStatus = status; });
}

void ParticipantsManager::setAudioStatusById(int id, int status) {
    changeById(id, [&](ParticipantInfo& p) { p.audioStatus = status; });
}

void ParticipantsManager::setNameById(int id, const QString& name) {
    changeById(id, [&](ParticipantInfo& p) { p.name = name; });
}

void ParticipantsManager::setRemoteControlStatusById(int id, bool status) {
    changeById(id, [&](ParticipantInfo& p) { p.remoteControlStatus = status; });
}

bool ParticipantsManager::hasFileTransferRight(int id) {
    // Null entries are skipped here. The first entry with the id decides, even if a later entry
    // with the same id has the right.
    std::lock_guard<std::recursive_mutex> hold(mutex);
    for (const QSharedPointer<ParticipantInfo>& participant : participants)
        if (participant && participant->id == id)
            return participant->canFileTransfer;
    return false;
}
