#include "ui/shell/companylogopanel.h"

#include "runtime/log.h"

CompanyLogoWidget::CompanyLogoWidget(QWidget* parent) : IPanelWidget(parent) {
    setObjectName(QStringLiteral("m_companyLogoWidget"));
}

void CompanyLogoWidget::onCompanyLogoReady() {
    logDebug("CompanyLogoWidget::onCompanyLogoReady");
}

IPanelWidget* CompanyLogoPanel::createWidget(QWidget* parent) {
    if (!widget)
        widget = new CompanyLogoWidget(parent);
    return widget.data();
}
