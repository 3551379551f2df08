// The waiting lounge's session information from the session server: its texts, the picture
// address rules and the cache file's name, without widgets.
#include "runtime/xmlitem.h"
#include "ui/start/join/waitingloungedialog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkAddress(const QString& url) {
    const QString name = WaitingLoungeDialog::pictureBaseName(url);
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') ||
              c == QLatin1Char('-')))
            std::abort();
    // A usable address always names a file that stays inside its folder.
    if (WaitingLoungeDialog::isUsableWlUrl(url) &&
        (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
         name.contains(QLatin1Char('/'))))
        std::abort();
    WaitingLoungeDialog::activeWlUrl(url);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16)
        return 0;
    String text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString raw = QString::fromUtf8(text.c_str());

    XMLItem info;
    if (info.parse(text.c_str())) {
        for (bool twelveHour : {false, true}) {
            const WaitingLoungeDialog::Texts t = WaitingLoungeDialog::describe(
                info, raw.left(30), twelveHour, QStringLiteral("https://127.0.0.1/jump/telco"));
            if (t.topic.isEmpty() || t.sessionId.isEmpty() || t.timeZone.size() > 23 ||
                t.topic.size() > 23)
                std::abort();
        }
        checkAddress(QString::fromUtf8(info.getSubItem("wl_url").value.c_str()));
    }
    checkAddress(raw);
    WaitingLoungeDialog::parseSessionTimeZone(raw);
    WaitingLoungeDialog::parseSessionUTCdelay(raw);
    WaitingLoungeDialog::getDateStr(text.c_str());
    WaitingLoungeDialog::getDurationStr(raw.toInt());
    return 0;
}
