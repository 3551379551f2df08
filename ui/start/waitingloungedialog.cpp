/*
 * Builds the lounge dialog as a session label above a centred picture label. It turns the stored
 * session key into the forms that the label and the dial-in list request need. It also derives the
 * cached picture's file name from the picture address, so updateImage() can load it after
 * setPictureSource().
 */
#include "ui/start/waitingloungedialog.h"

#include "runtime/sessiontools.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

WaitingLoungeDialog::WaitingLoungeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("m_waitingLoungeDialog"));
    setWindowTitle(QObject::tr("Pandello+"));
    labelSession = new QLabel(this);
    labelSession->setObjectName(QStringLiteral("m_lblWaitingLoungeSession"));
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("m_wlPicture"));
    picture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelSession);
    layout->addWidget(picture);
}

void WaitingLoungeDialog::setSessionKey(const QString& key) {
    sessionKey = key;
}

QString WaitingLoungeDialog::retrieveSessionKeyForTelcoListRequest() const {
    return SessionTools::getSysKey(sessionKey);
}

void WaitingLoungeDialog::update() {
    // An empty key clears the label rather than showing a session number.
    labelSession->setText(sessionKey.isEmpty()
                              ? QString()
                              : QObject::tr("Session %1").arg(SessionTools::getGUIKey(sessionKey)));
    QDialog::update();
}

void WaitingLoungeDialog::setPictureSource(const QString& folder, const QString& url) {
    binFolder = folder;
    // A separator is added only when missing; an empty folder stays empty, and the picture path
    // then becomes relative.
    if (!binFolder.isEmpty() && !binFolder.endsWith(QDir::separator()))
        binFolder += QDir::separator();
    pictureUrl = url;
}

QString WaitingLoungeDialog::getFilePath() const {
    if (pictureUrl.isEmpty())
        return QString();
    // With no slash, lastIndexOf gives -1, so mid(0) keeps the whole address. The extension is cut
    // from the file name alone, so "pics/lounge.png" gives binFolder + "wl_lounge.bin".
    QString name = pictureUrl.mid(pictureUrl.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return binFolder + QStringLiteral("wl_") + name + QStringLiteral(".bin");
}

void WaitingLoungeDialog::updateImage() {
    const QString path = getFilePath();
    QPixmap image;
    if (!path.isEmpty())
        image.load(path);
    picture->setPixmap(image);
}

bool WaitingLoungeDialog::hasImage() const {
    return picture->pixmap() && !picture->pixmap()->isNull();
}
