/*
 * Tests the ProxyClient exception classes and HttpException: which of them a ProxyException
 * handler catches, which a ProxyAuthenticationRequiredException handler catches, and the sender
 * name and message each default-constructed one reports. Each case is thrown through two nested
 * handlers. The inner one marks authentication classes and rethrows; the outer one catches
 * ProxyException first and everything else as Exception.
 */
#include "net/http/httpexception.h"
#include "net/proxy/proxyclient.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Handlers choose by kind and log the sender name; both must hold for every class.
TEST(ProxyClientExceptionsTest, KindsAndSenderNames) {
    // The two flags say which handler kinds must catch the class; sender is both the expected
    // sender name and the expected message.
    struct Case {
        std::function<void()> raise;
        const char* sender;
        bool isProxyException;
        bool isAuthenticationRequired;
    };
    using P = ProxyClient;
    // ProxyAuthenticationFailedException is a ProxyException but not an authentication request, so
    // a handler for missing credentials does not catch it.
    const Case cases[] = {
        {[] { throw HttpException(); }, "HttpException", false, false},
        {[] { throw P::ProxyException(); }, "ProxyException", true, false},
        {[] { throw P::ProxyAuthenticationRequiredException(); },
         "ProxyAuthenticationRequiredException", true, true},
        {[] { throw P::ProxyBasicAuthenticationRequiredException(); },
         "ProxyBasicAuthenticationRequiredException", true, true},
        {[] { throw P::ProxyDigestAuthenticationRequiredException(); },
         "ProxyDigestAuthenticationRequiredException", true, true},
        {[] { throw P::ProxyNTLMAuthenticationRequiredException(); },
         "ProxyNTLMAuthenticationRequiredException", true, true},
        {[] { throw P::ProxyUnknownAuthenticationRequiredException(); },
         "ProxyUnknownAuthenticationRequiredException", true, true},
        {[] { throw P::ProxyAuthenticationFailedException(); },
         "ProxyAuthenticationFailedException", true, false},
        {[] { throw P::HostException(); }, "HostException", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sender);
        bool proxy = false;
        bool authentication = false;
        try {
            // The inner handler rethrows, so an authentication class also reaches the
            // ProxyException handler, which shows that it derives from ProxyException.
            try {
                c.raise();
            } catch (P::ProxyAuthenticationRequiredException&) {
                authentication = true;
                throw;
            }
        } catch (P::ProxyException& e) {
            proxy = true;
            EXPECT_EQ(e.getErrorSender(), QString::fromLatin1(c.sender));
            EXPECT_EQ(e.getErrorMessage(), QString::fromLatin1(c.sender));
        } catch (Exception& e) {
            EXPECT_EQ(e.getErrorSender(), QString::fromLatin1(c.sender));
            EXPECT_EQ(e.getErrorMessage(), QString::fromLatin1(c.sender));
            EXPECT_EQ(e.getCode(), 0);
            EXPECT_TRUE(e.getReason().isEmpty());
        }
        EXPECT_EQ(proxy, c.isProxyException);
        EXPECT_EQ(authentication, c.isAuthenticationRequired);
    }
}

} // namespace
