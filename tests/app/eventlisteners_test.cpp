/*
 * Checks that a viewer's click handed to the presenter's event listener from another thread does
 * nothing there. It adds a pointer only once the posted hand-over reaches the receiver on the GUI
 * thread.
 */
#include "app/eventlisteners.h"
#include "platform/fakehotkeybackend.h"
#include "platform/fakeinputinjector.h"
#include "presenter/providercommunicator.h"
#include "runtime/polimorfevent.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

namespace {

// Runs every posted hand-over, as the controller's event switch does.
class Receiver : public QObject {
protected:
    void customEvent(QEvent* event) override { PolimorfEvent::dispatch(event); }
};

ProviderControlChannel::Desktop fakeDesktop() {
    ProviderControlChannel::Desktop desktop;
    desktop.injector = std::make_unique<platform::FakeInputInjector>();
    desktop.mapping = [](int x, int y) { return QPoint(x, y); };
    desktop.unmap = [](QPoint point) { return point; };
    desktop.pointer = [] { return QPoint(); };
    return desktop;
}

}  // namespace

TEST(ProviderEventListener, AViewersClickFromARelayThreadIsShownOnTheGuiThread) {
    Receiver receiver;
    PolimorfEvent::setReceiver(&receiver);
    ProviderCommunicator communicator(std::make_unique<platform::FakeHotkeyBackend>(),
                                      fakeDesktop());
    ProviderEventListener listener(&communicator);
    communicator.setListener(&listener);

    // The listener is called from a thread of its own, and join makes sure the call has returned
    // before the pointer count is first read.
    std::thread relay([&] {
        listener.onPassGUIEvent(
            1, QSharedPointer<QObject>(new ViewerClickInfo(30, 40, 9, QStringLiteral("Ann"))));
    });
    relay.join();
    EXPECT_EQ(communicator.controlChannel().pointerWorker()->pointerCount(), 0)
        << "nothing happens off the GUI thread";
    QCoreApplication::processEvents();
    // Delivering the posted events to the receiver runs its customEvent, which dispatches the
    // hand-over; only then does the count become 1.
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(communicator.controlChannel().pointerWorker()->pointerCount(), 1);
    // The pointer is killed and its events processed before the receiver is unset.
    communicator.controlChannel().pointerWorker()->killAllPointers();
    QCoreApplication::processEvents();
    PolimorfEvent::setReceiver(nullptr);
}
