#include "ui/shell/ipanelwidget.h"

IPanelWidget::IPanelWidget(QWidget* parent) : QWidget(parent) {
    hide();
}

IPanelWidget::~IPanelWidget() = default;
