#include "ui/start/waitingloungedialog.h"

#include "runtime/sessiontools.h"

#include <QLabel>
#include <QVBoxLayout>

WaitingLoungeDialog::WaitingLoungeDialog(QWidget* parent)
    : QDialog(parent), labelSession(new QLabel(this)) {
    setObjectName(QStringLiteral("m_waitingLoungeDialog"));
    setWindowTitle(QObject::tr("Pandello+"));
    labelSession->setObjectName(QStringLiteral("m_lblWaitingLoungeSession"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelSession);
}

void WaitingLoungeDialog::setSessionKey(const QString& key) {
    sessionKey = key;
}

QString WaitingLoungeDialog::retrieveSessionKeyForTelcoListRequest() const {
    return SessionTools::getSysKey(sessionKey);
}

void WaitingLoungeDialog::update() {
    labelSession->setText(sessionKey.isEmpty()
                              ? QString()
                              : QObject::tr("Session %1").arg(SessionTools::getGUIKey(sessionKey)));
    QDialog::update();
}
