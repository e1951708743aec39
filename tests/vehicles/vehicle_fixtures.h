/*
 * Builds a JSON array of vehicle records as UTF-8 bytes for tests, with some date fields computed
 * relative to a caller-supplied day so results do not depend on when the tests run. day() formats
 * each shifted date, and list() splices those dates between fixed raw-string fragments.
 */
#pragma once

#include "vehicles/Araclarim.h"

#include <QByteArray>
#include <QDate>

// Vehicles as the back end lists them, with due dates around a given day.
namespace VehicleFixtures {

// Shifts by offset days, so today 2025-03-10 with offset -1 yields "2025-03-09".
inline QByteArray day(const QDate& today, int offset)
{
    return today.addDays(offset).toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
}

// Three vehicles: one overdue and due today, one with empty date texts, one ahead.
inline QByteArray list(const QDate& today)
{
    // Adjacent raw literals merge into one, and each + day() appends a QByteArray. Fixed dates
    // such as 2000-10-10 never move with today. The second record mixes empty strings, a null
    // a_bakimt and a nested parent object, and the third gives a_odeneny the non-numeric "abc".
    return R"([{"id":"11","user_id":"7","a_marka":"Ford","a_model":"Transit 350L","a_yakit":"Mazot","a_yili":"2018",)"
           R"("a_plaka":"34 KLV 218","a_muayene":")"
        + day(today, -1) + R"(","a_sigorta":")" + day(today, 45) + R"(","a_egsoz":")" + day(today, 0)
        + R"(","a_kasko":"2000-10-10","a_bakimt":"2026-01-05","a_bakimk":"184250","a_odeneny":"150",)"
          R"("a_gidenk":"185","a_not":"Ön balatalar ve yağ filtresi değişti. Kış lastikleri takıldı, )"
          R"(sağ ayna yenilendi; bir sonraki bakımda triger kayışına bakılacak.","aktifmi":"1","tarih":"2024-09-02"},)"
          R"({"id":"12","user_id":"7","a_marka":"isuzu","a_model":"Novo Lux Okul Servisi Uzun Şasi Yüksek Tavan",)"
          R"("a_yakit":"Mazot","a_yili":"2015","a_plaka":"06 ÖĞR 455","a_muayene":"","a_sigorta":"","a_egsoz":"",)"
          R"("a_kasko":"","a_bakimt":null,"a_bakimk":"1","a_odeneny":"1","a_gidenk":"1","a_not":"",)"
          R"("parent":{"user_id":"7","fname":"Ali"}},)"
          R"({"id":"13","user_id":"7","a_marka":"Skoda","a_model":"Superb","a_yakit":"Benzin","a_yili":"2021",)"
          R"("a_plaka":"55 C 222","a_muayene":")"
        + day(today, 200) + R"(","a_sigorta":")" + day(today, 30) + R"(","a_egsoz":")" + day(today, 2)
        + R"(","a_kasko":")" + day(today, 90)
        + R"(","a_bakimt":"2026-02-01","a_bakimk":"15200","a_odeneny":"abc","a_gidenk":"0","a_not":"Yedek araç."}])";
}

} // namespace VehicleFixtures
