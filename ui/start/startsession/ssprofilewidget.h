#pragma once

#include "ui/shell/panel.h"

#include <QSharedPointer>
#include <QWidget>

class PanelTitle;
class QCustomComboBox;

// The top strip of the instant-sessions page: the panel's title bar and, with two or more
// profiles, the profile combo. Every show selects the default profile again; a pick is stored
// as the selected profile only. GUI thread.
class SSProfileWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 65;

    // The parent is the instant-sessions page, whose onBtnClose() the close button runs.
    SSProfileWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() const { return m_frTitle; }
    int getLabelHeight() const;
    void onProfileListChanged();
    // Refills the combo (standard profile first, the rest by name) and sets the height.
    void updateComboProfiles();
    // Selects the default profile's row, row 0 when no row carries it.
    void updateComboIndex();
    // The current row's profile id; 0 (the standard id) for an empty combo.
    int getCurrentProfileId() const;
    QString getCurrentProfileName() const;
    bool isExpanded() const { return m_expanded; }
    QCustomComboBox* combo() const { return m_comboProfile; }
    void retranslate();

public slots:
    void onComboSelectedItemChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSharedPointer<Panel> m_panel;
    int m_fullHeight;
    bool m_expanded = false;
    QCustomComboBox* m_comboProfile;
    PanelTitle* m_frTitle;
};
