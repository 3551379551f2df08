#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class XMLItem;

// Whether a newer version than this one exists, asked of the product's file server once per
// start and whenever the user presses the settings page's button. A newer version only marks
// the program for removal at quit; nothing is downloaded, opened or run. The controller owns it;
// what it needs of the controller, the settings page and the main window comes through the
// callbacks the controller installs. GUI thread only.
class AutoUpdate : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        // The program's own version text.
        std::function<QString()> ownVersion;
        // Queues the request for the update file.
        std::function<void()> requestUpdateFile;
        // A newer version exists: the quit-time removal is asked for.
        std::function<void()> newerVersionFound;
        // Re-enables the settings page's check-for-updates button.
        std::function<void()> enableCheckForUpdates;
        // What the "no new version" box opens over; may be null.
        std::function<QWidget*()> messageParent;
    };

    explicit AutoUpdate(QObject* parent = nullptr);
    ~AutoUpdate() override;

    void setCallbacks(Callbacks callbacks) { this->callbacks = std::move(callbacks); }

    void checkAutoUpdate();
    // The parsed update file.
    void onCommThreadResponse(XMLItem& file);
    // The request failed (any error): only the button comes back.
    void onCommThreadError(int error);
    void updateNotAvailable();
    bool isInstalledVersion() const { return false; }

    // The user asked for this check, so an answer without a newer version is reported.
    void setReportNoUpdate(bool report) { reportNoUpdate = report; }
    bool isReportNoUpdate() const { return reportNoUpdate; }

    // Version order: dot-separated fields compared as numbers (a field holding a non-digit as
    // text, a missing field as 0). An empty own version takes any candidate as newer; an empty
    // candidate is never newer.
    static bool isNewerVersion(const QString& candidate, const QString& own);

public slots:
    void onDlgDestroyed();

private:
    QObject* updateDialog = nullptr;
    bool reportNoUpdate = false;
    Callbacks callbacks;
};

// Registers the program's address scheme with the desktop; there is no such registration on this
// platform, so every operation does nothing.
class URIUpdate : public QObject {
    Q_OBJECT
public:
    explicit URIUpdate(QObject* parent = nullptr) : QObject(parent) {}

    void checkURIUpdate() {}
    QString ReadString(const QString&, const QString&, const QString& defaultValue) {
        return defaultValue;
    }
    bool extractRegFileFromTemplate(QString&) { return false; }

public slots:
    void onURIUpdateRequired() {}

private:
    QString text;
};
