/*
 * Implements the participant record. The constructors set only id, name and parent. The copy
 * constructor builds a parentless object and hands every field to the assignment operator.
 * setFeatures reads the seven rights out of a rights text. The metatype registration for shared
 * pointers to the record runs once, at static initialisation of this file.
 */
#include "model/participantinfo.h"

#include "runtime/convert.h"
#include "runtime/xmlitem.h"

#include <QMetaType>

namespace {
// Views keep records in item data under this type name.
const int s_metaTypeId = qRegisterMetaType<QSharedPointer<ParticipantInfo>>();

// The boolean rule folds case itself: "YES" and "True" grant the right.
bool readRight(const XMLItem& rights, const char* name) {
    return Convert::str2bool(rights.getSubItem(name).value);
}
} // namespace

// Naming the registered id here only marks it as used; the registration itself has already run at
// static initialisation.
ParticipantInfo::ParticipantInfo(QObject* parent) : QObject(parent) {
    Q_UNUSED(s_metaTypeId);
}

ParticipantInfo::ParticipantInfo(int id, const QString& name, QObject* parent)
    : QObject(parent), id(id), name(name) {}

// Copying goes through operator= so the field list lives in one place; a new field must be added
// there, or copies keep its default.
ParticipantInfo::ParticipantInfo(const ParticipantInfo& other) : QObject(nullptr) {
    *this = other;
}

// QObject cannot be copied, so the fields are assigned one by one after the self-assignment check.
ParticipantInfo& ParticipantInfo::operator=(const ParticipantInfo& other) {
    if (this == &other)
        return *this;
    id = other.id;
    name = other.name;
    presenter = other.presenter;
    organizer = other.organizer;
    canPresenter = other.canPresenter;
    canOrganizer = other.canOrganizer;
    canRemoteControl = other.canRemoteControl;
    canFileTransfer = other.canFileTransfer;
    canChat = other.canChat;
    canMultiUserWhiteboard = other.canMultiUserWhiteboard;
    canUrlPush = other.canUrlPush;
    connected = other.connected;
    emotionStatus = other.emotionStatus;
    remoteControlStatus = other.remoteControlStatus;
    audioStatus = other.audioStatus;
    rejoined = other.rejoined;
    color = other.color;
    // std::atomic has no copy assignment, so each flag's value is loaded from the source and
    // stored here.
    sessionSettingsConfirmed.store(other.sessionSettingsConfirmed.load());
    telcoConfirmed.store(other.telcoConfirmed.load());
    return *this;
}

ParticipantInfo::~ParticipantInfo() = default;

void ParticipantInfo::setFeatures(const char* text) {
    // A fresh tree on each call, so nothing from an earlier rights text survives into this one.
    XMLItem rights;
    // A text that does not parse leaves an empty tree, which clears every right below.
    if (!rights.parse(text))
        rights.clear();
    canPresenter = readRight(rights, "can_presenter");
    canOrganizer = readRight(rights, "can_organizer");
    canRemoteControl = readRight(rights, "can_remote_control");
    canFileTransfer = readRight(rights, "can_file_transfer");
    canChat = readRight(rights, "can_chat");
    canMultiUserWhiteboard = readRight(rights, "can_multi_user_whiteboard");
    canUrlPush = readRight(rights, "can_url_push");
}
