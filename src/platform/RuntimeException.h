#pragma once

#include <QString>
#include <stdexcept>

// The program's own failure kind. Routines that catch failures (the print runs)
// catch this kind only; anything else passes on.
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

// Raised where an object is needed and none is there (no menu bar, no screen, ...).
class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const QString& what)
        : RuntimeException(QStringLiteral("Nil object: ") + what) {}
};
