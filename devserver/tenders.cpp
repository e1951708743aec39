// ihale: tenders of seed/tenders.json, generated once at start over the weeks before and after
// today across many provinces (more in the large ones), so that any province and range the
// screens ask for has something to show.
#include "DevServer.h"

#include <QTime>

#include <algorithm>

namespace {

quint64 mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

QStringList texts(const boost::json::object& o, const char* key)
{
    QStringList out;
    for (const auto& v : o.at(key).as_array())
        out << QString::fromUtf8(v.as_string().data(), qsizetype(v.as_string().size()));
    return out;
}

} // namespace

void DevServer::addTenderEndpoints()
{
    const boost::json::object seed = readSeed(m_seedDir, QStringLiteral("tenders.json")).as_object();
    const int count = int(seed.at("count").to_number<double>());
    const int before = int(seed.at("daysBefore").to_number<double>());
    const int after = int(seed.at("daysAfter").to_number<double>());
    const QString linkBase = dev::text(seed, "linkBase");
    const QStringList busy = texts(seed, "busyProvinces");
    const QStringList names = texts(seed, "names");
    const QStringList institutions = texts(seed, "institutions");
    const QStringList shortInstitutions = texts(seed, "shortInstitutions");
    const QStringList descriptions = texts(seed, "descriptions");

    // All tender dates are taken relative to the day the server starts, so the same seed always
    // gives tenders behind and ahead of the current date.
    const QDate today = QDate::currentDate();
    QList<std::pair<QDateTime, boost::json::object>> made;
    for (int i = 0; i < count; ++i) {
        // Each tender gets its own random stream that depends only on its index, so tender i makes
        // the same choices at every start. Only its date shifts with today.
        quint64 r = mix(quint64(i) * 7919 + 17);
        const auto next = [&r](int n) {
            r = mix(r);
            // Gives 0 to n-1, so every list drawn from here must be non-empty.
            return int(r % quint64(n));
        };
        // Half of the tenders go to the large provinces.
        const Province* province = nullptr;
        // There is a one-in-two chance of drawing from the busy list. If the drawn name matches no
        // province, the uniform pick below is used instead.
        if (next(2) == 0) {
            const QString name = busy[next(int(busy.size()))];
            for (const Province& p : provinces)
                if (p.name == name)
                    province = &p;
        }
        if (!province)
            province = &provinces[next(int(provinces.size()))];
        // A province without districts uses its own name as the district.
        const QString district = province->districts.isEmpty()
            ? province->name
            : province->districts[next(int(province->districts.size()))];
        // With daysBefore 30 and daysAfter 60, next(91) gives 0 to 90, so the offset runs from -30
        // to +60 days. The time is 09:00 to 15:45 in quarter hours.
        const QDateTime when(today.addDays(next(before + after + 1) - before), QTime(9 + next(7), next(4) * 15));
        // The year turns in July: a tender in March gives {yil} as the previous calendar year and
        // {yil2} as the current one.
        const int year = when.date().month() >= 7 ? when.date().year() : when.date().year() - 1;
        // Every call draws five values, whether or not the text holds those placeholders, so the
        // draws that follow stay in step.
        const auto fill = [&](QString t) {
            return t.replace(QStringLiteral("{il}"), province->name)
                .replace(QStringLiteral("{ilce}"), district)
                .replace(QStringLiteral("{kurum_kisa}"), shortInstitutions[next(int(shortInstitutions.size()))])
                .replace(QStringLiteral("{n}"), QString::number(3 + next(28)))
                .replace(QStringLiteral("{arac}"), QString::number(2 + next(24)))
                .replace(QStringLiteral("{gun}"), QString::number(next(2) ? 180 : 175))
                .replace(QStringLiteral("{model}"), QString::number(today.year() - 12 + next(4)))
                .replace(QStringLiteral("{yil2}"), QString::number(year + 1))
                .replace(QStringLiteral("{yil}"), QString::number(year));
        };
        // Uses mix(r) without advancing r and gives six digits from 100000 to 999999 after the
        // tender's year. Two tenders can share a number, which changeTender accepts.
        const QString no = QStringLiteral("%1/%2").arg(when.date().year()).arg(100000 + int(mix(r) % 900000));
        boost::json::object t;
        t["no"] = dev::str(no);
        t["name"] = dev::str(fill(names[next(int(names.size()))]));
        t["bag"] = dev::str(fill(institutions[next(int(institutions.size()))]));
        t["tar"] = dev::str(when.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        t["aciklama"] = dev::str(fill(descriptions[next(int(descriptions.size()))]));
        // A number such as "2025/123456" is appended to linkBase as "2025-123456".
        t["link"] = dev::str(linkBase + QString(no).replace(QLatin1Char('/'), QLatin1Char('-')));
        t["plaka"] = dev::str(province->plate); // the server's own; stripped from answers
        made.append({ when, std::move(t) });
    }
    // Sorting is stable, so tenders at the same minute keep their generation order. The endpoint
    // answers in date order.
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [when, t] : made)
        tenders.append(std::move(t));

    // The province arrives as its plate code; the district is never used.
    endpoint(QStringLiteral("ihale"), [this](const boost::json::object& body) -> Reply {
        // A date that is missing or unreadable in either bound answers 400 before any filtering.
        const QDate bas = dev::queryDate(dev::text(body, "bas"));
        const QDate bit = dev::queryDate(dev::text(body, "bit"));
        if (!bas.isValid() || !bit.isValid())
            return { 400, dev::message("mesaj", QStringLiteral("Tarih aralığı eksik")) };
        const QString il = dev::text(body, "il");
        boost::json::array rows;
        for (const boost::json::object& t : tenders) {
            // The first ten characters of "yyyy-MM-dd HH:mm" are the day. Both bounds are
            // inclusive.
            const QDate day = QDate::fromString(dev::text(t, "tar").left(10), Qt::ISODate);
            // An empty il keeps every province.
            if (day < bas || day > bit || (!il.isEmpty() && dev::text(t, "plaka") != il))
                continue;
            // Working on a copy keeps plaka in the stored list for later filtering.
            boost::json::object row = t;
            row.erase("plaka");
            rows.push_back(std::move(row));
        }
        return { 200, rows };
    });
}

// Changes every tender carrying this number and returns how many there were, 0 if none.
int DevServer::changeTender(const QString& no, const TenderChange& change)
{
    const QString form = QStringLiteral("yyyy-MM-dd HH:mm");
    int changed = 0;
    for (boost::json::object& t : tenders) {
        if (dev::text(t, "no") != no)
            continue;
        // Reads the date in the same form it was written in, so the change works on the stored
        // minute.
        t["tar"] = dev::str(change.applied(QDateTime::fromString(dev::text(t, "tar"), form)).toString(form));
        if (change.description)
            t["aciklama"] = dev::str(*change.description);
        ++changed;
    }
    // The list stays in date order, as it was made.
    std::stable_sort(tenders.begin(), tenders.end(),
        [](const auto& a, const auto& b) { return dev::text(a, "tar") < dev::text(b, "tar"); });
    return changed;
}
