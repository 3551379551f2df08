#pragma once

// The line end of the network texts (HTTP start lines and headers): carriage return, line feed.
// Local text files use RuntimeProperties::LINE_SEPARATOR instead.
inline constexpr char EOL[] = "\r\n";
