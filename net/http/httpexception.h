#pragma once

#include "runtime/exception.h"

// Malformed or oversized HTTP data: a bad start line or header line, a line after the message
// is complete, a Content-Length that is not a plain length, a head or body past its limit, or a
// head that cannot be composed safely.
PANDELLO_EXCEPTION(HttpException, Exception);
