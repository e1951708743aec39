#pragma once

#include <QSslConfiguration>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

// The TLS settings of every request: the system's trusted certificates and, in development and
// tests, the extra CA certificates of one PEM file. They are made the first time something asks,
// from any thread: loading the TLS library is a noticeable part of the start-up otherwise, and the
// first screen sends nothing.
class TlsConfig {
public:
    explicit TlsConfig(QString extraCaFile)
        : m_extraCaFile(std::move(extraCaFile))
    {
    }

    const QSslConfiguration& get() const
    {
        std::call_once(m_made, [this] {
            m_config = QSslConfiguration::defaultConfiguration();
            if (!m_extraCaFile.isEmpty()
                && !m_config->addCaCertificates(m_extraCaFile, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString))
                qWarning("Could not read the extra CA certificates in %s", qPrintable(m_extraCaFile));
        });
        return *m_config;
    }

private:
    const QString m_extraCaFile;
    mutable std::once_flag m_made;
    // Not even made empty before it is needed: an empty one loads the TLS library too.
    mutable std::optional<QSslConfiguration> m_config;
};

using SharedTls = std::shared_ptr<const TlsConfig>;
