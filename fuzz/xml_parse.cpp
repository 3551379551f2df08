// Parses arbitrary bytes as XML text, then writes the tree in both forms and reads each back.
#include "runtime/xmlitem.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    XMLItem item;
    if (!item.parse(text.c_str()))
        return 0;
    for (int indent : {-1, 0}) {
        String generated = item.generate(indent, true);
        XMLItem back;
        back.parse(generated.c_str());
        // The long form of empty elements is no caller's, but the generator still has it.
        back.generate(indent, false);
    }
    XMLItem copy(item);
    copy = item;
    copy.getSubItem("a");
    return 0;
}
