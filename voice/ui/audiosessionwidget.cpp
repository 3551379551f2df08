#include "voice/ui/audiosessionwidget.h"

#include <QLabel>
#include <QVBoxLayout>

AudioSessionWidget::AudioSessionWidget(QWidget* parent)
    : IPanelWidget(parent), page(new QLabel(this)) {
    setObjectName(QStringLiteral("AudioSessionWidget"));
    page->setObjectName(QStringLiteral("m_lblAudioPage"));
    page->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page);
    setOriginalHeight(60);
    showPage(0);
}

void AudioSessionWidget::showPage(int state) {
    page->setText(state == 2 ? tr("A telephone conference is running.")
                             : tr("Join the voice conference."));
}

void AudioSessionWidget::onResetAudioCredentials() {
    serverAddress.clear();
}
