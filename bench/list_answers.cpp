/*
 * Builds the JSON list bodies that the benchmarks push through the app's own decoders. Each record
 * family pairs a function that writes one wire-form row for a running number with two further
 * functions. The first decodes a whole body the way a 200 answer is decoded. The second fetches
 * the list through the App's clients and gives back the record count. families() holds the fixed
 * table of these entries. answer() and rows() join a family's rows into one array, either up to a
 * byte size or for an exact row count.
 */
#include "list_answers.h"

#include "ads/Ilanlar.h"
#include "agenda/Ajandam.h"
#include "app/App.h"
#include "fuel/Akaryakit.h"
#include "network/MobileApi.h"
#include "news/WpApi.h"
#include "session/LoginModel.h"
#include "session/Parent.h"
#include "tenders/Ihale.h"
#include "vehicles/Araclarim.h"

#include <QString>

namespace ListAnswers {

namespace {

    // QString::arg replaces every occurrence of the lowest-numbered marker, so each %1 in a row
    // template becomes i, and ids, user names and links all carry the same number.
    QByteArray fill(const char* row, int i) { return QString::fromUtf8(row).arg(i).toUtf8(); }

    // A mobile API list answer as the back end sends it, through MobileApi's decoding.
    template <typename Record> qsizetype mobileList(const QByteArray& body)
    {
        // Wraps the body in the raw answer the network layer would hand over, with status 200 and
        // a JSON content type, so the count comes from the same decoding step a live list answer
        // takes.
        return MobileApi::decodeListAnswer<Record>(RawAnswer { 200, "application/json; charset=utf-8", body }).size();
    }

    // The lambda keeps only the endpoint pointer, so the string passed in must outlive the Family;
    // the string literals in families() do. The fetch posts an empty JSON object and turns the
    // decoded list into its size once the future resolves.
    template <typename Record> auto mobileFetch(const char* endpoint)
    {
        return [endpoint](const App& app) {
            return app.mobileApi()
                ->fetchList<Record>(QString::fromLatin1(endpoint), boost::json::object {})
                .then([](const QList<Record>& records) { return records.size(); });
        };
    }

    // Decoding and fetching of one mobile API record family.
    template <typename Record> Family mobile(const char* name, const char* endpoint, QByteArray (*row)(int))
    {
        // The Family fields are filled in declaration order: name, endpoint, row writer, decode
        // and fetch.
        return { name, endpoint, row, mobileList<Record>, mobileFetch<Record>(endpoint) };
    }

    QByteArray user(int i)
    {
        return fill(R"({"user_id":"%1","fname":"Ayşe","lname":"Işık","token":"9f2c4e1a7b3d5f6e8a0c2b4d6f8e0a1c",)"
                    R"("fcmtoken":"dJk3-fcm:APA91bH2x7Yq","username":"ayse%1","Tel":"5324443322",)"
                    R"("email":"ayse.isik%1@example.com.tr"})",
            i);
    }

    // Unlike the user row, this login answer carries a message member and a null fcmtoken, so the
    // two login families feed the decoders different shapes of one account.
    QByteArray loginAnswer(int i)
    {
        return fill(R"({"mesaj":"Giriş Başarılı","user_id":"%1","fname":"Mehmet","lname":"Yıldırım",)"
                    R"("token":"4be1c9d2a7f03e6b8c5d1a2f9e7b0c3d","fcmtoken":null,"username":"mehmet%1",)"
                    R"("Tel":"5051234567","email":"mehmet%1@example.com.tr"})",
            i);
    }

    QByteArray fuelPrice(int i)
    {
        // sira and both prices are JSON numbers here, not strings, and the row is written to match
        // that.
        return fill(R"({"sira":%1,"adi":"Kurşunsuz Benzin 95 Oktan","ilce":"Çankaya","kdvsiz":39.85,)"
                    R"("kdvli":47.82,"bas":"2026-12-10","bit":"2026-12-16"})",
            i);
    }

