#pragma once

#include <QDialog>

class ConfigurationManager;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Shown when no way to the servers worked: the user picks automatic detection, a proxy script
// address or a proxy of their own (kind, host, port). OK stores the choice in the settings,
// announces it (the controller then clears the proxy blacklists, so everything is tried afresh)
// and accepts; Cancel rejects and stores nothing.
class ConnectionFailureNotificationDialog : public QDialog {
    Q_OBJECT
public:
    // Starts from the stored choice.
    ConnectionFailureNotificationDialog(ConfigurationManager& settings, QWidget* parent);

    QRadioButton* autoButton() const { return m_rbAuto; }
    QRadioButton* scriptButton() const { return m_rbScript; }
    QRadioButton* manualButton() const { return m_rbManual; }
    QLineEdit* scriptEdit() const { return m_editScript; }
    QComboBox* typeBox() const { return m_cbType; }
    QLineEdit* hostEdit() const { return m_editHost; }
    QSpinBox* portBox() const { return m_sbPort; }

signals:
    // OK has stored a new choice.
    void proxySettingsStored();

public slots:
    void accept() override;

private:
    void updateEnabled();

    ConfigurationManager& settings;
    QRadioButton* m_rbAuto;
    QRadioButton* m_rbScript;
    QRadioButton* m_rbManual;
    QLineEdit* m_editScript;
    QComboBox* m_cbType;
    QLineEdit* m_editHost;
    QSpinBox* m_sbPort;
};
