#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Where a kept list answer belongs: the signed-in user, the endpoint, and the request body as it
// was sent but without its token (compact JSON).
struct AnswerKey {
    QString userId;
    QString endpoint;
    QByteArray request;

    bool operator==(const AnswerKey&) const = default;
};

// The last successful answer of one request, as it came off the wire.
struct StoredAnswer {
    QByteArray body;
    QByteArray contentType;
    QDateTime receivedAt; // UTC

    bool operator==(const StoredAnswer&) const = default;
};

// A tracked tender (an agenda entry) whose date or description changed since the user last saw
// it. An entry that changed twice keeps the date it had before the first change.
struct TenderChange {
    QString entryId;
    QString oldStart;
    QString newStart;
    bool descriptionChanged = false;

    bool dateChanged() const { return oldStart != newStart; }
    bool operator==(const TenderChange&) const = default;
};
