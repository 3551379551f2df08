/*
 * Checks the presenter and viewer feature records: the elements they write, how reading an element
 * updates their switches, and which changes ask a panel button to start or stop blinking. The
 * plain tests catch blink requests with BlinkProbe, which installs its own two PanelButtonBlink
 * callbacks for as long as it lives, so a probe must exist before the load it should observe. The
 * fixture tests run against the controller and main window that ControllerTest sets up. They check
 * the BlinkingManager and the toolbar buttons of registered TestPanels directly.
 */
#include "config/panelbuttonblink.h"
#include "config/presenterfeatures.h"
#include "config/viewerfeatures.h"
#include "controllerfixture.h"
#include "recordtestsupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    // The deadline starts before the first check. A condition that already holds returns true at
    // once, and a timeout of zero still allows exactly one check before false.
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Each turn handles pending events for at most 50 ms so that queued events and timers get
        // delivered. The 10 ms sleep keeps the loop from spinning when nothing is pending.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

// Records the blink requests the records make, as "+id" for a start and "-id" for a stop.
class BlinkProbe {
public:
    // The destructor installs empty callbacks, so two probes must not overlap: destroying the
    // first would also silence the second.
    BlinkProbe() {
        PanelButtonBlink::install(
            [this](int id) { requests.append(QStringLiteral("+%1").arg(id)); },
            [this](int id) { requests.append(QStringLiteral("-%1").arg(id)); });
    }
    ~BlinkProbe() { PanelButtonBlink::install({}, {}); }
    // Swapping with an empty list returns what was gathered since the last call and starts afresh.
    // Tests call it once to drop the requests of a setup load.
    QStringList taken() {
        QStringList all;
        all.swap(requests);
        return all;
    }

private:
    QStringList requests;
};

// Every presenter switch as a child element set to no. It serves as a known all-off start, so the
// next load's changes are measurable.
const char kPresenterAllOff[] =
    "<PresenterFeatures><FileTransfer>no</FileTransfer><Whiteboard>no</Whiteboard>"
    "<Recording>no</Recording><Notifications>no</Notifications><Chat>no</Chat></PresenterFeatures>";

} // namespace

// The setter changes only Whiteboard, and the attributes come in a fixed order. Reading
// kPresenterAllOff first turns every switch off, so each true afterwards can only come from the
// written element. This also shows that children and attributes are both accepted.
TEST(PresenterFeatures, WrittenElementHasTheSwitchesInOrder) {
    PresenterFeatures features;
    features.setWhiteboardIsAllowed(false);
    EXPECT_EQ(compact(features.asXmlItem()),
              "<PresenterFeatures FileTransfer=\"yes\" Whiteboard=\"no\" Recording=\"yes\" "
              "Notifications=\"yes\" Chat=\"yes\"/>");
    PresenterFeatures read;
    read.load(parsed(kPresenterAllOff));
    read.load(features.asXmlItem());
    EXPECT_TRUE(read.isFileTransferAllowed());
    EXPECT_FALSE(read.isWhiteboardAllowed());
    EXPECT_TRUE(read.isRecordingAllowed() && read.areNotificationsAllowed() &&
                read.isChatAllowed());
}

// The empty element read first turns every switch off, as the next test shows. The written
// attributes must then restore each one.
TEST(ViewerFeatures, WrittenElementHasTheSwitchesInOrder) {
    ViewerFeatures features;
    features.setPointerIsAllowed(false);
    EXPECT_EQ(compact(features.asXmlItem()),
              "<ViewerFeatures FileTransfer=\"yes\" ParticipantList=\"yes\" Recording=\"yes\" "
              "Notifications=\"yes\" Pointer=\"no\" RemoteKeys=\"yes\"/>");
    ViewerFeatures read;
    read.load(parsed("<ViewerFeatures/>"));
    read.load(features.asXmlItem());
    EXPECT_TRUE(read.isFileTransferAllowed() && read.isParticipantListAllowed() &&
                read.isRecordingAllowed() && read.areNotificationsAllowed() &&
                read.isRemoteKeysAllowed());
    EXPECT_FALSE(read.isPointerAllowed());
}

