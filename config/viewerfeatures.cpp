/*
 * Writes and reads the viewers' feature switches through one table and, after a successful read,
 * passes the old and new values of two of them to PanelButtonBlink.
 */
#include "config/viewerfeatures.h"

#include "config/panelbuttonblink.h"

namespace {
const char kViewerFeaturesElement[] = "ViewerFeatures";
}

const XMLRecord::Switch<ViewerFeatures> ViewerFeatures::xmlSwitches[6] = {
    {"FileTransfer", &ViewerFeatures::fileTransfer},
    {"ParticipantList", &ViewerFeatures::participantList},
    {"Recording", &ViewerFeatures::recording},
    {"Notifications", &ViewerFeatures::notifications},
    {"Pointer", &ViewerFeatures::pointer},
    {"RemoteKeys", &ViewerFeatures::remoteKeys},
};

XMLItem ViewerFeatures::asXmlItem() const {
    return XMLRecord::write(kViewerFeaturesElement, *this, xmlSwitches);
}

void ViewerFeatures::load(const XMLItem& item) {
    // Kept before reading because read overwrites the fields, while follow needs both the old and
    // the new value.
    const bool fileTransferWas = fileTransfer;
    const bool participantListWas = participantList;
    if (!XMLRecord::read(item, kViewerFeaturesElement, *this, xmlSwitches))
        return;
    // Only file transfer and the participant list drive blinks; the other four switches change
    // without one.
    PanelButtonBlink::follow(PanelButtonBlink::FILE_TRANSFER_PANEL, fileTransferWas, fileTransfer);
    PanelButtonBlink::follow(PanelButtonBlink::SESSION_INFORMATION_PANEL, participantListWas,
                             participantList);
}
