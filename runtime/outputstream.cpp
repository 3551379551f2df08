/*
 * Joins the text and LINE_SEPARATOR into one String so the sink sees a single write.
 */
#include "runtime/outputstream.h"

#include "runtime/runtimeproperties.h"
#include "runtime/string.h"

void OutputStream::writeLine(const char* text) {
    String line(text);
    line += RuntimeProperties::LINE_SEPARATOR;
    write(reinterpret_cast<unsigned char*>(line.data), line.length);
}