// An element with neither children nor attributes sets every switch off. Only switches tied to a
// panel ask for a stop: one request for the presenter's chat, and two for the viewer, file
// transfer's id before the participant list's. Each appears once.
TEST(FeatureBlinks, EmptyElementTurnsEverythingOffAndStopsTheirButtonsOnce) {
    BlinkProbe probe;
    PresenterFeatures presenter;
    presenter.load(parsed("<PresenterFeatures/>"));
    EXPECT_FALSE(presenter.isFileTransferAllowed() || presenter.isWhiteboardAllowed() ||
                 presenter.isRecordingAllowed() || presenter.areNotificationsAllowed() ||
                 presenter.isChatAllowed());
    EXPECT_EQ(probe.taken(), QStringList({"-12"}));

    ViewerFeatures viewer;
    viewer.load(parsed("<ViewerFeatures></ViewerFeatures>"));
    EXPECT_FALSE(viewer.isFileTransferAllowed() || viewer.isParticipantListAllowed() ||
                 viewer.isRecordingAllowed() || viewer.areNotificationsAllowed() ||
                 viewer.isPointerAllowed() || viewer.isRemoteKeysAllowed());
    EXPECT_EQ(probe.taken(), QStringList({"-9", "-0"}));
}

// Each case loads both records from the same two elements, so each record also sees the other's
// elements; the last two cases show that an element of another name, letter case included, is
// ignored. The second case needs <chat>YES</chat> to leave chat on, because a missed child would
// turn it off and the next load would then blink. So children match in any case, and yes, YES and
// 1 all read as on.
TEST(FeatureBlinks, OnlyChangesOfThePanelSwitchesBlink) {
    const struct {
        const char* first;
        const char* second;
        QStringList blinks;
    } cases[] = {
        // Chat switched on twice: the second read sees no change.
        {kPresenterAllOff, "<PresenterFeatures><Chat>yes</Chat></PresenterFeatures>", {"+12"}},
        {"<PresenterFeatures><chat>YES</chat></PresenterFeatures>",
         "<PresenterFeatures><Chat>1</Chat></PresenterFeatures>",
         {}},
        // Changes of the other switches are stored silently.
        {kPresenterAllOff,
         "<PresenterFeatures FileTransfer=\"yes\" Whiteboard=\"yes\" Recording=\"yes\" "
         "Notifications=\"yes\"/>",
         {}},
        // File transfer on and participant list off: panel 9 starts, then panel 0 stops.
        {"<ViewerFeatures FileTransfer=\"no\" ParticipantList=\"yes\"/>",
         "<ViewerFeatures FileTransfer=\"yes\" ParticipantList=\"no\"/>",
         {"+9", "-0"}},
        {"<ViewerFeatures ParticipantList=\"no\"/>",
         "<ViewerFeatures ParticipantList=\"yes\"/>",
         {"+0"}},
        {"<ViewerFeatures/>",
         "<ViewerFeatures Recording=\"yes\" Notifications=\"yes\" Pointer=\"yes\" "
         "RemoteKeys=\"yes\"/>",
         {}},
        // Elements of other names, letter case included, change nothing and blink nothing.
        {kPresenterAllOff, "<presenterFeatures/>", {}},
        {"<ViewerFeatures/>", "<VIEWERFEATURES FileTransfer=\"yes\"/>", {}},
    };
    // A fresh probe and fresh records per case keep one case's state and requests out of the next.
    for (const auto& c : cases) {
        BlinkProbe probe;
        PresenterFeatures presenter;
        ViewerFeatures viewer;
        presenter.load(parsed(c.first));
        viewer.load(parsed(c.first));
        // Drops the requests of the first load, which moves the records away from their defaults,
        // so only the change between the two loads is compared.
        probe.taken();
        presenter.load(parsed(c.second));
        viewer.load(parsed(c.second));
        EXPECT_EQ(probe.taken(), c.blinks) << c.first << " then " << c.second;
    }
}

// An element whose name differs only in letter case is not read at all. The defaults, all on,
// stay, whereas an empty element of the right name would turn them off.
TEST(FeatureBlinks, NameOnlyInOtherCaseChangesNothing) {
    PresenterFeatures presenter;
    presenter.load(parsed("<presenterfeatures/>"));
    EXPECT_TRUE(presenter.isChatAllowed() && presenter.isRecordingAllowed());
    ViewerFeatures viewer;
    viewer.load(parsed("<viewerFeatures/>"));
    EXPECT_TRUE(viewer.isFileTransferAllowed() && viewer.isRemoteKeysAllowed());
}

