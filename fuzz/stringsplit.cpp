// Splitting of header parameters and lists that arrive from servers and proxies.
#include "runtime/namedarray.h"
#include "runtime/string.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Splits the input after two leading bytes, the pair separator and divider, into named pairs and
// into plain pieces, then joins the pieces and rewrites a copy.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 16)
        return 0;
    const char pairSeparator = static_cast<char>(data[0]);
    const char divider = static_cast<char>(data[1]);
    String text(reinterpret_cast<const char*>(data + 2), static_cast<int>(size - 2));

    NamedArray pairs;
    text.split(pairSeparator, divider, pairs, true);
    // Each pair needs a non-empty name, and its lookup may return an earlier index, as a duplicate
    // does, but never a later one.
    for (int i = 0; i < pairs.items.count; ++i)
        if (pairs.items[i].name.length == 0 || pairs.getItemIndex(pairs.items[i].name.data) > i)
            std::abort();

    Array<String, int> pieces;
    // Bit 0 of the divider byte picks this split's flag.
    text.split(pairSeparator, pieces, (data[1] & 1) != 0);
    String joined;
    joined.compose(", ", pieces);

    String copy(text);
    copy.replace(",", ";;");
    copy.replace(";;", "");
    copy.find("=", 0);
    copy.findBack("\"");
    return 0;
}
