#pragma once

#include "store/LocalStore.h"

// What store_writer keeps: answer n goes to one of 35 keys (n % 35) and its body starts with
// "seq=<n>;", followed by a filler of up to 32 KiB, so that writes span many pages.
namespace WriterAnswers {

inline AnswerKey key(int n)
{
    return { QStringLiteral("writer"), QStringLiteral("endpoint-%1").arg(n % 5),
        "{\"page\":" + QByteArray::number(n % 7) + "}" };
}

inline StoredAnswer answer(int n)
{
    QByteArray body = "seq=" + QByteArray::number(n) + ";";
    body += QByteArray((n * 7919) % 32768, char('a' + n % 26));
    return { body, "application/json", QDateTime::currentDateTimeUtc() };
}

// The n a body was made for, or -1.
inline int sequenceOf(const QByteArray& body)
{
    if (!body.startsWith("seq="))
        return -1;
    bool ok = false;
    const int n = body.mid(4, body.indexOf(';') - 4).toInt(&ok);
    return ok ? n : -1;
}

} // namespace WriterAnswers
