#pragma once

#include "support/fake_backend.h"

#include <QByteArray>
#include <QDate>

// The vehicle and agenda lists of one user, with dates counted from a given day, and a fake back
// end that answers each list from its own endpoint.
namespace DueFixtures {

inline QByteArray day(const QDate& today, int offset)
{
    return today.addDays(offset).toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
}

// Two vehicles: six readable dates (one overdue), an empty one and the casco placeholder.
inline QByteArray vehicles(const QDate& today)
{
    return R"([{"id":"11","a_marka":"Ford","a_model":"Transit","a_plaka":"34 KLV 218","a_muayene":")" + day(today, -3)
        + R"(","a_sigorta":")" + day(today, 45) + R"(","a_egsoz":")" + day(today, 1) + R"(","a_kasko":")"
        + day(today, 120) + R"("},)"
          R"({"id":"12","a_marka":"isuzu","a_model":"Novo","a_plaka":"06 ÖĞR 455","a_muayene":")"
        + day(today, 210) + R"(","a_sigorta":"","a_egsoz":")" + day(today, 12) + R"(","a_kasko":"2000-10-10"}])";
}

// Two tracked tenders, one in three days and one in sixty.
inline QByteArray agenda(const QDate& today)
{
    return R"([{"id":"5","Baslik":"Keçiören Öğrenci Servis Hizmeti","title":"2026/502917",)"
           R"("Aciklama":"Taşımalı eğitim kapsamında 6 merkez okula 11 araçla taşıma yapılacaktır.","start":")"
        + day(today, 3) + R"( 14:30"},)"
                          R"({"id":"6","Baslik":"Bornova Personel Servisi","title":"2026/377104",)"
                          R"("Aciklama":"8 araç ile 175 gün personel servisi.","start":")"
        + day(today, 60) + R"( 11:00"}])";
}

// Answers the vehicle list and the agenda from their endpoints; other requests get 404.
inline void serve(FakeBackend& backend, int status, const QByteArray& vehicleList, const QByteArray& agendaList)
{
    backend.handle([=](const FakeBackend::Request& r) {
        if (r.target.endsWith("aracget"))
            return FakeBackend::Answer { status, "application/json; charset=utf-8", vehicleList, {} };
        if (r.target.endsWith("ajandamget"))
            return FakeBackend::Answer { status, "application/json; charset=utf-8", agendaList, {} };
        return FakeBackend::Answer { 404, "application/json; charset=utf-8", "{}", {} };
    });
}

} // namespace DueFixtures
