/*
 * Decides from the parsed update file whether a newer version than the program's own exists, and
 * reacts only through the controller's callbacks. checkAutoUpdate just queues the request; the
 * answer or the failure comes back through onCommThreadResponse or onCommThreadError. A newer
 * version fires newerVersionFound. Any other answer goes to updateNotAvailable, which shows a
 * non-modal box only while reportNoUpdate is set and clears it, so one press of the button yields
 * at most one box.
 */
#include "webservice/autoupdate.h"

#include "runtime/log.h"
#include "runtime/xmlitem.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

AutoUpdate::AutoUpdate(QObject* parent) : QObject(parent) {}

AutoUpdate::~AutoUpdate() {
    // The delete does nothing while the pointer is null, which onDlgDestroyed sets it back to when
    // the dialog goes.
    delete updateDialog;
}

void AutoUpdate::checkAutoUpdate() {
    if (callbacks.requestUpdateFile)
        callbacks.requestUpdateFile();
}

static QString elementText(const XMLItem& file, const char* name) {
    return QString::fromUtf8(file.getSubItem(name).value.c_str()).trimmed();
}

void AutoUpdate::onCommThreadResponse(XMLItem& file) {
    const QString own = callbacks.ownVersion ? callbacks.ownVersion() : QString();
    // "mandatory" and the addresses would only serve an update prompt, which is not offered.
    const QString viewerVersion = elementText(file, "viewer_version");
    // A blank viewer_version falls back to version, e.g. viewer_version "" and version "5.4" make
    // the candidate "5.4".
    const QString candidate = viewerVersion.isEmpty() ? elementText(file, "version") : viewerVersion;
    if (isNewerVersion(candidate, own)) {
        logInfo(
            QStringLiteral("AutoUpdate: newer version %1 available (own %2)").arg(candidate, own));
        if (callbacks.newerVersionFound)
            callbacks.newerVersionFound();
        return;
    }
    logInfo(
        QStringLiteral("AutoUpdate: no new version (offered \"%1\", own %2)").arg(candidate, own));
    // An empty candidate also ends here, because isNewerVersion never takes an empty candidate as
    // newer.
    updateNotAvailable();
}

void AutoUpdate::onCommThreadError(int error) {
    logInfo(QStringLiteral("AutoUpdate: the update check failed (error %1)").arg(error));
    // A failure re-enables the button even for the silent start-up check, and it leaves
    // reportNoUpdate as it was.
    if (callbacks.enableCheckForUpdates)
        callbacks.enableCheckForUpdates();
}

void AutoUpdate::updateNotAvailable() {
    // The start-up check is silent and leaves the button alone.
    if (!reportNoUpdate)
        return;
    // Cleared before the box opens, so a later silent answer does not show it a second time.
    reportNoUpdate = false;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Pandello+"),
                                tr("There is no new version available!"), QMessageBox::Ok,
                                callbacks.messageParent ? callbacks.messageParent() : nullptr);
    box->setObjectName(QStringLiteral("noNewVersionBox"));
    // No pointer to the box is kept, so each box deletes itself on close.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    box->button(QMessageBox::Ok)->setText(tr("OK"));
    box->show();
    if (callbacks.enableCheckForUpdates)
        callbacks.enableCheckForUpdates();
}

void AutoUpdate::onDlgDestroyed() {
    updateDialog = nullptr;
}

static int compareField(const QString& a, const QString& b) {
    bool aNumber = false;
    bool bNumber = false;
    // An empty field counts as the number 0. toULongLong clears the flag for text such as "2a",
    // and the field is then compared as text.
    const qulonglong aValue = a.isEmpty() ? 0 : a.toULongLong(&aNumber);
    const qulonglong bValue = b.isEmpty() ? 0 : b.toULongLong(&bNumber);
    // Both fields numeric: they are compared by value, so "10" beats "9". Otherwise they are
    // compared as text, so "2a" against "2" is larger.
    if ((aNumber || a.isEmpty()) && (bNumber || b.isEmpty()))
        return aValue < bValue ? -1 : (aValue > bValue ? 1 : 0);
    return QString::compare(a, b, Qt::CaseSensitive);
}

bool AutoUpdate::isNewerVersion(const QString& candidate, const QString& own) {
    if (own.isEmpty())
        return !candidate.isEmpty();
    if (candidate.isEmpty())
        return false;
    const QStringList c = candidate.split(QLatin1Char('.'));
    const QStringList o = own.split(QLatin1Char('.'));
    // Runs over the longer list, e.g. "1.10" against "1.9" is newer at the second field, while
    // "1.2" against "1.2.0" compares 0 with 0 at the end and is not newer.
    for (int i = 0; i < qMax(c.size(), o.size()); ++i) {
        const int order = compareField(i < c.size() ? c[i] : QString(), i < o.size() ? o[i] : QString());
        if (order != 0)
            return order > 0;
    }
    return false;
}
