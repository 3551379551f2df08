// Parses arbitrary bytes as an HTTP response head and body, once in one piece and once one byte
// at a time; both must end the same way, and a parsed response must compose again or refuse.
#include "net/http/httpexception.h"
#include "net/http/httpresponse.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool parse(HttpResponse& response, const uint8_t* data, size_t size, bool byteByByte) {
    try {
        if (!byteByByte) {
            response.addData(data, static_cast<int>(size));
        } else {
            for (size_t i = 0; i < size; ++i)
                response.addData(data + i, 1);
        }
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool sameText(const String& a, const String& b) {
    return a.length == b.length && (a.length == 0 || std::memcmp(a.data, b.data, a.length) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    HttpResponse whole;
    HttpResponse split;
    bool wholeParsed = parse(whole, data, size, false);
    bool splitParsed = parse(split, data, size, true);
    if (wholeParsed != splitParsed)
        std::abort();
    if (!wholeParsed)
        return 0;
    if (whole.parseState != split.parseState || whole.responseCode != split.responseCode ||
        whole.body.getCount() != split.body.getCount() ||
        (whole.body.getCount() > 0 &&
         std::memcmp(whole.body.items, split.body.items, whole.body.getCount()) != 0) ||
        whole.headers.getCount() != split.headers.getCount() ||
        !sameText(whole.responseMessage, split.responseMessage))
        std::abort();
    for (int i = 0; i < whole.headers.getCount(); ++i)
        if (!sameText(whole.headers.at(i).name, split.headers.at(i).name) ||
            !sameText(whole.headers.at(i).value, split.headers.at(i).value))
            std::abort();
    try {
        Array<unsigned char, int> out;
        whole.getBufferToSend(out);
    } catch (const Exception&) {
    }
    return 0;
}
