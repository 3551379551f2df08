#include "ui/session/backmonitordialog.h"

BackMonitorDialog::BackMonitorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("m_backMonitorDialog"));
    setWindowTitle(QObject::tr("Pandello+"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
}
