/*
 * Gives the sign-up dialog its object name and a translated window title.
 */
#include "ui/start/accountregistrationdialog.h"

AccountRegistrationDialog::AccountRegistrationDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("m_accountRegistrationDialog"));
    setWindowTitle(QObject::tr("Pandello+"));
}
