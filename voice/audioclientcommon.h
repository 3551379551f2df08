#pragma once

// What the audio client's sources share: the library's one plugin and numbers as log text.

#include "voice/audioplugin.h"

#include <QString>

namespace tools {
namespace ts3sdk {
namespace audioclient {

// Library variables by number.
enum : unsigned long {
    SERVER_WELCOMEMESSAGE = 2,
    CHANNEL_NAME = 0,
    CHANNEL_TOPIC = 1,
    CHANNEL_DESCRIPTION = 2,
    CHANNEL_PASSWORD = 3,
    CHANNEL_CODEC = 4,
    CHANNEL_CODEC_QUALITY = 5,
    CHANNEL_MAXCLIENTS = 6,
    CHANNEL_MAXFAMILYCLIENTS = 7,
    CHANNEL_FLAG_PERMANENT = 9,
    CHANNEL_FLAG_SEMI_PERMANENT = 10,
    CHANNEL_FLAG_DEFAULT = 11,
    CHANNEL_FLAG_PASSWORD = 12,
};

inline AUDIOPlugin* plugin() {
    return AUDIOPlugin::Instance();
}

inline QString decimal(quint64 value) {
    return QString::number(value);
}

// A library error code as log text.
inline QString code(unsigned int error) {
    return QString::number(error);
}

} // namespace audioclient
} // namespace ts3sdk
} // namespace tools
