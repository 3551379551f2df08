/*
 * Holds a shared reference to the owning panel, keeping that panel alive while this form exists.
 */
#include "ui/start/accountinformationwidget.h"

#include "ui/shell/panel.h"

AccountInformationWidget::AccountInformationWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), ownPanel(std::move(panel)) {}

AccountInformationWidget::~AccountInformationWidget() = default;
