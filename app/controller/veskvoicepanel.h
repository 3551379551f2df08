#pragma once

#include "app/controller/veskpanelaccess.h"
#include "voice/ui/audiosessionpanel.h"

namespace veskpanels {

// The voice session's panel, which the conference and the telephone conference both show.
inline QSharedPointer<AudioSessionPanel> voicePanel() {
    return panelOf<AudioSessionPanel>(Panel::PanelID::VoiceSession);
}

} // namespace veskpanels
