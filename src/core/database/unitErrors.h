#pragma once
// The error kinds that end an operation and reach the user in an error box.

#include <QString>
#include <stdexcept>

class EPainterError : public std::runtime_error {
public:
    explicit EPainterError(const QString& message)
        : std::runtime_error(message.toStdString()), mMessage(message) {}
    const QString& message() const { return mMessage; }

private:
    QString mMessage;
};

// A failing open, prepare or step; carries the database engine's own text.
class EDatabaseError : public EPainterError {
public:
    using EPainterError::EPainterError;
};

// A file copy that failed: the code and text of the database engine or the file system, shown as
// "Error <code> : <text>".
class EFileCopyError : public EPainterError {
public:
    EFileCopyError(int code, const QString& text)
        : EPainterError(QStringLiteral("Error %1 : %2").arg(code).arg(text)) {}
};

// A stored or typed text that does not read as the value it should hold.
class EConvertError : public EPainterError {
public:
    using EPainterError::EPainterError;
};
