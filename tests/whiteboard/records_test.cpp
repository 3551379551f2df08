// Annotation records byte for byte as peers speak them, the conversions that carry an object from
// a viewer's window to the presenter's screen, and the refusal of records that do not fit.
#include "tests/support/logcapture.h"
#include "tests/whiteboard/whiteboardtesting.h"
#include "whiteboard/garrows.h"
#include "whiteboard/gfreehand.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/gshapes.h"
#include "whiteboard/gtextviewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using Factory = std::function<std::unique_ptr<GObject>()>;

// Returns a factory that builds a default object of kind T; the tests read records into such an
// object and compare it afterwards.
template <class T> Factory blank() {
    return [] { return std::unique_ptr<GObject>(new T()); };
}

// Sets the four fields a two-point record carries after its type id: start, end, pen width and
// colour, in the order the table's words list them.
template <class T>
std::unique_ptr<GObject> shape(QPoint start, QPoint end, int pen, QColor color) {
    auto object = std::make_unique<T>();
    object->startPoint = start;
    object->endPoint = end;
    object->penWidth = pen;
    object->color = color;
    return object;
}

// Points are appended in the order given, and that is the order they appear in the record after
// the point count.
std::unique_ptr<GObject> stroke(std::initializer_list<QPoint> points, int pen, QColor color) {
    auto object = std::make_unique<GFreeHand>();
    for (const QPoint& p : points)
        object->points.append(p);
    object->penWidth = pen;
    object->color = color;
    return object;
}

// Opaque pure red, then green at half alpha.
QImage twoPixels(QImage::Format format) {
    // The pixels are set in plain ARGB32 and only then converted, so each requested format shows
    // the same colours; the half-alpha green shows whether premultiplication was undone when the
    // picture is written.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 128));
    return image.convertToFormat(format);
}

// make builds the object to write, fresh builds an empty object to read into, and record holds the
// exact payload make's object must produce.
struct RecordCase {
    const char* name;
    Factory make;
    Factory fresh;
    Bytes record;
};

