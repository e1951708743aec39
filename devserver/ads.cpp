// The ads board: ilanget, userilanget, ilandetay, ilangonder, userilansil, bildirim.
// The approved board is generated once from the word lists of seed/ads.json, so that it has
// many pages in every category; posted ads wait adApprovalSeconds before they are approved.
#include "DevServer.h"

#include <QDateTime>
#include <QTimer>

namespace {

// The 27 keys every ad record carries, in this order. blankAd and ownAd use the list to decide
// which keys exist.
const char* const adKeys[] = { "id", "UserId", "KategoriID", "Iladib", "ilceadib", "mahalleadib", "iladi", "ilceadi",
    "mahalleadi", "basTarih", "bitTarih", "basSaat", "bitSaat", "aMarka", "aModel", "aOzelllik", "aYas", "aKapasite",
    "ucret", "ehliyet", "src", "psiko", "sYas", "baslik", "mesaj", "tarih", "aktifmi" };

// Upper case with the Turkish letters folded to ASCII, as the app sends places.
QString requestForm(const QString& name)
{
    QString s = name.toUpper();
    const std::pair<QChar, QChar> folds[]
        = { { u'Ş', u'S' }, { u'Ğ', u'G' }, { u'Ç', u'C' }, { u'İ', u'I' }, { u'Ö', u'O' }, { u'Ü', u'U' } };
    for (const auto& [from, to] : folds)
        s.replace(from, to);
    return s;
}

// A fixed sequence, so that every run serves the same board.
struct Dice {
    quint32 state;
    int operator()(int n)
    {
        // One linear congruential step, with the state wrapping modulo 2^32 through unsigned
        // arithmetic. The low 8 bits are dropped before the modulo, and the result lies in 0..n-1
        // for a positive n.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<quint32>(n));
    }
};

// as_string throws when the value is not a string, so the seed word lists must hold only strings.
QString str(const boost::json::value& v) { return QString::fromUtf8(v.as_string().data(), v.as_string().size()); }

// A blank ad: all 27 keys, null.
boost::json::object blankAd()
{
    boost::json::object o;
    for (const char* k : adKeys)
        o[k] = nullptr;
    return o;
}

void setPlace(boost::json::object& ad, const QString& il, const QString& ilce, const QString& mahalle)
{
    // The b-suffixed keys hold the request form the app filters on, and the others keep the
    // display form. For example, "Kadıköy" is stored as "KADIKOY" and as "Kadıköy". The
    // neighbourhood is stored unchanged in both.
    ad["Iladib"] = dev::str(requestForm(il));
    ad["ilceadib"] = dev::str(requestForm(ilce));
    ad["mahalleadib"] = dev::str(mahalle);
    ad["iladi"] = dev::str(il);
    ad["ilceadi"] = dev::str(ilce);
    ad["mahalleadi"] = dev::str(mahalle);
}

// Neither helper pads with zeros. For example, 425 minutes gives "7:5", and month 3 day 5 gives a
// date ending in "-3-5".
QString timeText(int minutes) { return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60); }
QString dateText(const QDate& d) { return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day()); }