    QByteArray tender(int i)
    {
        return fill(R"({"no":"2026/4%1","name":"Çankaya İlçesi Taşımalı Eğitim Kapsamındaki Öğrencilerin )"
                    R"(Taşınması Hizmet Alımı","bag":"Çankaya İlçe Milli Eğitim Müdürlüğü",)"
                    R"("tar":"2026-12-22 10:30","aciklama":"14 güzergahta 9 araç ile 180 iş günü öğrenci )"
                    R"(taşıma hizmeti alınacaktır.","link":"https:\/\/ihale.example.com.tr\/ilan\/%1"})",
            i);
    }

    QByteArray agendaEntry(int i)
    {
        return fill(R"({"id":"%1","Baslik":"Keçiören İlçesi Okul Öncesi Öğrenci Servis Hizmeti Alımı",)"
                    R"("title":"2026/%1","Aciklama":"6 güzergahta 4 araç ile öğrenci taşıma hizmeti alınacaktır.",)"
                    R"("color":"#000000","start":"2026-12-22 10:30","end":"2026-12-22 11:30",)"
                    R"("Link":"https://ihale.example.com.tr/ilan/%1","UserId":"7"})",
            i);
    }

    QByteArray vehicle(int i)
    {
        return fill(R"({"id":"%1","user_id":"7","a_marka":"Ford","a_model":"Transit 350L","a_yakit":"Mazot",)"
                    R"("a_yili":"2018","a_plaka":"34 KLV 218","a_muayene":"2027-01-14","a_sigorta":"2027-02-28",)"
                    R"("a_egsoz":"2026-12-15","a_kasko":"2027-04-14","a_bakimt":"2026-10-16","a_bakimk":"184250",)"
                    R"("a_odeneny":"1850","a_gidenk":"610","a_not":"Ön balatalar ve yağ filtresi değişti. Kış )"
                    R"(lastikleri takıldı.","aktifmi":"1","tarih":"2024-09-02 08:15:00"})",
            i);
    }

    QByteArray ad(int i)
    {
        // This row is produced by the record's own toJson and serialized by Boost.JSON, not from a
        // text template, so its wire form follows whatever that serializer writes.
        IlanlarResponse a;
        a.id = QString::number(i);
        // The modulo cycles owners and categories with the running number. For example, i = 5
        // gives UserId "105" and KategoriID "2", and i = 4 gives KategoriID "1".
        a.UserId = QString::number(100 + i % 9);
        a.KategoriID = QString::number(1 + i % 4);
        a.Iladib = QStringLiteral("ISTANBUL");
        a.ilceadib = QStringLiteral("KADIKOY");
        a.mahalleadib = QStringLiteral("CAFERAGA MAHALLESI");
        a.iladi = QStringLiteral("İstanbul");
        a.ilceadi = QStringLiteral("Kadıköy");
        a.mahalleadi = QStringLiteral("Caferağa Mahallesi");
        a.basTarih = QStringLiteral("2026-9-7");
        a.bitTarih = QStringLiteral("2027-6-18");
        a.basSaat = QStringLiteral("7:5");
        a.bitSaat = QStringLiteral("16:30");
        a.aMarka = QStringLiteral("Ford");
        a.aModel = QStringLiteral("Transit");
        a.aOzelllik = QStringLiteral("Klimalı, emniyet kemerli, kamera sistemi");
        a.aKapasite = QStringLiteral("16");
        a.ucret = QStringLiteral("18.500 ₺ / ay");
        a.baslik = QStringLiteral("16+1 minibüsüme okul servisi arıyorum");
        a.mesaj = QStringLiteral("Araç bakımları yapıldı, sigorta ve muayene güncel. Hafta içi her gün sabah ve "
                                 "akşam çalışılacaktır. Güzergah yaklaşık 25 km.");
        a.tarih = QStringLiteral("2026-12-14 18:30:00");
        a.aktifmi = QStringLiteral("1");
        return QByteArray::fromStdString(boost::json::serialize(a.toJson()));
    }

    // A post as WordPress sends it with _embed (trimmed of the members nothing reads).
    QByteArray post(int i)
    {
        return fill(R"({"id":%1,"date_gmt":"2026-11-28T09:05:00","modified_gmt":"2026-11-28T09:05:00",)"
                    R"("slug":"okul-servis-araclarinda-yeni-donem-%1","status":"publish","type":"post",)"
                    R"("link":"https:\/\/www.kalvena.com.tr\/blog\/%1\/","title":{"rendered":"Okul servis )"
                    R"(araçlarında yeni dönem: denetimler sıklaşıyor"},"content":{"rendered":"<p>Milli Eğitim )"
                    R"(Bakanlığı ile emniyet birimlerinin ortak genelgesiyle okul servis araçlarında denetimler )"
                    R"(sıklaşıyor.<\/p>\n<p><img src=\"https:\/\/www.kalvena.com.tr\/blog\/wp-content\/a.jpg\" )"
                    R"(width=\"800\" height=\"450\"><\/p>","protected":false},"author":1,"featured_media":9,)"
                    R"("categories":[3],"_embedded":{"author":[{"id":1,"name":"Ayşe Kaya","link":)"
                    R"("https:\/\/www.kalvena.com.tr\/blog\/author\/ayse\/","avatar_urls":{"24":)"
                    R"("https:\/\/secure.gravatar.com\/avatar\/a?s=24","96":"https:\/\/secure.gravatar.com\/)"
                    R"(avatar\/a?s=96"}}],"wp:featuredmedia":[{"id":9,"media_details":{"width":800,"height":450,)"
                    R"("file":"2026\/11\/a.jpg","sizes":{"full":{"file":"a.jpg","width":800,"height":450,)"
                    R"("mime_type":"image\/jpeg","source_url":"https:\/\/www.kalvena.com.tr\/blog\/)"
                    R"(wp-content\/uploads\/2026\/11\/a.jpg"}}}}],"wp:term":[[{"id":3,"name":"Duyurular",)"
                    R"("slug":"duyurular","taxonomy":"category"}],[]]}})",
            i);
    }

} // namespace