// One object of every kind of record, with its bytes written out by hand.
std::vector<RecordCase> recordTable() {
    // The rows that capture by copy use this colour, and each record ends in its components 255,
    // 0, 0, 255.
    const QColor red(255, 0, 0);
    // Every record starts with its type id word, e.g. 1 for a line and 3 for a rectangle. A
    // freehand record puts the point count second and the pen after the points, so 3 points give
    // 2, 3, six coordinates, pen 7 and four colour words, 13 words in all.
    return {
        {"line", [=] { return shape<GLine>({10, 20}, {110, 220}, 6, red); }, blank<GLine>(),
         words({1, 10, 20, 110, 220, 6, 255, 0, 0, 255})},
        {"rectangle",
         [] { return shape<GRectangle>({-7, -20}, {-1, 3}, 1, QColor(1, 2, 3, 4)); },
         blank<GRectangle>(), words({3, -7, -20, -1, 3, 1, 1, 2, 3, 4})},
        {"filled rectangle",
         [] { return shape<GFilledRectangle>({0, 0}, {32767, -32767}, 21, Qt::transparent); },
         blank<GFilledRectangle>(), words({4, 0, 0, 32767, -32767, 21, 0, 0, 0, 0})},
        {"ellipse", [] { return shape<GEllipse>({5, 6}, {7, 8}, 0, QColor(9, 10, 11)); },
         blank<GEllipse>(), words({5, 5, 6, 7, 8, 0, 9, 10, 11, 255})},
        {"filled ellipse",
         [] { return shape<GFilledEllipse>({100, 200}, {300, 400}, 255, QColor(0, 0, 255, 128)); },
         blank<GFilledEllipse>(), words({6, 100, 200, 300, 400, 255, 0, 0, 255, 128})},
        {"right arrow", [] { return shape<GRightArrow>({1, 1}, {2, 2}, 3, Qt::black); },
         blank<GRightArrow>(), words({7, 1, 1, 2, 2, 3, 0, 0, 0, 255})},
        {"left arrow", [] { return shape<GLeftArrow>({0, 0}, {120, 50}, 4, Qt::white); },
         blank<GLeftArrow>(), words({8, 0, 0, 120, 50, 4, 255, 255, 255, 255})},
        {"filled right arrow", [=] { return shape<GFRightArrow>({-3, 4}, {5, -6}, 7, red); },
         blank<GFRightArrow>(), words({9, -3, 4, 5, -6, 7, 255, 0, 0, 255})},
        {"filled left arrow", [=] { return shape<GFLeftArrow>({8, 9}, {10, 11}, 12, red); },
         blank<GFLeftArrow>(), words({10, 8, 9, 10, 11, 12, 255, 0, 0, 255})},
        // No points: 28 bytes with the pen width at offset 8.
        {"empty stroke", [] { return stroke({}, 4, QColor(0, 0, 255)); }, blank<GFreeHand>(),
         words({2, 0, 4, 0, 0, 255, 255})},
        {"stroke of 3 points",
         [] { return stroke({{1, 2}, {-3, 4}, {5, -6}}, 7, QColor(0, 128, 0, 200)); },
         blank<GFreeHand>(), words({2, 3, 1, 2, -3, 4, 5, -6, 7, 0, 128, 0, 200})},
        {"eraser stroke", [] { return stroke({{40, 50}}, 21, Qt::transparent); },
         blank<GFreeHand>(), words({2, 1, 40, 50, 21, 0, 0, 0, 0})},
        {"pointer",
         [] {
             // A pointer record holds only the type, the position and the sender id, so end point,
             // pen and colour are not set here.
             auto pointer = std::make_unique<GPointer>();
             pointer->startPoint = {300, 400};
             pointer->senderId = 42;
             return std::unique_ptr<GObject>(std::move(pointer));
         },
         blank<GPointer>(), words({11, 300, 400, 42})},
        // Written from a fresh pointer whose type is set to 16.
        {"pointer gone",
         [] {
             // Only the type changes, so the record is type 16 followed by twelve zero bytes, the
             // same 16-byte length as a pointer record.
             auto pointer = std::make_unique<GPointer>();
             pointer->type = GObject::TYPE_POINTER_GONE;
             return std::unique_ptr<GObject>(std::move(pointer));
         },
         [] {
             // The object read into also has the pointer-gone type, so writing it again after the
             // read gives the same 16 bytes.
             auto pointer = std::make_unique<GPointer>();
             pointer->type = GObject::TYPE_POINTER_GONE;
             return std::unique_ptr<GObject>(std::move(pointer));
         },
         {0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // The pixels in the opposite byte order from the header: blue, green, red, alpha.
        {"text picture of 2 x 1",
         [] {
             // A text record is type 15, position, picture width and height, colour, then width x
             // height x 4 pixel bytes; 2 x 1 gives 8 pixel bytes after nine words.
             auto text = std::make_unique<GTextViewer>();
             text->startPoint = {5, -6};
             text->color = QColor(10, 20, 30);
             text->picture = twoPixels(QImage::Format_ARGB32);
             return std::unique_ptr<GObject>(std::move(text));
         },
         blank<GTextViewer>(),
         words({15, 5, -6, 2, 1, 10, 20, 30, 255}) + Bytes{0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x80}},
        {"empty text picture",
         [] {
             // With no picture set, width and height are written as 0 and no pixel bytes follow,
             // leaving nine words.
             auto text = std::make_unique<GTextViewer>();
             text->startPoint = {1, 2};
             text->color = Qt::transparent;
             return std::unique_ptr<GObject>(std::move(text));
         },
         blank<GTextViewer>(), words({15, 1, 2, 0, 0, 0, 0, 0, 0})},
    };
}

class RecordTable : public ::testing::TestWithParam<RecordCase> {};

// Writing make's object must give the table bytes. Reading those bytes into a fresh object and
// writing it again must give them once more, so each field is read from the offset it is written
// to. The log capture checks that a good read logs nothing.
TEST_P(RecordTable, WritesTheHandWrittenBytesAndReadsThemBack) {
    const RecordCase& c = GetParam();
    EXPECT_EQ(recordOf(*c.make()), hex(c.record));

    auto back = c.fresh();
    LogCapture log;
    // The last argument false reads values as written; true halves them, as the half-read test
    // shows.
    ASSERT_TRUE(back->deserialize(c.record.data(), static_cast<int>(c.record.size()), false));
    EXPECT_EQ(recordOf(*back), hex(c.record));
    EXPECT_TRUE(log.messages().isEmpty()) << log.messages().join('\n').toStdString();
}

// The array is filled with 100 bytes of 0xAA first, so any byte serialize left behind would make
// the hex longer than the record.
TEST_P(RecordTable, ReplacesWhatTheArrayHeld) {
    const RecordCase& c = GetParam();
    ByteArray out;
    for (int i = 0; i < 100; ++i)
        out.append(0xAA);
    c.make()->serialize(out);
    EXPECT_EQ(hex(bytesOf(out)), hex(c.record));
}

// Every shorter payload is refused with one log line and leaves the object as it was; the
// payload lies in a block of exactly its size, so a read past it would stop the test.
TEST_P(RecordTable, DropsEveryTruncation) {
    const RecordCase& c = GetParam();
    // Every length from 0 to one short of the full record is tried, so the cut falls inside the
    // type id, inside each field and inside trailing pixel bytes.
    for (size_t length = 0; length < c.record.size(); ++length) {
        SCOPED_TRACE(length);
        auto object = c.make();
        // before comes from a fully built object, so a field written before the refusal would show
        // as a difference.
        const std::string before = recordOf(*object);
        const auto payload = exactCopy(c.record, length);
        LogCapture log;
        EXPECT_FALSE(object->deserialize(payload.get(), static_cast<int>(length), false));
        EXPECT_EQ(log.count(QStringLiteral("record dropped")), 1);
        EXPECT_EQ(log.messages().size(), 1);
        EXPECT_EQ(recordOf(*object), before);
    }
    LogCapture log;
    // A null payload with the full length is refused in the same way, with one log line.
    EXPECT_FALSE(c.fresh()->deserialize(nullptr, static_cast<int>(c.record.size()), false));
    EXPECT_EQ(log.count(QStringLiteral("record dropped")), 1);
}

// Test names keep only the letters and digits of each row name, e.g. "filled rectangle" becomes
// "filledrectangle", because gtest accepts only letters, digits and underscores in parameter
// names.
INSTANTIATE_TEST_SUITE_P(EveryLayout, RecordTable, ::testing::ValuesIn(recordTable()),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// Erase-all has no fields: its whole record is the type id 13, written as 0000000d.
TEST(AnnotationRecord, EraseAllIsTheTypeIdAlone) {
    EXPECT_EQ(hex(bytesOf(GObject::int32ToByteArr(GObject::TYPE_ERASE_ALL))), "0000000d");
}

TEST(AnnotationRecord, ByteHelpersAreBigEndianAndHalveTowardZero) {
    // -2 in two's complement is fffffffe, written high byte first.
    EXPECT_EQ(hex(bytesOf(GObject::int32ToByteArr(-2))), "fffffffe");
    // 258 is 0x102, so x is written as 00000102 and -1 as ffffffff.
    EXPECT_EQ(hex(bytesOf(GObject::pointToByteArr({258, -1}))), "00000102 ffffffff");
    EXPECT_EQ(hex(bytesOf(GObject::colorToByteArr(QColor(1, 2, 3, 4)))),
              "00000001 00000002 00000003 00000004");

    const Bytes data = words({-7, 7, std::numeric_limits<int>::min(), -1});
    EXPECT_EQ(GObject::byteArrToInt32(data.data(), 0, false), -7);
    // Halving divides toward zero, so -7 becomes -3, not -4, and 7 becomes 3.
    EXPECT_EQ(GObject::byteArrToInt32(data.data(), 0, true), -3);
    EXPECT_EQ(GObject::byteArrToInt32(data.data(), 4, true), 3);
    // The smallest int is read unchanged when it is not halved.
    EXPECT_EQ(GObject::byteArrToInt32(data.data(), 8, false), std::numeric_limits<int>::min());
    // -1 halved toward zero is 0.
    EXPECT_EQ(GObject::byteArrToInt32(data.data(), 12, true), 0);
    // Both coordinates of a point are halved: (-7, 7) reads as (-3, 3).
    EXPECT_EQ(GObject::byteArrToPoint(data.data(), 0, true), QPoint(-3, 3));
    EXPECT_EQ(GObject::byteArrToColor(words({1, 2, 3, 4}).data(), 0), QColor(1, 2, 3, 4));
}

// A presenter whose capture runs at double density halves every coordinate and the pen width,
// never a count, a size, a sender id or a colour.
TEST(AnnotationRecord, HalfReadsHalveCoordinatesAndPenOnly) {
    GLine line;
    const Bytes lineRecord = words({1, 10, 20, 110, 220, 6, 255, 0, 0, 255});
    // 40 is the length of a ten-word shape record.
    ASSERT_TRUE(line.deserialize(lineRecord.data(), 40, true));
    EXPECT_EQ(line.startPoint, QPoint(5, 10));
    EXPECT_EQ(line.endPoint, QPoint(55, 110));
    EXPECT_EQ(line.penWidth, 3);
    EXPECT_EQ(line.color, QColor(255, 0, 0, 255));

    GRectangle negative;
    const Bytes negativeRecord = words({3, -7, -20, -1, -32767, 7, 1, 2, 3, 4});
    ASSERT_TRUE(negative.deserialize(negativeRecord.data(), 40, true));
    EXPECT_EQ(negative.startPoint, QPoint(-3, -10));
    // -1 halves to 0 and -32767 to -16383, both toward zero.
    EXPECT_EQ(negative.endPoint, QPoint(0, -16383));
    // Pen 7 halves to 3.
    EXPECT_EQ(negative.penWidth, 3);

    GFreeHand strokeObject;
    // The count 2 is not halved. Points (-7, 9) and (4, -5) become (-3, 4) and (2, -2), and pen 11
    // becomes 5.
    const Bytes strokeRecord = words({2, 2, -7, 9, 4, -5, 11, 1, 2, 3, 4});
    ASSERT_TRUE(strokeObject.deserialize(strokeRecord.data(), 44, true));
    EXPECT_EQ(strokeObject.points, (QVector<QPoint>{{-3, 4}, {2, -2}}));
    EXPECT_EQ(strokeObject.penWidth, 5);
    EXPECT_EQ(strokeObject.color, QColor(1, 2, 3, 4));

    GPointer pointer;
    const Bytes pointerRecord = words({11, 301, -401, 43});
    // 16 bytes is the four-word pointer record; 301 and -401 halve to 150 and -200 while sender id
    // 43 stays.
    ASSERT_TRUE(pointer.deserialize(pointerRecord.data(), 16, true));
    EXPECT_EQ(pointer.startPoint, QPoint(150, -200));
    EXPECT_EQ(pointer.senderId, 43);

    // The picture keeps its pixel size: only its position is halved.
    GTextViewer text;
    // Width 2 and height 1 are not halved, but the position (9, 8) becomes (4, 4); 44 is nine
    // words plus 8 pixel bytes.
    const Bytes textRecord = words({15, 9, 8, 2, 1, 10, 20, 30, 40}) +
                             Bytes{0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x80};
    ASSERT_TRUE(text.deserialize(textRecord.data(), 44, true));
    EXPECT_EQ(text.startPoint, QPoint(4, 4));
    EXPECT_EQ(text.picture.size(), QSize(2, 1));
    EXPECT_EQ(text.color, QColor(10, 20, 30, 40));
}

TEST(AnnotationRecord, FreeHandReadingAppendsToTheStroke) {
    // The stroke already holds (1, 1), so the two points read from the record land after it
    // instead of replacing it.
    auto object = stroke({{1, 1}}, 2, Qt::black);
    auto& freeHand = static_cast<GFreeHand&>(*object);
    freeHand.startPoint = {7, 7};
    freeHand.endPoint = {8, 8};
    // Count 2, points (10, 11) and (12, 13), pen 9, then opaque black.
    const Bytes record = words({2, 2, 10, 11, 12, 13, 9, 0, 0, 0, 255});
    ASSERT_TRUE(freeHand.deserialize(record.data(), static_cast<int>(record.size()), false));
    EXPECT_EQ(freeHand.points, (QVector<QPoint>{{1, 1}, {10, 11}, {12, 13}}));
    EXPECT_EQ(freeHand.penWidth, 9);
    // Start and end point belong to drawing, not to the record.
    EXPECT_EQ(freeHand.startPoint, QPoint(7, 7));
    EXPECT_EQ(freeHand.endPoint, QPoint(8, 8));
}

// A picture from a pixmap is premultiplied; a plain copy of its memory would darken every
// half-transparent glyph edge on the presenter's screen.
TEST(AnnotationRecord, PremultipliedTextPictureArrivesWithExactColours) {
    GTextViewer sent;
    // A premultiplied picture stores the half-alpha green with its channel scaled by alpha, so the
    // writer has to undo that to send 0, 255, 0, 128.
    sent.picture = twoPixels(QImage::Format_ARGB32_Premultiplied);
    ByteArray record;
    sent.serialize(record);
    // The last 17 characters of the hex are the eight pixel bytes: two groups of eight digits and
    // the space between them, red then half-alpha green in blue, green, red, alpha order.
    EXPECT_EQ(hex(bytesOf(record)).substr(hex(bytesOf(record)).size() - 17),
              "0000ffff 00ff0080");

    GTextViewer received;
    ASSERT_TRUE(received.deserialize(record.items, record.count, false));
    // The received picture is plain ARGB32, so its pixels compare exactly with the colours
    // twoPixels set.
    EXPECT_EQ(received.picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(received.picture.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(received.picture.pixel(1, 0), qRgba(0, 255, 0, 128));
}

// Values no sender produces, each refused with one log line before anything changes.
struct MalformedCase {
    const char* name;
    Factory fresh;
    Bytes record;
};

// Builds a freehand record with count n but room for only points zeroed points, followed by the
// tail words (pen and colour). For example, n = 3 with 2 points gives 44 bytes where three points
// need 52.
Bytes freeHandWithPoints(int64_t n, size_t points, std::initializer_list<int64_t> tail) {
    Bytes record = words({2, n});
    record.resize(record.size() + 8 * points, 0);
    return record + words(tail);
}

std::vector<MalformedCase> malformedTable() {
    const int64_t intMax = std::numeric_limits<int>::max();
    const int64_t intMin = std::numeric_limits<int>::min();
    // The rows sit just past the limits the accepting test takes: coordinates beyond ±32767, pens
    // outside 0..255, more than 65536 points and negative picture sizes. Other rows have a byte
    // total that wraps in 32 bits; e.g. 0x20000000 points of 8 bytes make 2^32, and 65536 x 16384
    // pixels of 4 bytes do too.
    return {
        {"negative point count", blank<GFreeHand>(), words({2, -1, 3, 0, 0, 0, 0})},
        {"point count past the payload", blank<GFreeHand>(), freeHandWithPoints(3, 2, {1, 0, 0, 0, 0})},
        {"point count whose size wraps to 0 in 32 bits", blank<GFreeHand>(),
         words({2, 0x20000000, 3, 0, 0, 0, 0})},
        {"largest point count", blank<GFreeHand>(), words({2, intMax, 3, 0, 0, 0, 0})},
        {"65537 points", blank<GFreeHand>(), freeHandWithPoints(65537, 65537, {1, 0, 0, 0, 255})},
        {"negative width", blank<GTextViewer>(), words({15, 0, 0, -1, 1, 0, 0, 0, 0, 0})},
        {"negative height", blank<GTextViewer>(), words({15, 0, 0, 1, -1, 0, 0, 0, 0, 0})},
        {"negative width and height", blank<GTextViewer>(), words({15, 0, 0, -2, -2, 0, 0, 0, 0})},
        {"picture one pixel past the payload", blank<GTextViewer>(),
         words({15, 0, 0, 3, 1, 0, 0, 0, 0, 0, 0})},
        {"picture size wrapping to 0 in 32 bits", blank<GTextViewer>(),
         words({15, 0, 0, 0x40000000, 4, 0, 0, 0, 0})},
        {"picture of 65536 x 16384", blank<GTextViewer>(),
         words({15, 0, 0, 65536, 16384, 0, 0, 0, 0})},
        {"largest picture", blank<GTextViewer>(), words({15, 0, 0, intMax, intMax, 0, 0, 0, 0})},
        {"shape start x 32768", blank<GLine>(), words({1, 32768, 0, 0, 0, 1, 0, 0, 0, 255})},
        {"shape start y -32768", blank<GRectangle>(), words({3, 0, -32768, 0, 0, 1, 0, 0, 0, 255})},
        {"shape end x of the smallest int", blank<GEllipse>(),
         words({5, 0, 0, intMin, 0, 1, 0, 0, 0, 255})},
        {"shape end y 40000", blank<GFLeftArrow>(), words({10, 0, 0, 0, 40000, 1, 0, 0, 0, 255})},
        {"stroke point 32768", blank<GFreeHand>(),
         words({2, 3, 0, 0, 1, 1, 2, 32768, 1, 0, 0, 0, 255})},
        {"stroke point of the largest int", blank<GFreeHand>(),
         words({2, 1, intMax, 0, 1, 0, 0, 0, 255})},
        {"pointer y -32768", blank<GPointer>(), words({11, 0, -32768, 1})},
        {"pointer x 1000000", blank<GPointer>(), words({11, 1000000, 0, 1})},
        {"text position 32768", blank<GTextViewer>(), words({15, 32768, 0, 0, 0, 0, 0, 0, 0})},
        {"shape pen 256", blank<GLine>(), words({1, 0, 0, 10, 10, 256, 0, 0, 0, 255})},
        {"shape pen -1", blank<GFilledEllipse>(), words({6, 0, 0, 10, 10, -1, 0, 0, 0, 255})},
        {"stroke pen 256", blank<GFreeHand>(), words({2, 1, 5, 5, 256, 0, 0, 0, 255})},
        {"stroke pen of the largest int", blank<GFreeHand>(), words({2, 0, intMax, 0, 0, 0, 255})},
    };
}

class MalformedRecord : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRecord, IsDroppedWithOneLogLine) {
    const MalformedCase& c = GetParam();
    auto object = c.fresh();
    // Start and pen get values a fresh object lacks, so a read that changed them before refusing
    // would alter the record compared afterwards.
    object->startPoint = {1, 2};
    object->penWidth = 3;
    const std::string before = recordOf(*object);
    // The payload sits in a block of exactly its size, so reading past the declared length would
    // go outside the block.
    const auto payload = exactCopy(c.record, c.record.size());
    LogCapture log;
    EXPECT_FALSE(object->deserialize(payload.get(), static_cast<int>(c.record.size()), false));
    EXPECT_EQ(log.count(QStringLiteral("record dropped")), 1);
    EXPECT_EQ(log.messages().size(), 1) << log.messages().join('\n').toStdString();
    EXPECT_EQ(recordOf(*object), before);
}

// The test names are built the same way as for the record table.
INSTANTIATE_TEST_SUITE_P(ValuesNoSenderProduces, MalformedRecord,
                         ::testing::ValuesIn(malformedTable()),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// The limits themselves are what a sender may produce.
TEST(AnnotationRecord, AcceptsTheLimits) {
    GLine line;
    // ±32767 and pen 255 are the largest values accepted; each one plus one appears in the
    // malformed table.
    const Bytes lineRecord = words({1, -32767, 32767, 32767, -32767, 255, 0, 0, 0, 255});
    EXPECT_TRUE(line.deserialize(lineRecord.data(), 40, false));
    EXPECT_EQ(line.penWidth, 255);

    GFreeHand longest;
    // 65536 points make 8 + 524288 + 20 bytes, and the read accepts them all.
    const Bytes strokeRecord = freeHandWithPoints(65536, 65536, {0, 0, 0, 0, 255});
    EXPECT_TRUE(longest.deserialize(strokeRecord.data(), static_cast<int>(strokeRecord.size()), false));
    EXPECT_EQ(longest.points.size(), 65536);
    EXPECT_EQ(longest.penWidth, 0);

    // A payload longer than its layout is read as far as the layout goes.
    GPointer pointer;
    const Bytes pointerRecord = words({11, 32767, -32767, 5, 99});
    // 20 bytes are given but only the first 16 are read; the extra word 99 is ignored and the call
    // still succeeds.
    EXPECT_TRUE(pointer.deserialize(pointerRecord.data(), 20, false));
    EXPECT_EQ(pointer.startPoint, QPoint(32767, -32767));
}

// Out-of-range colour components reach the colour, which keeps them within 0..255.
TEST(AnnotationRecord, ColourComponentsAreKeptInRange) {
    GLine line;
    // Red 300 is held at 255, green -5 at 0, blue 128 stays and alpha 1000 is held at 255.
    const Bytes record = words({1, 0, 0, 1, 1, 1, 300, -5, 128, 1000});
    ASSERT_TRUE(line.deserialize(record.data(), 40, false));
    EXPECT_EQ(line.color, QColor(255, 0, 128, 255));
}

TEST(AnnotationConversions, StretchRoundsTheStartAndTruncatesTheEnd) {
    GLine line;
    line.startPoint = {3, 3};
    line.endPoint = {3, 3};
    line.penWidth = 6;
    // Start (3, 3) x 0.5 is 1.5, which rounds to 2; the end truncates 1.5 to 1; the pen is not
    // scaled.
    line.stretchCoords(0.5, 0.5, 0, 0);
    EXPECT_EQ(line.startPoint, QPoint(2, 2));
    EXPECT_EQ(line.endPoint, QPoint(1, 1));
    EXPECT_EQ(line.penWidth, 6);

    GPointer pointer;
    pointer.startPoint = {110, 60};
    pointer.endPoint = {110, 60};
    // The offsets are subtracted before scaling: (110 - 10) x 2 = 200 and (60 - 20) x 1.5 = 60.
    // The pointer's end gets the same value as its start.
    pointer.stretchCoords(2.0, 1.5, 10, 20);
    EXPECT_EQ(pointer.startPoint, QPoint(200, 60));
    EXPECT_EQ(pointer.endPoint, QPoint(200, 60));
}

TEST(AnnotationConversions, FreeHandMovesItsStrokeOnly) {
    GFreeHand freeHand;
    freeHand.points = {{3, 3}, {13, 8}};
    freeHand.startPoint = {3, 3};
    freeHand.endPoint = {13, 8};
    // Each point has its offset subtracted, is scaled and is then rounded: (3, 3) becomes (1, 1.5)
    // and then (1, 2); (13, 8) becomes (6, 4).
    freeHand.stretchCoords(0.5, 0.5, 1, 0);
    EXPECT_EQ(freeHand.points, (QVector<QPoint>{{1, 2}, {6, 4}}));
    freeHand.offsetCoords({10, -10});
    EXPECT_EQ(freeHand.points, (QVector<QPoint>{{11, -8}, {16, -6}}));
    // A zoom of 50 doubles each point, (11, -8) to (22, -16), while start and end keep their
    // drawing values.
    freeHand.correctPresenterScale(50);
    EXPECT_EQ(freeHand.points, (QVector<QPoint>{{22, -16}, {32, -12}}));
    EXPECT_EQ(freeHand.startPoint, QPoint(3, 3));
    EXPECT_EQ(freeHand.endPoint, QPoint(13, 8));

    GLine line;
    line.startPoint = {1, 2};
    line.endPoint = {3, 4};
    line.offsetCoords({-1, 10});
    EXPECT_EQ(line.startPoint, QPoint(0, 12));
    EXPECT_EQ(line.endPoint, QPoint(2, 14));
}

TEST(AnnotationConversions, PresenterScaleDividesByTheZoomAndLeavesThePen) {
    GRectangle rectangle;
    rectangle.startPoint = {10, -21};
    rectangle.endPoint = {300, 7};
    rectangle.penWidth = 9;
    // Points are multiplied by 100 / percent, so 100 leaves them as they are.
    rectangle.correctPresenterScale(100);
    EXPECT_EQ(rectangle.startPoint, QPoint(10, -21));
    rectangle.correctPresenterScale(50);
    EXPECT_EQ(rectangle.startPoint, QPoint(20, -42));
    EXPECT_EQ(rectangle.endPoint, QPoint(600, 14));
    EXPECT_EQ(rectangle.penWidth, 9);
    // 20 x 100 / 30 is 66.67, which truncates to 66; -42 x 100 / 30 is exactly -140.
    rectangle.correctPresenterScale(30);
    EXPECT_EQ(rectangle.startPoint, QPoint(66, -140));

    GPointer pointer;
    pointer.startPoint = {10, 20};
    pointer.endPoint = {10, 20};
    // A zoom of 25 multiplies by 4; the pointer's end is left alone.
    pointer.correctPresenterScale(25);
    EXPECT_EQ(pointer.startPoint, QPoint(40, 80));
    EXPECT_EQ(pointer.endPoint, QPoint(10, 20));
}

// In 32 bits v x 100 overflows long before v / percent would; a zoom no setting gives (0 above
// all) counts as 100 instead of dividing by it.
TEST(AnnotationConversions, PresenterScaleIsSafeForAnyInput) {
    GLine line;
    line.startPoint = {100000000, -100000000};
    line.correctPresenterScale(10);
    // 10 percent multiplies by 10: 1e8 becomes 1e9, which fits in an int, although 1e8 x 100 would
    // not.
    EXPECT_EQ(line.startPoint, QPoint(1000000000, -1000000000));
    line.startPoint = {std::numeric_limits<int>::max(), 5};
    line.correctPresenterScale(50);
    // Doubling the largest int would overflow, so x is held at that value while y 5 doubles to 10.
    EXPECT_EQ(line.startPoint, QPoint(std::numeric_limits<int>::max(), 10));

    // The accepted zooms shown here run from 10 to 100; each of these values lies outside that
    // range and leaves the points unchanged.
    for (int percent : {0, -50, 9, 101, 1000}) {
        SCOPED_TRACE(percent);
        GFreeHand freeHand;
        freeHand.points = {{7, 8}};
        freeHand.correctPresenterScale(percent);
        EXPECT_EQ(freeHand.points, (QVector<QPoint>{{7, 8}}));
        GPointer pointer;
        pointer.startPoint = {7, 8};
        pointer.correctPresenterScale(percent);
        EXPECT_EQ(pointer.startPoint, QPoint(7, 8));
        line.startPoint = {7, 8};
        line.correctPresenterScale(percent);
        EXPECT_EQ(line.startPoint, QPoint(7, 8));
    }
}

// The overlay presses, then moves: start and end always span the newest segment.
TEST(AnnotationConversions, FreeHandFollowsTheMouse) {
    GFreeHand freeHand;
    freeHand.points = {{1, 1}};
    // Setting the start begins a new stroke, so the earlier point (1, 1) is cleared.
    freeHand.setStartPoint({5, 5});
    EXPECT_TRUE(freeHand.points.isEmpty());
    freeHand.setEndPoint({5, 5});
    EXPECT_EQ(freeHand.startPoint, QPoint(5, 5));
    EXPECT_EQ(freeHand.endPoint, QPoint(5, 5));
    // The start stays at the previous end (5, 5), and the stroke ends up holding (5, 5) and (9,
    // 6).
    freeHand.setEndPoint({9, 6});
    EXPECT_EQ(freeHand.startPoint, QPoint(5, 5));
    EXPECT_EQ(freeHand.endPoint, QPoint(9, 6));
    EXPECT_EQ(freeHand.points, (QVector<QPoint>{{5, 5}, {9, 6}}));

    GLine line;
    // A line's setters only set the two fields, with no stroke kept.
    line.setStartPoint({1, 2});
    line.setEndPoint({3, 4});
    EXPECT_EQ(line.startPoint, QPoint(1, 2));
    EXPECT_EQ(line.endPoint, QPoint(3, 4));
}

} // namespace
