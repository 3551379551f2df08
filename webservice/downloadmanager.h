#pragma once

#include <QObject>
#include <QString>
#include <functional>

class ConfigurationManager;

// The account's three pictures (waiting lounge, welcome screen, company logo), cached one file
// each in the per-user bin folder. The settings remember which address each file came from and
// whether a fresh copy is pending ("true"); what is missing is fetched through the web-service
// client and saved when it arrives. GUI thread only.
class DownloadManager : public QObject {
    Q_OBJECT
public:
    // Picture kinds, the context value of a download request.
    enum Kind { WAITING_LOUNGE = 0, WELCOME_SCREEN = 1, COMPANY_LOGO = 2 };

    // What the manager reaches outside its folder: the web-service queue, the waiting-lounge
    // dialog and the company-logo panel. Unset entries do nothing (a lounge absent).
    struct Callbacks {
        // Queues a GET of the address; the answer comes back through onTaskComplete.
        std::function<void(const QString& url, int kind)> requestDownload;
        // Whether the controller holds a waiting-lounge dialog now.
        std::function<bool()> hasWaitingLounge;
        // The lounge's picture path; empty when its session information has no picture address.
        std::function<QString()> waitingLoungePath;
        // The lounge picture is saved: the lounge clears its pending flag and shows it.
        std::function<void()> waitingLoungeSaved;
        // Hides the company-logo panel when it exists and is visible.
        std::function<void()> hideVisibleLogoPanel;
    };

    explicit DownloadManager(ConfigurationManager& settings);
    ~DownloadManager() override;

    void setCallbacks(const Callbacks& callbacks) { calls = callbacks; }

    // The bin folder and the three cached file paths from the settings.
    void initialize();
    // The addresses of the newest profile list, in this order, then getAllImages().
    void setWaitingLoungeUrl(const QString& url);
    void setWelcomeScreenUrl(const QString& url);
    void setCompanyLogoUrl(const QString& url);
    // Requests the missing welcome-screen and company-logo pictures.
    void getAllImages();
    // A download of that kind answered; the bytes are valid during the call only.
    void onTaskComplete(int kind, unsigned char* data, int length);
    // A download failed: the picture stays pending or missing.
    void onTaskError(int kind, unsigned char* data, int length, int extra);

    // Writes the bytes to a temporary file beside `path` and renames it over `path`; null data
    // or no bytes delete the file. False when the file is not in place. `ownerOnly` makes it
    // readable and writable by this user alone.
    static bool saveFile(const QString& path, unsigned char* data, int length,
                         bool ownerOnly = false);
    // Whether `path` is one the waiting-lounge picture may be written to: directly in the bin
    // folder, named "wl_", letters, digits, ".", "_" or "-", and ".bin".
    bool isSafeWaitingLoungePath(const QString& path) const;

    QString getBinDir() const { return binDir; }
    QString getWelcomeScreenFile() const { return welcomeScreenFile; }

signals:
    // The company logo file is in place, or there is no logo to wait for.
    void companyLogoReady();

private:
    // One picture's address setter: a changed or withdrawn address discards the cached file.
    void setUrl(QString& urlMember, const QString& urlKey, QString& fileMember,
                const QString& fileKey, const QString& url);
    void saveWaitingLoungeFile(unsigned char* data, int length);

    ConfigurationManager& settings;
    Callbacks calls;
    QString waitingLoungeFile;
    QString welcomeScreenFile;
    QString companyLogoFile;
    QString waitingLoungeUrl;
    QString welcomeScreenUrl;
    QString companyLogoUrl;
    QString binDir;
};
