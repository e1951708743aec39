// Decoding a 5 MB ilanget answer: records against Boost.JSON's bare parse of the same bytes, and
// the longest stall of the user-interface thread while such an answer is fetched and decoded.
// Usage: bench_ads_decode [megabytes]
#include "ads/IlanlarService.h"
#include "network/MobileApi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Appends serialized records to a JSON array until it holds at least `bytes` bytes. The size is
// checked before each record, so the result overshoots by up to one record plus the closing
// bracket. With `bytes` of 1 or less it returns "[]".
QByteArray answer(qsizetype bytes)
{
    QByteArray out = "[";
    // The ids cycle through nine users (100..108) and four categories (1..4), so not all records
    // are identical.
    for (int i = 0; out.size() < bytes; ++i) {
        IlanlarResponse ad;
        ad.id = QString::number(i + 1);
        ad.UserId = QString::number(100 + i % 9);
        ad.KategoriID = QString::number(1 + i % 4);
        ad.Iladib = "ISTANBUL";
        ad.ilceadib = "KADIKOY";
        ad.mahalleadib = "Caferağa Mahallesi";
        ad.iladi = "İstanbul";
        ad.ilceadi = "Kadıköy";
        ad.basTarih = "2026-9-7";
        ad.bitTarih = "2027-6-18";
        ad.basSaat = "7:5";
        ad.bitSaat = "16:30";
        ad.aMarka = "Ford";
        ad.aModel = "Transit";
        ad.aOzelllik = "Klimalı, emniyet kemerli, kamera sistemi";
        ad.aKapasite = "16";
        ad.ucret = "18.500 ₺ / ay";
        ad.baslik = "16+1 minibüsüme okul servisi arıyorum";
        ad.mesaj = "Araç bakımları yapıldı, sigorta ve muayene güncel. Hafta içi her gün sabah ve akşam "
                   "çalışılacaktır. Güzergah yaklaşık 25 km, iki okul arası aktarma yapılacak.";
        ad.tarih = "2026-12-14 18:30:00";
        ad.aktifmi = "1";
        // A comma goes before every record except the first, which keeps the array valid JSON.
        if (i)
            out += ',';
        out += QByteArray::fromStdString(boost::json::serialize(ad.toJson()));
    }
    return out + "]";
}

// Runs `f` `runs` times and times each run in milliseconds. It sorts the times and returns the one
// at index size/2. For 9 runs that is index 4, the fifth smallest. `runs` must be at least one,
// because the result is read from the vector.
template <typename F> double medianMs(int runs, F f)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const double mb = argc > 1 ? std::atof(argv[1]) : 5.0;
    const QByteArray body = answer(static_cast<qsizetype>(mb * 1024 * 1024));
    // Decoding to QString happens once here, outside the timed loop, so the records figure leaves
    // out the UTF-8 conversion.
    const QString text = QString::fromUtf8(body);
    int count = 0;

    const double bare = medianMs(9, [&] {
        boost::json::value v = boost::json::parse(boost::json::string_view(body.constData(), body.size()));
        // Both loops overwrite `count`, so the printed count comes from the last parseIlanlarList
        // run.
        count = static_cast<int>(v.as_array().size());
    });
    const double records
        = medianMs(9, [&] { count = static_cast<int>(IlanlarService::parseIlanlarList(text).size()); });
    std::printf("answer: %.1f MB, %d ads\n", body.size() / 1048576.0, count);
    std::printf("Boost.JSON parse:      %8.1f ms (median of 9)\n", bare);
    std::printf("parseIlanlarList:      %8.1f ms (median of 9), %.1fx the bare parse\n", records, records / bare);

    // The same answer over the network through the service; a 1 ms timer on this thread notes
    // the longest gap between its ticks.
    QHttpServer server;
    // Every POST to this path gets the same prepared body, whatever the request holds.
    server.route("/api/mobil/ilanget", QHttpServerRequest::Method::Post,
        [&] { return QHttpServerResponse("application/json; charset=utf-8", body); });
    // Port 0 lets the system pick a free port, and listen returns it for the client URL.
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    QNetworkAccessManager network;
    MobileApi api(&network, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), QSslConfiguration());
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    // Each tick records the time since the previous one. A decode that blocks this thread delays
    // the ticks, which shows up as a longer gap.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    ticker.start();
    // Taken after the ticker starts, so the fetch time covers the request, the reply and the
    // decode.
    const auto started = clock.nsecsElapsed();
    IlanlarService(&api)
        .fetchIlanlarList(IlanlarPost { "1", "10", {}, {} })
        .then(&app,
            [&](const QList<IlanlarResponse>& ads) {
                std::printf("fetched and decoded:   %8.1f ms, %lld ads\n", (clock.nsecsElapsed() - started) / 1e6,
                    static_cast<long long>(ads.size()));
                std::printf("longest UI-thread gap: %8.1f ms (timer interval 1 ms; includes receiving the body)\n",
                    longest / 1e6);
                // Quitting ends exec(), so main returns 0; a failure instead exits with 1.
                QCoreApplication::quit();
            })
        .onFailed(&app, [](const std::exception& e) {
            std::printf("fetch failed: %s\n", e.what());
            QCoreApplication::exit(1);
        });
    return QCoreApplication::exec();
}
