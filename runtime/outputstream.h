#pragma once

// A sink of bytes.
class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual void write(unsigned char byte) = 0;
    virtual void write(unsigned char* buffer, int length) = 0;
    virtual void close() {}
    // The text (null counts as empty) and a line separator, handed over in one write.
    void writeLine(const char* text);
};