using FeatureBlinksThroughTheController = ControllerTest;

// Records built here reach the registered panels through the fixture's controller. blinkStarts
// counts the active pictures asked of the chat panel, so the repeated identical load must not ask
// again.
TEST_F(FeatureBlinksThroughTheController, SwitchesThatOpenAPanelMakeItsButtonBlink) {
    auto chat = addPanel(Panel::PanelID::Chat);
    auto files = addPanel(Panel::PanelID::FileTransfer);
    auto information = addPanel(Panel::PanelID::SessionInformation);
    BlinkingManager& blinking = controller->getBlinkingManager();

    PresenterFeatures presenter;
    presenter.load(parsed(kPresenterAllOff));
    presenter.load(parsed("<PresenterFeatures Chat=\"yes\"/>"));
    EXPECT_TRUE(blinking.isBlinking(chat->getToolbarButton()));
    EXPECT_FALSE(chat->getToolbarButton()->icon().isNull());
    presenter.load(parsed("<PresenterFeatures Chat=\"yes\"/>"));
    EXPECT_EQ(chat->blinkStarts, 1);

    ViewerFeatures viewer;
    // File transfer blinks the FileTransfer panel's button and the participant list blinks
    // SessionInformation's, as the checks below show.
    viewer.load(parsed("<ViewerFeatures FileTransfer=\"no\" ParticipantList=\"no\"/>"));
    viewer.load(parsed("<ViewerFeatures FileTransfer=\"yes\" ParticipantList=\"yes\"/>"));
    EXPECT_TRUE(blinking.isBlinking(files->getToolbarButton()));
    EXPECT_TRUE(blinking.isBlinking(information->getToolbarButton()));

    // Withdrawn again: the buttons stop, lose their picture and are unchecked.
    files->getToolbarButton()->setChecked(true);
    // Withdrawing file transfer stops only its button; the information button keeps blinking.
    viewer.load(parsed("<ViewerFeatures FileTransfer=\"no\" ParticipantList=\"yes\"/>"));
    EXPECT_FALSE(blinking.isBlinking(files->getToolbarButton()));
    EXPECT_TRUE(files->getToolbarButton()->icon().isNull());
    EXPECT_FALSE(files->getToolbarButton()->isChecked());
    EXPECT_TRUE(blinking.isBlinking(information->getToolbarButton()));
    presenter.load(parsed(kPresenterAllOff));
    EXPECT_FALSE(blinking.isBlinking(chat->getToolbarButton()));
}

// Viewer switches whose panels are not registered do nothing, and they never touch the chat panel
// that is registered.
TEST_F(FeatureBlinksThroughTheController, PanelsTheWindowDoesNotHaveAreIgnored) {
    auto chat = addPanel(Panel::PanelID::Chat);
    ViewerFeatures viewer;
    viewer.load(parsed("<ViewerFeatures FileTransfer=\"no\" ParticipantList=\"no\"/>"));
    viewer.load(parsed("<ViewerFeatures FileTransfer=\"yes\" ParticipantList=\"yes\"/>"));
    EXPECT_FALSE(controller->getBlinkingManager().isBlinking(chat->getToolbarButton()));
    EXPECT_EQ(chat->blinkStarts, 0);
}

// A 1200 ms blink must change the icon's cache key while it runs, which shows the two pictures
// alternating. Once its time is up, isBlinking turns false and the icon is null. The waits allow
// far more than the blink's own time.
TEST_F(FeatureBlinksThroughTheController, ABlinkAlternatesTheTwoPicturesUntilItsTimeIsUp) {
    auto chat = addPanel(Panel::PanelID::Chat);
    BlinkingManager& blinking = controller->getBlinkingManager();
    QPushButton* button = chat->getToolbarButton();
    QPixmap active(4, 4);
    active.fill(Qt::red);
    QPixmap inactive(4, 4);
    inactive.fill(Qt::blue);
    blinking.startBlinking(button, active, inactive, 1200);
    const qint64 first = button->icon().cacheKey();
    EXPECT_TRUE(waitUntil([&] { return button->icon().cacheKey() != first; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return !blinking.isBlinking(button); }, 10000));
    EXPECT_TRUE(button->icon().isNull());
}
