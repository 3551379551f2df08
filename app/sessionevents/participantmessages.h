#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// The payloads of the small module messages that keep every participant's copy of the list
// alike (status, rename, remote-control icon, colours), the company logo and the key-combination
// number: how they are written, and how a received one is read without trusting its length.
// Texts are UTF-16 little-endian with a terminating zero unit; numbers are 32-bit big-endian.
namespace ParticipantMessages {

// The platform letter sent with the remote-control icon message. The viewer's remote keyboard
// captions its combinations by it; this presenter, a Linux desktop, plays none of them to any
// effect (the Windows key they hold is the Super key here), so it says Linux and the viewer
// gets the keyboard's "not supported" face instead of combinations that do nothing.
constexpr char PLATFORM[] = "l";

// Bytes of a colour message (id, red, green, blue) and of the key-combination number.
constexpr int COLOR_PAYLOAD_LENGTH = 7;
constexpr int NUMBER_PAYLOAD_LENGTH = 4;
// The largest side of a received company logo.
constexpr int MAX_LOGO_SIDE = 4096;

// `text` as UTF-16LE followed by one zero unit.
QByteArray utf16Text(const QString& text);
// The text of a received UTF-16LE payload: the units up to the first zero unit or the end of
// the payload, whichever comes first; a last odd byte is ignored.
QString readUtf16Text(const unsigned char* data, int length);

// "%1;%2;%3": the participant, the emotion or audio status and the change flag.
QByteArray statusText(int id, int status, bool change);
// "%1,%2,%3": the participant, the change flag and the new name, which comes last unchanged.
QByteArray renameText(int id, bool change, const QString& name);
// "%1;start;%2" or "%1;stop;%2" with the platform letter.
QByteArray remoteStatusText(int id, bool start);

// A received status text without its change flag ("id;status;flag" or "id;status"): the id and
// the status, each a decimal number or 0.
void parseStatus(const QString& text, int& id, int& status);
// Removes the change flag (the last ";" field) of a received status text; `change` says whether
// it was "1". A text with fewer than three fields is kept whole and counts as no change.
QString withoutChangeFlag(const QString& text, bool& change);
// A received rename text "id,flag,name": false when it has fewer than two commas or the id is
// no number.
bool parseRename(const QString& text, int& id, bool& change, QString& name);

// Strict readers of received texts, for the routing that drops what is malformed.
// "id;status" or "id;status;flag" with a decimal id and status: false for any other text.
bool readStatus(const QString& text, int& id, int& status);
// "id;start;letter" or "id;stop;letter" (the letter may be missing): false unless the id is a
// decimal number and the second field is "start" or "stop".
bool readRemoteStatus(const QString& text, int& id, bool& start, QString& platform);

// The seven bytes of a colour message: the id big-endian, then red, green and blue.
QByteArray colorPayload(int id, const QColor& color);
// False for a payload shorter than seven bytes; the colour is opaque.
bool readColor(const unsigned char* data, int length, int& id, QColor& color);

// The first four bytes as a signed big-endian number; false for fewer than four.
bool readNumber(const unsigned char* data, int length, qint32& number);
QByteArray numberPayload(qint32 number);

// The company-logo message: width and height big-endian, then the ARGB32 pixels in host order,
// rows packed. The image is converted to ARGB32 first.
QByteArray logoPayload(const QImage& image);
// A received logo: false unless width and height are 1 to MAX_LOGO_SIDE and the payload holds
// exactly 8 + width x height x 4 bytes.
bool readLogo(const unsigned char* data, int length, QImage& image);

} // namespace ParticipantMessages
