#pragma once

#include <QByteArray>
#include <QFuture>
#include <QList>

#include <functional>

// The list answers the benchmarks feed through the real decoders: one entry per record family,
// each a realistic row in its wire form, repeated with a running number up to a size.
class App;

namespace ListAnswers {

struct Family {
    const char* name;
    const char* endpoint; // the mobile API endpoint; empty for the blog
    QByteArray (*row)(int i);
    // The real decoding path of a 200 answer with this body; gives the number of records.
    std::function<qsizetype(const QByteArray& body)> decode;
    // Fetches the list through the app's client for it, decoding as the screens get it.
    std::function<QFuture<qsizetype>(const App& app)> fetch;
};

const QList<Family>& families();

struct Answer {
    QByteArray body;
    qsizetype rows = 0;
};
// A JSON array of rows, at least `bytes` long and at least one row.
Answer answer(const Family& family, qsizetype bytes);
// A JSON array of exactly `rows` rows.
QByteArray rows(const Family& family, int rows);

} // namespace ListAnswers
