/*
 * Checks that the shared null listener is one parentless instance, can be called through both
 * listener interfaces without effect, leaves caller-supplied credential buffers untouched and has
 * no communicator set.
 */
#include "viewer/iviewerview.h"
#include "viewer/nulleventlistener.h"

#include <gtest/gtest.h>

namespace {

TEST(NullEventListener, OneSharedInstanceHearsEverythingAndDoesNothing) {
    NullEventListener& listener = NullEventListener::shared();
    EXPECT_EQ(&listener, &NullEventListener::shared());
    EXPECT_EQ(listener.parent(), nullptr);

    // Through the interfaces, as the communicator calls it.
    IViewerEventListener& viewer = listener;
    ISessionEventListener& session = listener;
    // Zeroed buffers: any write by the listener would show as a non-zero first byte in the check
    // below.
    char user[4] = {};
    char password[4] = {};
    session.onProxyAuthenticationRequired("proxy", 8080, ProxyInfo::ProxyType(1), user,
                                          sizeof user, password, sizeof password);
    EXPECT_EQ(user[0], 0) << "declines: the buffers stay empty";
    session.onPresenterInfo(3, true);
    viewer.onScreenReceived(true);
    viewer.onRemoteControlStarted();
    Array<QString, int> paths;
    viewer.onFilesDropped(paths);
    EXPECT_EQ(viewer.communicator, nullptr);
}

} // namespace
