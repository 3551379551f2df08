/*
 * Parses a recording file byte by byte: a 32-byte file header, then units that each have a 24-byte
 * header and a stored payload, inflated when the unit's type has bit 0x10. read fills a Recording
 * front to back and sets ok only when every unit up to the end of the file is complete. A
 * truncated unit header, a stored length beyond the file or a failed unzip returns the units
 * parsed so far with ok false. Every multi-byte field is read little-endian through little.
 */
#pragma once

#include "runtime/zip.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

// Reads a recording file back: the file header and every unit, payloads unpacked. Independent of
// the recorder's own header classes, so a mistake in those shows here.
struct Recording {
    struct Unit {
        int type = 0; // as stored, with the compression flag
        int tag = 0;
        uint64_t timeStamp = 0;
        uint64_t storedLength = 0;
        QByteArray payload; // unpacked
        bool padOk = true;  // the reserved bytes are zero
    };

    bool ok = false; // the whole file parsed into complete units
    QByteArray raw;
    uint32_t magic = 0;
    uint32_t reserved = 0;
    uint64_t duration = 0;
    QByteArray keyArea;
    std::vector<Unit> units;

    // The key ends at the first zero byte of the 16-byte area, since it is read as a C string.
    std::string key() const { return std::string(keyArea.constData()); }

    // Combines size bytes starting at at, the last one most significant; bytes 01 02 give 0x0201 =
    // 513. There is no range check, so the caller must keep at+size within bytes.
    static uint64_t little(const QByteArray& bytes, int at, int size) {
        uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }

    static Recording read(const QString& path) {
        Recording recording;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return recording;
        recording.raw = file.readAll();
        const QByteArray& raw = recording.raw;
        // A file that fails to open or is shorter than the header leaves every field at its
        // default and ok false.
        if (raw.size() < 32)
            return recording;
        recording.magic = static_cast<uint32_t>(little(raw, 0, 4));
        recording.reserved = static_cast<uint32_t>(little(raw, 4, 4));
        recording.duration = little(raw, 8, 8);
        // Bytes 8–15 hold the duration and bytes 16–31 the key area.
        recording.keyArea = raw.mid(16, 16);
        int at = 32;
        while (at < raw.size()) {
            // Fewer than 24 bytes left cannot hold a unit header, so parsing stops with ok still
            // false.
            if (raw.size() - at < 24)
                return recording;
            Unit unit;
            unit.type = static_cast<unsigned char>(raw[at]);
            // Byte 0 is the type and bytes 4–5 the tag; bytes 1–3 and 6–7 are reserved and must be
            // zero.
            unit.padOk = raw[at + 1] == 0 && raw[at + 2] == 0 && raw[at + 3] == 0 &&
                         raw[at + 6] == 0 && raw[at + 7] == 0;
            unit.tag = static_cast<int>(little(raw, at + 4, 2));
            unit.timeStamp = little(raw, at + 8, 8);
            unit.storedLength = little(raw, at + 16, 8);
            at += 24;
            // The length is checked in 64 bits before any cast to int, so a length larger than the
            // rest of the file stops parsing instead of being cut down.
            if (unit.storedLength > static_cast<uint64_t>(raw.size() - at))
                return recording;
            const QByteArray stored = raw.mid(at, static_cast<int>(unit.storedLength));
            at += static_cast<int>(unit.storedLength);
            // type keeps this flag as stored, so a caller that compares types compares them with
            // the flag included.
            if (unit.type & 0x10) {
                ByteArray unpacked;
                if (!Zip::unzipBuffer(reinterpret_cast<const unsigned char*>(stored.constData()),
                                      stored.size(), unpacked))
                    return recording;
                unit.payload =
                    QByteArray(reinterpret_cast<const char*>(unpacked.items), unpacked.count);
            } else {
                unit.payload = stored;
            }
            recording.units.push_back(unit);
        }
        recording.ok = true;
        return recording;
    }
};
