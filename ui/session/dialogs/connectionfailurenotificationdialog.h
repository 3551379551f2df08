#pragma once

#include "net/proxy/proxyinfo.h"

#include <QDialog>
#include <QHash>

class ConfigurationManager;
class QButtonGroup;
class QComboBox;
class QCustomLineEdit;
class QLabel;
class QPushButton;
class QRadioButton;

// Shown when no way to the servers worked. It explains the usual causes with links to the help
// site, marks the option configured now as failed and lets the user pick another: automatic
// detection or a proxy given by hand (type, address, port). OK writes the choice into the proxy
// settings, announces it (the controller then clears the validator's blacklists, so the next
// check starts afresh) and accepts; Cancel, Escape and closing write nothing.
//
// The form has fixed geometry in design pixels, scaled once by the display factors. The script
// option exists in the form but is taken out of it; a stored script source still checks it, so
// OK keeps that source.
class ConnectionFailureNotificationDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from the proxy settings stored in `settings`.
    ConnectionFailureNotificationDialog(ConfigurationManager& settings, QWidget* parent);

    // Checks the option of `source` and shows its failure marks: 0 and 2 automatic, 1 the
    // script, anything else the manual proxy.
    void setProxySource(ProxyInfo::ProxySource source);
    // The chosen type of the manual proxy; PT_AUTO while another option is checked.
    ProxyInfo::ProxyType getProxyType() const;

    void setupObjectsWithScaleFactorDPI();
    // Fills the options and fields from the stored settings.
    void initProxyInfo();
    // Fills every text in the current language, links included.
    void retranslate();

signals:
    // OK has written a new choice.
    void proxySettingsStored();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBtnOk();
    void onBtnCancel();
    void onRadioButtonUseManualProxyToggled(bool checked);
    void onRadioButtonUseUseScriptProxyToggled(bool checked);
    void onRadioButtonUseUseAutomaticProxyToggled(bool checked);

private:
    void setupUi();
    void retranslateUi();
    QList<QWidget*> manualProxyWidgets() const;
    // The help site's page at `path`, with the interface language appended.
    QString helpAddress(const QString& path) const;
    // Grows the title to hold its whole text, moving the rest of the form down into the free
    // band at the bottom, as far as that goes.
    void fitTitle();
    // A rich text as it is set into a label of the form.
    QString keptInside(const QString& text) const;
    // A red note whose translation wraps to more lines than its design height holds grows into
    // the free band at the form's bottom, and what stands below it moves down with it.
    void fitNote(QLabel* note);
    // The description at the form's bottom grows into what the title and the notes left of the
    // free band under it, so its last line, the support address, shows whole.
    void fitDescription();

    ConfigurationManager& settings;
    QLabel* m_lblTitle;
    QLabel* m_lblProxyAddress;
    QLabel* m_lblProxyPort;
    QCustomLineEdit* m_editProxyAddress;
    QCustomLineEdit* m_editProxyPort;
    QPushButton* m_btnOk;
    QLabel* m_lblDescription;
    QLabel* m_lblProxyType;
    QComboBox* m_comboProxyType;
    QRadioButton* m_radioButtonUseScriptProxy;
    QLabel* m_lblScript;
    QCustomLineEdit* m_editScript;
    QRadioButton* m_radioButtonUseManualProxy;
    QPushButton* m_btnCancel;
    QRadioButton* m_radioButtonUseAutomaticProxy;
    QLabel* m_lblExlamationUseManualProxy;
    QLabel* m_lblExlamationUseScriptProxy;
    QLabel* m_lblExlamationUseAutomaticProxy;
    QLabel* m_lblErrUseAutomaticProxy;
    QLabel* m_lblErrUseScriptProxy;
    QLabel* m_lblErrUseManualProxy;
    QButtonGroup* options;
    // How far fitTitle has moved the form below the title.
    int titleGrowth = 0;
    // How far fitNote has grown each red note.
    QHash<QLabel*, int> noteGrowth;
    // How far fitDescription has grown the description.
    int descriptionGrowth = 0;
};
