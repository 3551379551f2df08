// Shows the HTTP client at work against a small service on 127.0.0.1: a redirected GET on one
// kept connection, an encrypted post of the secure web client (the service answers in plain
// XML, which the client takes as it is), and a password in its stored form.
#include "net/http/httpclient.h"
#include "net/http/internettools.h"
#include "net/http/securewebclient.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "tests/support/loopback.h"
#include "tools/driver/driverstep.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// The service: answers each request by its target, on every connection it accepts, until
// `requests` requests were served.
class LoopbackService {
public:
    // The worker starts in the constructor body, after every member is initialised, including the
    // listener whose socket serve accepts on.
    explicit LoopbackService(int requests) {
        worker = std::thread([this, requests] { serve(requests); });
    }
    // Joining means the scope holding the service ends only when serve returns. That happens after
    // `requests` requests, or after a 5000 ms accept or receive wait runs out.
    ~LoopbackService() { worker.join(); }

    int port() const { return listener.address.getPort(); }
    std::atomic<int> connections{0};
    std::atomic<int> postBodySize{0};

private:
    void serve(int requests) {
        int served = 0;
        while (served < requests) {
            SockAddress peer;
            TCPSocket connection;
            // Waits up to 5000 ms for a connection. A socket value of 0 or below ends the service.
            connection.setSocket(SocketSystem::accept(listener.socket.getSocket(), peer, 5000));
            if (connection.getSocket() <= 0)
                return;
            ++connections;
            std::string pending;
            unsigned char buffer[4096];
            // Several requests may arrive on one connection; pending holds their bytes until each
            // is complete.
            while (served < requests) {
                const size_t end = pending.find("\r\n\r\n");
                if (end == std::string::npos) {
                    try {
                        int n = SocketSystem::receive(connection.getSocket(), buffer, sizeof buffer,
                                                      5000);
                        if (n <= 0)
                            return;
                        pending.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
                    } catch (Exception&) {
                        break; // the client closed: wait for its next connection
                    }
                    continue;
                }
                const std::string head = pending.substr(0, end);
                size_t length = 0;
                const size_t at = head.find("Content-Length: ");
                if (at != std::string::npos)
                    length = std::stoul(head.substr(at + 16));
                // A request needs its head, the 4 bytes of the blank line, and its body. A head
                // ending at 120 with length 48 needs 172 bytes.
                if (pending.size() < end + 4 + length) {
                    int n =
                        SocketSystem::receive(connection.getSocket(), buffer, sizeof buffer, 5000);
                    if (n <= 0)
                        return;
                    pending.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
                    continue;
                }
                // Only this request's bytes are removed, so the start of a following request stays
                // in pending.
                pending.erase(0, end + 4 + length);
                const std::string answer = respond(head, length);
                SocketSystem::send(connection.getSocket(),
                                   reinterpret_cast<const unsigned char*>(answer.data()),
                                   static_cast<int>(answer.size()));
                // Counts requests rather than connections; connections has its own counter.
                ++served;
            }
        }
    }

    std::string respond(const std::string& head, size_t length) {
        std::string status = "200 OK";
        std::string headers;
        std::string body;
        // rfind with position 0 only matches at the start, so this tests whether the head begins
        // with that text.
        if (head.rfind("GET /app/start", 0) == 0) {
            status = "302 Found";
            // A relative Location. Resolved against /app/start, it names /app/moved?x=1, which the
            // next branch answers.
            headers = "Location: moved?x=1\r\n";
        } else if (head.rfind("GET /app/moved", 0) == 0) {
            body = "the page that moved";
        } else if (head.find("cmd=GET_RANDOM_KEY") != std::string::npos) {
            body = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="; // 32 bytes
            headers = "Set-Cookie: S=1; path=/\r\n";
        } else {
            // Every request not matched above is taken as the secure post, and its body length is
            // kept for the printout.
            postBodySize = static_cast<int>(length);
            body = "<xml><status>1</status></xml>";
        }
        return "HTTP/1.1 " + status + "\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    LoopbackListener listener{4};
    std::thread worker;
};

void run() {
    // Initialised before any socket is made.
    SocketSystem::initialize();
    ProxyInfo direct;
    direct.set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_MANUAL, QString(), 0, QString(), QString(),
               QString(), QString());
    {
        // Stops after four requests. Blocks waiting for fewer would hold the end of this scope
        // until the 5000 ms waits expire.
        LoopbackService service(4);
        HttpClient client;
        client.setProxyConfiguration(direct);
        const std::string base = "http://127.0.0.1:" + std::to_string(service.port());
        Array<unsigned char, int> body;
        // The redirect is answered on the same connection. The printed URL shows where the client
        // ended up.
        client.get((base + "/app/start").c_str(), body);
        std::printf("  GET /app/start -> %d at %s: \"%.*s\"\n", client.response.responseCode,
                    client.request.url.c_str(), body.getCount(),
                    reinterpret_cast<const char*>(body.items));
        // The kept connection is closed before the secure client sends, because the service
        // handles one connection at a time.
        client.disconnect();

        SecureWebClient secure(QString::fromStdString(base + "/service.aspx"),
                               QStringLiteral("0061006C006900630065"), QStringLiteral("secret"));
        secure.setProxy(direct);
        XMLItem request;
        request.subItems.append(new XMLItem("cmd", "reservations"));
        request.subItems.append(new XMLItem("rcmd", "list"));
        XMLItem reply;
        secure.post(request, reply);
        // Generated the same way as the post's XML, so its length can be set beside the encrypted
        // body size the service recorded.
        const String requestText = request.generate(0, true);
        std::printf("  secure post: %d bytes of XML went out as %d bytes (length and AES blocks); "
                    "status %s\n",
                    requestText.length, service.postBodySize.load(),
                    reply.getSubItem("status").value.c_str());
        secure.getHttpClient().disconnect();
        // Shows how many connections the two clients needed for the four requests.
        std::printf("  connections the service saw: %d\n", service.connections.load());
    }

    // The stored form is printed together with what decodePassword returns for it.
    const QString stored = InternetTools::encodePassword(QStringLiteral("pässwort"));
    std::printf("  stored password: %s -> %s\n", qPrintable(stored),
                qPrintable(InternetTools::decodePassword(stored)));
    std::printf("  urlEncode(\"a-b c\") = %s\n",
                qPrintable(InternetTools::urlEncode(QStringLiteral("a-b c"))));
}

} // namespace

DriverStep step("31-http-client", run);