// One line per record family.
const QList<Family>& families()
{
    // A function-local static, built once on first use and shared by every caller by reference.
    // Order and names here are what the benchmarks iterate over.
    static const QList<Family> list {
        mobile<Parent>("login users (Parent)", "login", user),
        mobile<LoginResponseModel>("login answers", "login", loginAnswer),
        mobile<AkaryakitResponse>("fuel prices", "petrols", fuelPrice),
        mobile<IhaleResponse>("tenders", "ihale", tender),
        mobile<Ajandam>("agenda", "ajandamget", agendaEntry),
        mobile<Araclarim>("vehicles", "aracget", vehicle),
        mobile<IlanlarResponse>("ads", "ilanget", ad),
        { "news posts", "", post, [](const QByteArray& b) { return WpApi::decodeArray<PostEntity>(b).size(); },
            [](const App& app) {
                // The blog entry has no mobile endpoint. Its decode goes through
                // WpApi::decodeArray and its fetch asks the blog client for the first page of
                // posts.
                return WpApi(app.blogClient()).getPostsList(0).then([](const QList<PostEntity>& p) {
                    return p.size();
                });
            } },
    };
    return list;
}

Answer answer(const Family& family, qsizetype bytes)
{
    // The loop always runs at least once, so even bytes <= 0 yields one row. Rows are numbered
    // from 1 because rows is pre-incremented before each call.
    Answer a { "[", 0 };
    // The size test happens before the closing bracket is added, so the finished body is at least
    // bytes + 1 long. For example, with 300-byte rows and bytes = 500, two rows are written and
    // the body is 603 bytes.
    while (a.rows == 0 || a.body.size() < bytes) {
        if (a.rows)
            a.body += ',';
        a.body += family.row(static_cast<int>(++a.rows));
    }
    a.body += ']';
    return a;
}

QByteArray rows(const Family& family, int count)
{
    // With count <= 0 the loop does not run and the result is "[]". Otherwise rows i = 1..count
    // are joined with commas.
    QByteArray body = "[";
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            body += ',';
        body += family.row(i);
    }
    return body + ']';
}

} // namespace ListAnswers
