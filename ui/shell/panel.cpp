#include "ui/shell/panel.h"

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/mainwindow.h"

#include <QPushButton>

Panel::Panel() : toolbarButton(std::make_unique<QPushButton>()) {
    toolbarButton->setCheckable(true);
}

Panel::~Panel() = default;

void Panel::showPanel() {
    toolbarButton->setChecked(true);
    if (visible)
        return;
    visible = true;
    if (!getWidget())
        createWidget(MainWindow::Instance()->centralWidget());
}

void Panel::hidePanel() {
    toolbarButton->setChecked(false);
    visible = false;
}
