#pragma once

#include <QString>

// Base of every exception the program throws. Each concrete class has a sender name equal to its
// own class name (without enclosing classes); its default constructor writes that name as the
// error message, so handlers can tell a bare error from one that carries a text of its own.
class Exception {
public:
    Exception() = default;
    Exception(int code, const QString& reason) : code(code), reason(reason) {}
    virtual ~Exception() = default;

    virtual QString getErrorMessage() const { return errorMessage; }
    // Refuses a null or empty text (false, nothing changes).
    virtual bool setErrorMessage(const QString& message);
    virtual QString getReason() const { return reason; }
    virtual bool setReason(const QString& text);
    virtual int getCode() const { return code; }
    virtual bool setCode(const int& value);
    virtual QString getErrorSender() const = 0;

private:
    QString errorMessage;
    int code = 0;
    QString reason;
};

// Declares a concrete exception class whose sender name is its own name.
#define PANDELLO_EXCEPTION(Name, Base)                                                             \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        Name() { setErrorMessage(QStringLiteral(#Name)); }                                         \
        Name(int code, const QString& reason) : Base(code, reason) {                               \
            setErrorMessage(QStringLiteral(#Name));                                                \
        }                                                                                          \
        QString getErrorSender() const override { return QStringLiteral(#Name); }                  \
    }

// Socket failures; the platform's error number is captured at construction, so throw sites
// construct the object right after the failing call.
class SocketException : public Exception {
public:
    SocketException();
    SocketException(int code, const QString& reason);
    QString getErrorSender() const override { return QStringLiteral("SocketException"); }
    int getErrorNumber() const { return errorNumber; }

private:
    int errorNumber;
};

PANDELLO_EXCEPTION(TimeoutException, SocketException);
PANDELLO_EXCEPTION(BindException, SocketException);
PANDELLO_EXCEPTION(ConnectException, SocketException);
PANDELLO_EXCEPTION(NoConnectionException, SocketException);
PANDELLO_EXCEPTION(NoRouteToHostException, SocketException);
PANDELLO_EXCEPTION(UnknownHostException, SocketException);
PANDELLO_EXCEPTION(ProtocolException, SocketException);

PANDELLO_EXCEPTION(IOException, Exception);

PANDELLO_EXCEPTION(FileException, Exception);
PANDELLO_EXCEPTION(FileCantCreateException, FileException);
PANDELLO_EXCEPTION(FileCantOpenException, FileException);
PANDELLO_EXCEPTION(FileCantReadException, FileException);
PANDELLO_EXCEPTION(FileCantWriteException, FileException);
PANDELLO_EXCEPTION(FileCantCloseException, FileException);

PANDELLO_EXCEPTION(MemoryException, Exception);
PANDELLO_EXCEPTION(ThreadCreateException, Exception);
PANDELLO_EXCEPTION(ThreadStopException, Exception);
