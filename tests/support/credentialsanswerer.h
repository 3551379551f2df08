#pragma once

#include "net/proxy/proxyinfo.h"

#include <QList>
#include <QObject>
#include <QString>

#include <mutex>

class ProxyValidate;

// Answers the validator's credentials question in place of the user, with scripted answers, the
// way the controller's receiver does: each text in its local 8-bit form, cut to the buffer's
// size, then a zero byte. An empty user name declines; with no answer left it declines too.
// Test policy only.
class CredentialsAnswerer : public QObject {
    Q_OBJECT
public:
    struct Answer {
        QString user;
        QString password;
        QString domain;
    };
    struct Question {
        QString host;
        quint16 port = 0;
        ProxyInfo::ProxyType type = ProxyInfo::PT_UNDEFINED;
        bool withDomain = false;
    };

    // Connects directly to the validator's question.
    explicit CredentialsAnswerer(ProxyValidate& validator);

    void add(const QString& user, const QString& password, const QString& domain = QString());
    void decline() { add(QString(), QString()); }
    QList<Question> questions() const;

public slots:
    void onAsk(QString proxyHost, quint16 proxyPort, ProxyInfo::ProxyType proxyType, char* username,
               int maxUsernameSize, char* password, int maxPasswordSize, char* domain,
               int maxDomainSize);

private:
    mutable std::mutex mutex;
    QList<Answer> answers;
    QList<Question> asked;
};
