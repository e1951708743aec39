/*
 * Checks Araclarim's JSON decoding and encoding and the pure VehicleCard functions that turn a
 * record into what a vehicle card shows: day countdowns, the cost per kilometre, logo paths and
 * the spoken name. Nothing here touches the network or the App. Every countdown is measured
 * against the fixed now member, so expected day counts do not depend on when the test runs. The
 * countdown tables pair an optional date text with emptyIsNow, which decides whether an empty text
 * counts as now or as no date.
 */
#include "vehicles/Araclarim.h"
#include "vehicles/vehicle_card.h"

#include <QTest>

using VehicleCard::Countdown;

// The vehicle record's JSON form and what a card makes of a record.
class TestVehicleRecords : public QObject {
    Q_OBJECT

    static boost::json::value parse(const char* text) { return json::parse(QString::fromUtf8(text)); }

    // Tuesday 10 March 2026, 14:00 local time.
    const QDateTime now { QDate(2026, 3, 10), QTime(14, 0), Qt::LocalTime };

private Q_SLOTS:
    void readsEveryFieldAndWritesThemInOrder()
    {
        // Keys arrive in a different order from the one toJson writes: tarih is first here and
        // near the end on output. The empty a_model and the null a_sigorta cover the two kinds of
        // missing value.
        const char* full = R"({"tarih":"2024-01-01 10:00:00","id":"12","user_id":"7","a_marka":"İsuzu","a_model":"",
            "a_yakit":"Mazot","a_yili":"2015","a_plaka":"55c222","a_muayene":"2026-03-09","a_sigorta":null,
            "a_egsoz":"2026-04-01","a_kasko":"2000-10-10","a_bakimt":"2026-01-02","a_bakimk":"15200",
            "a_odeneny":"150","a_gidenk":"185","a_not":"iki\nsatır","aktifmi":"1",
            "parent":{"user_id":"7","fname":"Ali"}})";
        const Araclarim a = Araclarim::fromJson(parse(full));
        QCOMPARE(a.id, std::optional<QString>("12"));
        QCOMPARE(a.aMarka, std::optional<QString>("İsuzu"));
        QCOMPARE(a.aModel, std::optional<QString>("")); // empty, not absent
        QCOMPARE(a.aSigorta, std::nullopt);
        QCOMPARE(a.aNot, std::optional<QString>("iki\nsatır"));
        QCOMPARE(a.tarih, std::optional<QString>("2024-01-01 10:00:00"));
        QVERIFY(a.parent);
        QCOMPARE(a.parent->fname, std::optional<QString>("Ali"));

        // toJson writes a fixed key order whatever order was read. It writes every absent field as
        // null, including the members the parent object never had.
        QCOMPARE(json::serialize(a.toJson()),
            QStringLiteral(
                R"({"id":"12","user_id":"7","a_marka":"İsuzu","a_model":"","a_yakit":"Mazot","a_yili":"2015",)"
                R"("a_plaka":"55c222","a_muayene":"2026-03-09","a_sigorta":null,"a_egsoz":"2026-04-01",)"
                R"("a_kasko":"2000-10-10","a_bakimt":"2026-01-02","a_bakimk":"15200","a_odeneny":"150",)"
                R"("a_gidenk":"185","a_not":"iki\nsatır","aktifmi":"1","tarih":"2024-01-01 10:00:00",)"
                R"("parent":{"user_id":"7","fname":"Ali","lname":null,"token":null,"fcmtoken":null,)"
                R"("username":null,"Tel":null,"email":null}})"));
        // Decoding the encoded record gives the same record back, so no field is lost in either
        // direction.
        QCOMPARE(Araclarim::fromJson(a.toJson()), a);
        // A default record has 18 fields of its own plus parent, giving 19 nulls. If parent were
        // written as an object of nulls, its 8 members would make 26.
        QCOMPARE(json::serialize(Araclarim {}.toJson()).count("null"), 19);
    }

    void membersInAnyOrder()
    {
        // Unknown keys such as x and the near-miss a_markaX are skipped. A null a_marka leaves the
        // field unset, the same as a key never sent.
        const Araclarim a = Araclarim::fromJson(
            parse(R"({"tarih":"t","x":1,"a_plaka":"34 ABC 1","id":"5","a_marka":null,"a_markaX":"?","id":"6"})"));
        QCOMPARE(a.tarih, "t");
        QCOMPARE(a.aPlaka, "34 ABC 1");
        QCOMPARE(a.id, "6"); // the last of a repeated key
        QVERIFY(!a.aMarka);
        QVERIFY(!a.aModel);
    }

    // Types are strict. A number or boolean where text belongs, text where parent belongs, or an
    // array instead of an object throws DecodeError for the whole record instead of dropping one
    // field.
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("hasParent");
        // clang-format off
        QTest::newRow("no parent")          << QByteArray(R"({"id":"1"})") << true << false;
        QTest::newRow("parent null")        << QByteArray(R"({"id":"1","parent":null})") << true << false;
        QTest::newRow("parent object")      << QByteArray(R"({"id":"1","parent":{"user_id":"3"}})") << true << true;
        QTest::newRow("year as number")     << QByteArray(R"({"id":"1","a_yili":2015})") << false << false;
        QTest::newRow("id as number")       << QByteArray(R"({"id":1})") << false << false;
        QTest::newRow("status as boolean")  << QByteArray(R"({"aktifmi":true})") << false << false;
        QTest::newRow("parent as text")     << QByteArray(R"({"parent":"7"})") << false << false;
        QTest::newRow("not an object")      << QByteArray(R"(["1"])") << false << false;
        // clang-format on
    }
    void decoding()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QFETCH(bool, hasParent);
        // A record that decodes when rejection is expected fails at QVERIFY(accepted). One that
        // throws when acceptance is expected fails in the catch.
        try {
            const Araclarim a = Araclarim::fromJson(parse(text.constData()));
            QVERIFY(accepted);
            QCOMPARE(a.parent.has_value(), hasParent);
        } catch (const DecodeError&) {
            QVERIFY(!accepted);
        }
    }

    // Countdowns count whole days from now to the date, truncated toward zero, and a date without
    // a time is taken at midnight. Seen at 14:00, tomorrow is 10 hours away and reads 0, and the
    // day after is 34 hours away and reads 1. Overdue follows the truncated count, so only a
    // negative count is overdue.
    void countdown_data()
    {
        QTest::addColumn<std::optional<QString>>("date");
        QTest::addColumn<bool>("emptyIsNow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("overdue");
        // The kasko placeholder date's count as a negative number, so the expected text follows
        // the fixed now member.
        const QString far = QString::number(-QDate(2000, 10, 10).daysTo(now.date()));
        using T = std::optional<QString>;
        // clang-format off
        QTest::newRow("yesterday")                  << T("2026-03-09") << true << "-1 Gün\n   Kaldı" << true;
        QTest::newRow("today")                      << T("2026-03-10") << true << "0 Gün\n   Kaldı" << false;
        // Midnight tomorrow is only 10 hours after now, which truncates to 0.
        QTest::newRow("tomorrow seen at 14:00")     << T("2026-03-11") << true << "0 Gün\n   Kaldı" << false;
        QTest::newRow("the day after tomorrow")     << T("2026-03-12") << true << "1 Gün\n   Kaldı" << false;
        QTest::newRow("exactly one day ahead")      << T("2026-03-11 14:00:00") << true << "1 Gün\n   Kaldı" << false;
        // One microsecond short of 24 hours still truncates to 0. Six fraction digits are
        // accepted.
        QTest::newRow("a microsecond short")        << T("2026-03-11 13:59:59.999999") << true << "0 Gün\n   Kaldı" << false;
        // Just under a full day behind truncates to 0, so the date is not overdue.
        QTest::newRow("truncated toward zero")      << T("2026-03-09 14:00:00.000001") << true << "0 Gün\n   Kaldı" << false;
        QTest::newRow("a whole day behind")         << T("2026-03-09 14:00") << true << "-1 Gün\n   Kaldı" << true;
        // With emptyIsNow false, a real past date still counts and is overdue. Only an empty text
        // turns into "no date".
        QTest::newRow("no casco")                   << T("2000-10-10") << false << far + " Gün\n   Kaldı" << true;
        // The same empty text reads 0 days when it stands for now, and the "no date" text when it
        // does not.
        QTest::newRow("empty inspection counts now")<< T("") << true << "0 Gün\n   Kaldı" << false;
        QTest::newRow("empty casco")                << T("") << false << "Tarih Yok" << false;
        QTest::newRow("absent")                     << T() << true << "Tarih Yok" << false;
        // Only year-month-day order parses. An impossible calendar day is also unreadable instead
        // of rolling over into the next month.
        QTest::newRow("day first")                  << T("10.03.2026") << true << "Tarih Okunamadı" << false;
        QTest::newRow("no such day")                << T("2026-02-30") << true << "Tarih Okunamadı" << false;
        // One-digit month and day are accepted.
        QTest::newRow("one-digit month and day")    << T("2026-3-9") << true << "-1 Gün\n   Kaldı" << true;
        // A T separator and surrounding spaces are accepted as well.
        QTest::newRow("T between date and time")    << T("2026-03-11T14:00") << true << "1 Gün\n   Kaldı" << false;
        QTest::newRow("spaces around")              << T(" 2026-03-12 ") << true << "1 Gün\n   Kaldı" << false;
        // A time needs at least hours and minutes. Seven fraction digits, hour 24, a two-digit
        // year and trailing text are all refused.
        QTest::newRow("an hour alone")              << T("2026-03-12 14") << true << "Tarih Okunamadı" << false;
        QTest::newRow("seven fraction digits")      << T("2026-03-12 14:00:00.1234567") << true << "Tarih Okunamadı" << false;
        QTest::newRow("no such hour")               << T("2026-03-12 24:00") << true << "Tarih Okunamadı" << false;
        QTest::newRow("two-digit year")             << T("26-03-12") << true << "Tarih Okunamadı" << false;
        QTest::newRow("something after it")         << T("2026-03-12x") << true << "Tarih Okunamadı" << false;
        // clang-format on
    }
    void countdown()
    {
        QFETCH(std::optional<QString>, date);
        QFETCH(bool, emptyIsNow);
        QFETCH(QString, text);
        QFETCH(bool, overdue);
        // countdownText formats the returned value. Absent and unreadable dates get their own
        // texts instead of a number.
        const Countdown c = VehicleCard::countdown(date, now, emptyIsNow);
        QCOMPARE(VehicleCard::countdownText(c), text);
        QCOMPARE(c.overdue(), overdue);
    }

    // The card shows 0 days for an empty inspection date and leaves the record as it was.
    void cardWritesNothingIntoTheRecord()
    {
        Araclarim a;
        // A present but empty string, distinct from an unset optional.
        a.aMuayene = QString();
        a.aSigorta = QStringLiteral("2026-03-09");
        a.aEgsoz = QString();
        a.aKasko = QStringLiteral("2000-10-10");
        a.aOdeneny = QStringLiteral("150");
        a.aGidenk = QStringLiteral("185");
        // A copy that proves card() only reads the record: the empty dates are not filled with now
        // in the stored fields.
        const Araclarim before = a;
        const VehicleCard::Card card = VehicleCard::card(a, now);
        QCOMPARE(a, before);
        QVERIFY(card.sigorta.overdue);
        QCOMPARE(card.muayene.text, QStringLiteral("0 Gün\n   Kaldı"));
        QVERIFY(!card.muayene.overdue);
        QCOMPARE(card.odenen, QStringLiteral("150 ₺")); // as stored
        // 150 over 185 is about 0.8108, shown with two decimals as 0.81.
        QCOMPARE(card.kmYakan, QStringLiteral("0.81 Krş"));
        // What is missing shows as a dash, never as "null" or "NaN".
        QCOMPARE(card.marka, QStringLiteral("-"));
        // Year and plate are joined with a space, so both missing give two dashes.
        QCOMPARE(card.yiliPlaka, QStringLiteral("- -"));
        // The maintenance values go on two lines, each a dash when missing.
        QCOMPARE(card.bakim, QStringLiteral("-\n-"));
        // A missing make falls back to the default logo.
        QCOMPARE(card.logo, QString::fromLatin1(VehicleCard::fallbackLogo));
    }

    // A screen reader hears the plate and the date that is due first; one passed comes before one
    // still ahead, the casco placeholder is no date, and a card with no countdown is its plate.
    void spokenName_data()
    {
        QTest::addColumn<std::optional<QString>>("plaka");
        QTest::addColumn<std::optional<QString>>("muayene");
        QTest::addColumn<std::optional<QString>>("sigorta");
        QTest::addColumn<std::optional<QString>>("kasko");
        QTest::addColumn<QString>("spoken");
        using T = std::optional<QString>;
        // clang-format off
        QTest::newRow("inspection first")  << T("34 ABC 123") << T("2026-03-22 14:00") << T("2026-05-01") << T() << "34 ABC 123, muayene 12 gün";
        QTest::newRow("insurance passed")  << T("06 KB 1") << T("2026-03-22") << T("2026-03-05 14:00") << T() << "06 KB 1, sigorta 5 gün geçti";
        // The kasko placeholder is left out instead of being chosen as the longest-passed date.
        QTest::newRow("casco placeholder") << T("06 KB 1") << T("2026-03-22 14:00") << T("2026-05-01") << T("2000-10-10") << "06 KB 1, muayene 12 gün";
        // Unreadable dates drop out, and with none left only the plate is spoken.
        QTest::newRow("no date counts")    << T("35 A 5") << T("x") << T("x") << T() << "35 A 5";
        QTest::newRow("no plate")          << T() << T("x") << T("x") << T() << "-";
        // clang-format on
    }
    void spokenName()
    {
        QFETCH(std::optional<QString>, plaka);
        QFETCH(std::optional<QString>, muayene);
        QFETCH(std::optional<QString>, sigorta);
        QFETCH(std::optional<QString>, kasko);
        QFETCH(QString, spoken);
        Araclarim a;
        a.aPlaka = plaka;
        a.aMuayene = muayene;
        a.aSigorta = sigorta;
        // The exhaust date is unreadable in every row, so it never takes part in the choice.
        a.aEgsoz = QStringLiteral("unreadable");
        a.aKasko = kasko;
        QCOMPARE(VehicleCard::card(a, now).spoken, spoken);
    }

    // The amount is divided by the distance and shown with two decimals, a half rounding up. A
    // zero distance, text that is not a plain dot-decimal number, or a missing value gives a dash
    // instead of NaN or infinity.
    void kmYakan_data()
    {
        QTest::addColumn<std::optional<QString>>("odeneny");
        QTest::addColumn<std::optional<QString>>("gidenk");
        QTest::addColumn<QString>("text");
        using T = std::optional<QString>;
        // clang-format off
        QTest::newRow("150 over 185")      << T("150") << T("185") << "0.81 Krş";
        QTest::newRow("fill-in values")    << T("1") << T("1") << "1.00 Krş";
        // 150.5 over 2 is 75.25.
        QTest::newRow("decimals")          << T("150.5") << T("2") << "75.25 Krş";
        // 0.125 is exact in binary, so this row tests real half-up rounding, not floating-point
        // noise.
        QTest::newRow("a half rounds up")  << T("0.125") << T("1") << "0.13 Krş";
        QTest::newRow("no kilometres")     << T("150") << T("0") << "-";
        QTest::newRow("nothing at all")    << T("0") << T("0") << "-";
        // A comma decimal is refused, not read as 1.5.
        QTest::newRow("decimal comma")     << T("1,5") << T("1") << "-";
        QTest::newRow("words")             << T("yüz") << T("185") << "-";
        QTest::newRow("empty amount")      << T("") << T("185") << "-";
        QTest::newRow("absent distance")   << T("150") << T() << "-";
        // clang-format on
    }
    void kmYakan()
    {
        QFETCH(std::optional<QString>, odeneny);
        QFETCH(std::optional<QString>, gidenk);
        QFETCH(QString, text);
        QCOMPARE(VehicleCard::kmYakan(odeneny, gidenk), text);
    }

    // logoPath lowercases the make into a path under assets/araclogo. logoSource uses that path
    // only when it gives a picture, and the fallback otherwise. An absent make has no path at all,
    // while an empty one still gives .png.
    void logoPath_data()
    {
        QTest::addColumn<std::optional<QString>>("marka");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("source");
        using T = std::optional<QString>;
        const QString fallback = QString::fromLatin1(VehicleCard::fallbackLogo);
        // clang-format off
        QTest::newRow("Ford")          << T("Ford") << "assets/araclogo/ford.png" << "qrc:/assets/araclogo/ford.png";
        QTest::newRow("BMC")           << T("BMC") << "assets/araclogo/bmc.png" << "qrc:/assets/araclogo/bmc.png";
        QTest::newRow("Diger")         << T("Diger") << "assets/araclogo/diger.png" << "qrc:/assets/araclogo/diger.png";
        QTest::newRow("isuzu")         << T("isuzu") << "assets/araclogo/isuzu.png" << "qrc:/assets/araclogo/isuzu.png";
        // Both spellings of this make map to the same file.
        QTest::newRow("İsuzu")         << T("İsuzu") << "assets/araclogo/isuzu.png" << "qrc:/assets/araclogo/isuzu.png";
        QTest::newRow("no picture")    << T("Skoda") << "assets/araclogo/skoda.png" << fallback;
        QTest::newRow("empty")         << T("") << "assets/araclogo/.png" << fallback;
        QTest::newRow("absent")        << T() << "" << fallback;
        // A make that climbs out of the folder still gets a path, but logoSource gives the
        // fallback for it.
        QTest::newRow("another folder")<< T("../splashlogo") << "assets/araclogo/../splashlogo.png" << fallback;
        // clang-format on
    }
    void logoPath()
    {
        QFETCH(std::optional<QString>, marka);
        QFETCH(QString, path);
        QFETCH(QString, source);
        QCOMPARE(VehicleCard::logoPath(marka), path);
        QCOMPARE(VehicleCard::logoSource(marka), source);
    }

    void everyOfferedMakeHasItsPicture()
    {
        const QStringList makes { "Ford", "BMC", "Citroen", "Diger", "Fiat", "Hyundai", "Iveco", "İsuzu", "isuzu",
            "MAN", "Mercedes", "Mitsubishi", "Neoplan", "Opel", "Otokar", "Otoyol", "Peugeot", "Renault", "Temsa",
            "Volkswagen", "Dacia", "Honda", "Toyota", "Kia" };
        // Each listed make must have its picture compiled into the resources under :/.
        for (const QString& make : makes)
            QVERIFY2(QFile::exists(":/" + VehicleCard::logoPath(make)), qPrintable(make));
        // fallbackLogo is a qrc: URL. Dropping its first three characters turns qrc:/x into :/x, a
        // resource path QFile can open.
        QVERIFY(QFile::exists(QString::fromLatin1(VehicleCard::fallbackLogo).mid(3)));
    }
};

QTEST_MAIN(TestVehicleRecords)
#include "tst_vehicle_records.moc"
