// Qt's messages in the program's log.
#include "app/application/messageoutput.h"
#include "runtime/loggroup.h"
#include "tests/runtime/childprocess.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

namespace {

// Each Qt message type is logged exactly once at its own level, with the UTF-8 text decoded
// intact.
TEST(MessageOutput, EachQtMessageTypeLogsAtItsLevel) {
    struct Case {
        QtMsgType type;
        VeskLogLevel level;
    };
    const Case cases[] = {
        {QtDebugMsg, LOG_LEVEL_DEBUG},
        {QtWarningMsg, LOG_LEVEL_WARNING},
        {QtCriticalMsg, LOG_LEVEL_CRITICAL},
        {QtInfoMsg, LOG_LEVEL_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh capture for each case, so the count of one covers only this case's message.
        LogCapture log;
        myMessageOutput(c.type, "caf\xc3\xa9 message");
        EXPECT_EQ(log.messages(c.level), QStringList{QString::fromUtf8("caf\xc3\xa9 message")});
        EXPECT_EQ(log.messages().size(), 1);
    }
}

TEST(MessageOutput, InstalledHandlerCarriesQtsMessages) {
    LogCapture log;
    QtMessageHandler previous = qInstallMessageHandler(qtMessageHandler);
    qWarning("a warning from Qt");
    // The previous handler is put back right after the one message, so later tests keep their own
    // handler.
    qInstallMessageHandler(previous);
    EXPECT_EQ(log.messages(LOG_LEVEL_WARNING), QStringList{QStringLiteral("a warning from Qt")});
}

TEST(MessageOutput, WithoutTheLogGroupMessagesAreDropped) {
    // Without the group the message must be dropped quietly, and Instance() at the end recreates
    // the group for later tests.
    LogGroup::Delete();
    myMessageOutput(QtWarningMsg, "nobody hears this");
    // The message did not bring the group back.
    EXPECT_FALSE(LogGroup::exists());
    LogGroup::Instance();
}

TEST(MessageOutput, FatalMessageEndsTheProcessWithStatus255) {
    int status = 0;
    // Runs in a child process, since qFatal ends the process that calls it; the child writes one
    // byte to its descriptor before logging.
    outputOfChild(
        [](int fd) {
            const char started = 's';
            [[maybe_unused]] ssize_t n = write(fd, &started, 1);
            LogGroup::Instance();
            qInstallMessageHandler(qtMessageHandler);
            qFatal("cannot go on");
        },
        status);
    EXPECT_EQ(status, 255);
}

} // namespace
