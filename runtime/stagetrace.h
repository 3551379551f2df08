#pragma once

// Stage times of the screen updates, for the sharing benchmark's stage table: with the
// environment variable PANDELLO_TRACE naming a file, each mark appends one line
// "<stage> <sequence byte> <microseconds of the monotonic clock>" to it; without it a mark costs
// one test of a flag. Lines of the presenter and the viewer meet on the sequence byte of the pull
// that the update answers.
namespace StageTrace {

bool enabled();
// Any thread.
void mark(const char* stage, int sequence);
// The sequence of the last update marked "decoded" (-1 before any), for the paint that shows it.
int lastDecoded();
// Where the bytes go, for the benchmark's byte table: one line "<what> <code> <a> <b>
// <microseconds>" (a packet's command code with its plain and its framed size, or a picture
// stream's pass with its bytes).
void count(const char* what, int code, int a, int b);

}  // namespace StageTrace
