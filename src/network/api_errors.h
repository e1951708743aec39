#pragma once

#include <QString>
#include <stdexcept>

// A failure that the back end's answer stands for ("Not found", "Cannot get Servis", ...).
class ServiceError : public std::runtime_error {
public:
    explicit ServiceError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
};

// The HTTP client's own error (no network, name resolution, TLS, reset), passed on unchanged.
class TransportError : public std::runtime_error {
public:
    explicit TransportError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
};

// The message of any failure an operation completes with.
inline QString errorMessage(const std::exception& e) { return QString::fromUtf8(e.what()); }
