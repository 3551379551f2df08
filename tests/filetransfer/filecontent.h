#pragma once
// File contents for the exchanges between real sessions: random bytes from a seed, and the
// SHA-256 of a file to compare what arrived with what was sent.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

inline QByteArray randomBytes(qint64 size, quint32 seed) {
    QRandomGenerator generator(seed);
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    for (int i = bytes.size() / 4 * 4; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(generator.generate());
    return bytes;
}

inline QByteArray hashOf(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray("<unreadable>");
    return hash.result();
}
