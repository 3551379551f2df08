#include "ui/start/waitingloungedialog.h"

WaitingLoungeDialog::WaitingLoungeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("m_waitingLoungeDialog"));
    setWindowTitle(QObject::tr("Pandello+"));
}