QList<boost::json::object> generateBoard(const boost::json::object& seed)
{
    const auto& provinces = seed.at("provinces").as_array();
    const auto& mahalleler = seed.at("mahalleler").as_array();
    const auto& vehicles = seed.at("vehicles").as_array();
    const auto& titles = seed.at("titles").as_object();
    const auto& messages = seed.at("messages").as_array();
    const auto& prices = seed.at("prices").as_array();
    const auto& owners = seed.at("owners").as_array();
    const int count = static_cast<int>(seed.at("board").as_int64());
    // Every field draws from one sequence in a fixed order. Some draws happen only on some
    // branches, so adding, removing or reordering any dice call changes every later ad on the
    // board.
    Dice dice { 20260915u };
    QList<boost::json::object> board;
    const QDateTime newest(QDate(2026, 12, 14), QTime(18, 30));
    for (int i = 0; i < count; ++i) {
        boost::json::object ad = blankAd();
        const int kategori = 1 + dice(4);
        const QString k = QString::number(kategori);
        const auto& province = provinces.at(dice(static_cast<int>(provinces.size()))).as_object();
        const auto& ilceler = province.at("ilceler").as_array();
        // The owner is drawn from all entries of the owners list except the last two.
        ad["UserId"] = owners.at(dice(static_cast<int>(owners.size()) - 2)).as_object().at("user_id");
        ad["KategoriID"] = dev::str(k);
        setPlace(ad, dev::text(province, "ad"), str(ilceler.at(dice(static_cast<int>(ilceler.size())))),
            str(mahalleler.at(dice(static_cast<int>(mahalleler.size())))));
        // The start falls a whole number of weeks, 0 to 19, after the base day. The end is 3 to 9
        // months after the start.
        const QDate start = QDate(2026, 9, 7).addDays(7 * dice(20));
        ad["basTarih"] = dev::str(dateText(start));
        ad["bitTarih"] = dev::str(dateText(start.addMonths(3 + dice(7))));
        // The start time is 6:30 plus 0 to 17 steps of five minutes, so 6:30 to 7:55. When
        // present, the end time is 15:00 to 17:25.
        ad["basSaat"] = dev::str(timeText(6 * 60 + 30 + 5 * dice(18)));
        if (dice(6) != 0)
            ad["bitSaat"] = dev::str(timeText(15 * 60 + 5 * dice(30)));
        // Vehicle owners describe their vehicle; drivers and job owners mostly do not.
        if (kategori != 4 && dice(5) != 0) {
            const auto& v = vehicles.at(dice(static_cast<int>(vehicles.size()))).as_object();
            for (const char* key : { "aMarka", "aModel", "aOzelllik", "aKapasite", "aYas" })
                ad[key] = v.at(key);
        }
        // Categories 3 and 4 also get driver fields: licence class D or E, with "var" on src,
        // "var" on psiko two times in three, and an age of 28 to 52 as text.
        if (kategori >= 3) {
            ad["ehliyet"] = dice(2) ? "D" : "E";
            ad["src"] = "var";
            ad["psiko"] = dice(3) ? "var" : "yok";
            ad["sYas"] = dev::str(QString::number(28 + dice(25)));
        }
        if (dice(7) != 0)
            ad["ucret"] = prices.at(dice(static_cast<int>(prices.size())));
        const auto& ts = titles.at(k.toStdString()).as_array();
        ad["baslik"] = ts.at(dice(static_cast<int>(ts.size())));
        if (dice(8) != 0)
            ad["mesaj"] = messages.at(dice(static_cast<int>(messages.size())));
        // The ad with index i is i × 2600 seconds older than the newest ad, minus a further 0 to
        // 1999 seconds. Because 2000 < 2600, each ad is strictly older than the one before it.
        ad["tarih"] = dev::str(newest.addSecs(-i * 2600 - dice(2000)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        ad["aktifmi"] = "1";
        board.append(ad);
    }
    return board;
}

boost::json::object ownAd(const boost::json::object& s)
{
    boost::json::object ad = blankAd();
    // Only seed members that are among the 27 ad keys are copied. The place keys are then
    // overwritten from il, ilce and mahalleadib of the seed entry.
    for (const auto& [key, value] : s)
        if (ad.contains(key))
            ad[key] = value;
    setPlace(ad, dev::text(s, "il"), dev::text(s, "ilce"), dev::text(s, "mahalleadib"));
    return ad;
}

bool sameText(const boost::json::object& o, const char* key, const QString& value)
{
    // A missing or null field never matches, not even an empty value.
    return dev::isText(o, key) && dev::text(o, key) == value;
}

} // namespace

void DevServer::addAdEndpoints()
{
    const boost::json::object seed = readSeed(m_seedDir, QStringLiteral("ads.json")).as_object();
    for (const auto& o : seed.at("owners").as_array())
        adOwners.insert(dev::text(o.as_object(), "user_id"), o.as_object());
    QList<boost::json::object> all = generateBoard(seed);
    for (const auto& o : seed.at("own").as_array())
        all.append(ownAd(o.as_object()));
    // Newest first, as the back end lists them; ids grow with age reversed.
    std::stable_sort(all.begin(), all.end(),
        [](const auto& a, const auto& b) { return dev::text(a, "tarih") > dev::text(b, "tarih"); });
    // Ids are numbered 1..N after sorting, so id "1" is the newest ad. m_lastAdId keeps counting
    // for ads posted later. The timestamp text is zero-padded, so comparing it as text orders by
    // time, and an ad without tarih sorts last.
    for (auto& ad : all) {
        ad["id"] = dev::str(QString::number(++m_lastAdId));
        ads.append(ad);
    }

    endpoint(QStringLiteral("ilanget"), [this](const boost::json::object& body) -> Reply {
        // Page and limit must arrive as JSON strings. A number or a missing value reads as 0 and
        // answers 400, as does a limit above 100.
        const int page = dev::text(body, "page_number").toInt();
        const int limit = dev::text(body, "page_limit").toInt();
        if (page < 1 || limit < 1 || limit > 100)
            return { 400, dev::message("mesaj", QStringLiteral("Geçersiz sayfa")) };
        const bool anyKategori = !dev::isText(body, "KategoriID");
        // A filter applies only when its value is a string, so null or absent means any category
        // or any province.
        const bool anyIl = !dev::isText(body, "Iladib");
        boost::json::array out;
        // skip counts only ads that pass every filter. For example, page 3 with limit 10 passes
        // over 20 matching ads and returns up to the next 10. A page past the end answers an empty
        // array.
        int skip = (page - 1) * limit;
        for (const auto& ad : ads) {
            if (!sameText(ad, "aktifmi", QStringLiteral("1")))
                continue;
            if (!anyKategori && !sameText(ad, "KategoriID", dev::text(body, "KategoriID")))
                continue;
            if (!anyIl && !sameText(ad, "Iladib", dev::text(body, "Iladib")))
                continue;
            if (skip-- > 0)
                continue;
            out.push_back(ad);
            if (static_cast<int>(out.size()) == limit)
                break;
        }
        return { 200, out };
    });

    endpoint(QStringLiteral("userilanget"), [this](const boost::json::object& body) -> Reply {
        const Account* user = authorised(dev::text(body, "user_id"), dev::text(body, "token"));
        if (!user)
            return { 401, dev::message("mesaj", QStringLiteral("Yetkisiz")) };
        boost::json::array out;
        // The user's own ads are listed in board order, and ads still waiting for approval are
        // included.
        for (const auto& ad : ads)
            if (sameText(ad, "UserId", user->userId))
                out.push_back(ad);
        return { 200, out };
    });

    endpoint(QStringLiteral("ilandetay"), [this](const boost::json::object& body) -> Reply {
        const QString id = dev::text(body, "id");
        for (const auto& ad : ads) {
            if (!sameText(ad, "id", id))
                continue;
            const QString ownerId = dev::text(ad, "UserId");
            // Only the owner's contact record is returned, with every key null unless it is found.
            // A seeded owner supplies all five keys from its record, and at() throws if one is
            // missing. A signed-up account fills four keys and leaves fcmtoken null.
            boost::json::object owner { { "fname", nullptr }, { "lname", nullptr }, { "email", nullptr },
                { "Tel", nullptr }, { "fcmtoken", nullptr } };
            if (adOwners.contains(ownerId)) {
                for (auto& [key, value] : owner)
                    value = adOwners[ownerId].at(key);
            } else {
                for (const Account& a : accounts) {
                    if (a.userId != ownerId)
                        continue;
                    owner["fname"] = dev::str(a.fname);
                    owner["lname"] = dev::str(a.lname);
                    owner["email"] = dev::str(a.email);
                    owner["Tel"] = dev::str(a.tel);
                }
            }
            return { 200, owner };
        }
        return { 404, dev::message("mesaj", QStringLiteral("İlan bulunamadı")) };
    });

    endpoint(QStringLiteral("ilangonder"), [this](const boost::json::object& body) -> Reply {
        // This request names the user as UserId, where the other endpoints use user_id.
        const Account* user = authorised(dev::text(body, "UserId"), dev::text(body, "token"));
        if (!user)
            return { 401, dev::message("mesaj", QStringLiteral("Yetkisiz")) };
        // A missing title or message answers 200 with 0, not an error status.
        if (dev::text(body, "baslik").trimmed().isEmpty() || dev::text(body, "mesaj").trimmed().isEmpty())
            return { 200, 0 };
        boost::json::object ad = blankAd();
        ad["id"] = dev::str(QString::number(++m_lastAdId));
        ad["UserId"] = dev::str(user->userId);
        const std::pair<const char*, const char*> fields[]
            = { { "KategoriID", "KategoriID" }, { "il", "Iladib" }, { "ilce", "ilceadib" },
                  { "mahalle", "mahalleadib" }, { "bas", "basTarih" }, { "bit", "bitTarih" }, { "ucret", "ucret" },
                  { "basSaat", "basSaat" }, { "bitSaat", "bitSaat" }, { "baslik", "baslik" }, { "mesaj", "mesaj" } };
        // Request names map onto record keys. Only string values are copied, so numbers and nulls
        // leave the field null.
        for (const auto& [from, to] : fields)
            if (dev::isText(body, from))
                ad[to] = body.at(from);
        ad["mahalleadi"] = ad["mahalleadib"];
        ad["tarih"] = dev::str(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        ad["aktifmi"] = "0";
        const QString id = dev::text(ad, "id");
        // Prepending keeps the list newest-first. The ad starts with aktifmi "0", so ilanget
        // leaves it out until the timer approves it.
        ads.prepend(ad);
        // The operators approve it a little later, so that the approval shows in the app.
        QTimer::singleShot(adApprovalSeconds * 1000, [this, id] {
            // The ad is found again by id, not by index, because ads may be added or removed
            // before the timer fires. If the ad was deleted, nothing changes. The timer needs a
            // running Qt event loop.
            for (auto& a : ads)
                if (sameText(a, "id", id))
                    a["aktifmi"] = "1";
        });
        return { 200, 1 };
    });

    endpoint(QStringLiteral("userilansil"), [this](const boost::json::object& body) -> Reply {
        const Account* user = authorised(dev::text(body, "user_id"), dev::text(body, "token"));
        if (!user)
            return { 401, dev::message("mesaj", QStringLiteral("Yetkisiz")) };
        for (qsizetype i = 0; i < ads.size(); ++i) {
            if (!sameText(ads[i], "id", dev::text(body, "id")))
                continue;
            // An ad of another user answers 403 and stays on the board. An unknown id answers 404.
            if (!sameText(ads[i], "UserId", user->userId))
                return { 403, 0 };
            ads.removeAt(i);
            return { 200, 1 };
        }
        return { 404, 0 };
    });

    endpoint(QStringLiteral("bildirim"), [this](const boost::json::object& body) -> Reply {
        const Account* user = authorised(dev::text(body, "user_id"), dev::text(body, "token"));
        if (!user)
            return { 401, dev::message("mesaj", QStringLiteral("Yetkisiz")) };
        if (dev::text(body, "to").isEmpty())
            return { 200, 0 };
        // The request body is stored as it came, and the user and recipient ids are logged.
        notifications.append(body);
        qInfo("bildirim: %s -> %s", qPrintable(user->userId), qPrintable(dev::text(body, "to")));
        return { 200, 1 };
    });
}
