#include "ui/shell/tools.h"

#include <QtGlobal>

QString Tools::getOSLogonName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
}
