/*
 * Implements Exception's setters, which refuse an empty text and then leave the field unchanged,
 * and SocketException's constructors, which record errno and store the class name as the error
 * message.
 */
#include "runtime/exception.h"

#include <cerrno>

bool Exception::setErrorMessage(const QString& message) {
    if (message.isEmpty())
        return false;
    errorMessage = message;
    return true;
}

bool Exception::setReason(const QString& text) {
    if (text.isEmpty())
        return false;
    reason = text;
    return true;
}

// Any integer is accepted, so this always reports true.
bool Exception::setCode(const int& value) {
    code = value;
    return true;
}

SocketException::SocketException() : errorNumber(errno) {
    setErrorMessage(QStringLiteral("SocketException"));
}

SocketException::SocketException(int code, const QString& reason)
    : Exception(code, reason), errorNumber(errno) {
    setErrorMessage(QStringLiteral("SocketException"));
}
