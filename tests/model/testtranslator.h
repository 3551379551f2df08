#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

// A translator for one test: the texts it knows in the context "QObject", installed for its
// lifetime, so no compiled translation file is needed.
class TestTranslator : public QTranslator {
public:
    explicit TestTranslator(QHash<QString, QString> texts) : texts(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~TestTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (QString::fromLatin1(context) != "QObject")
            return {};
        return texts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> texts;
};
