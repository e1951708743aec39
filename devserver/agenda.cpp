// ajandamget, ihaleadd and ajandasil over the agenda entries of seed/agenda.json (dated relative
// to today) and those added while running. All three act for a user: an id and token that do
// not belong together are refused with 401, which the app reads as a failed request.
#include "DevServer.h"

#include <QTime>

namespace {

Reply refused() { return { 401, dev::message("mesaj", QStringLiteral("Oturum geçersiz")) }; }

// A tender's date as the tender list writes it (2026-12-22 10:30) to the agenda's start form.
QString startOf(const QString& tar)
{
    const QDateTime t = QDateTime::fromString(tar, QStringLiteral("yyyy-MM-dd HH:mm"));
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : tar;
}

} // namespace

void DevServer::addAgendaEndpoints()
{
    const QDate today = QDate::currentDate();
    const boost::json::value seed = readSeed(m_seedDir, QStringLiteral("agenda.json"));
    for (const auto& v : seed.as_array()) {
        const auto& s = v.as_object();
        const QDateTime start(today.addDays(int(s.at("inDays").to_number<double>())),
            QTime::fromString(dev::text(s, "time"), QStringLiteral("HH:mm")));
        boost::json::object e;
        e["id"] = dev::str(QString::number(nextAgendaId++));
        e["Baslik"] = s.at("Baslik");
        e["title"] = s.at("title");
        e["Aciklama"] = s.at("Aciklama");
        e["color"] = "#FFAB40";
        e["start"] = dev::str(start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        e["end"] = dev::str(start.addSecs(3600).toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        e["Link"] = s.at("Link");
        e["UserId"] = s.at("UserId");
        agenda.append(std::move(e));
    }

    endpoint(QStringLiteral("ajandamget"), [this](const boost::json::object& body) -> Reply {
        const QString userId = dev::text(body, "user_id");
        if (!authorised(userId, dev::text(body, "token")))
            return refused();
        boost::json::array rows;
        for (const auto& e : agenda)
            if (dev::text(e, "UserId") == userId)
                rows.push_back(e);
        return { 200, rows };
    });

    // 1: added; 5001: this tender is already in the user's agenda (also when a request is resent).
    endpoint(QStringLiteral("ihaleadd"), [this](const boost::json::object& body) -> Reply {
        const QString userId = dev::text(body, "UserId");
        if (!authorised(userId, dev::text(body, "token")))
            return refused();
        const QString no = dev::text(body, "no");
        for (const auto& e : agenda)
            if (dev::text(e, "UserId") == userId && !no.isEmpty() && dev::text(e, "title") == no)
                return { 200, 5001 };
        const QString tar = dev::text(body, "tar");
        boost::json::object e;
        e["id"] = dev::str(QString::number(nextAgendaId++));
        e["Baslik"] = dev::str(dev::text(body, "bag"));
        e["title"] = dev::str(no);
        e["Aciklama"] = dev::str(dev::text(body, "aciklama"));
        e["color"] = "#FFAB40";
        e["start"] = dev::str(startOf(tar));
        e["end"] = dev::str(tar);
        e["Link"] = dev::str(dev::text(body, "links"));
        e["UserId"] = dev::str(userId);
        agenda.append(std::move(e));
        return { 200, 1 };
    });

    // 1: deleted; 0: no such entry of this user.
    endpoint(QStringLiteral("ajandasil"), [this](const boost::json::object& body) -> Reply {
        const QString userId = dev::text(body, "user_id");
        if (!authorised(userId, dev::text(body, "token")))
            return refused();
        const QString id = dev::text(body, "id");
        for (qsizetype i = 0; i < agenda.size(); ++i) {
            if (dev::text(agenda[i], "id") == id && dev::text(agenda[i], "UserId") == userId) {
                agenda.removeAt(i);
                return { 200, 1 };
            }
        }
        return { 200, 0 };
    });
}

// The entry keeps its length: start and end move by the same amount.
int DevServer::changeTrackedTender(const QString& no, const TenderChange& change)
{
    const QString startForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QString endForm = QStringLiteral("yyyy-MM-dd HH:mm");
    int changed = 0;
    for (boost::json::object& e : agenda) {
        if (dev::text(e, "title") != no)
            continue;
        const QDateTime start = QDateTime::fromString(dev::text(e, "start"), startForm);
        const QDateTime moved = change.applied(start);
        const qint64 shift = start.secsTo(moved);
        e["start"] = dev::str(moved.toString(startForm));
        e["end"] = dev::str(QDateTime::fromString(dev::text(e, "end"), endForm).addSecs(shift).toString(endForm));
        if (change.description)
            e["Aciklama"] = dev::str(*change.description);
        ++changed;
    }
    return changed;
}
