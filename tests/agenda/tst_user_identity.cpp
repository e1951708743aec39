#include "agenda/AjandamListPageState.h"
#include "agenda/AjandamService.h"
#include "app/App.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "vehicles/AraclarimListPageState.h"
#include "vehicles/ChildrenService.h"

#include <QtTest>

// Every request that acts for the signed-in user, on the wire, for user records of each shape:
// the id and token go as the record holds them, and a member the record lacks goes as null.
class TestUserIdentity : public QObject {
    Q_OBJECT

    FakeBackend backend;
    std::unique_ptr<App> app;

    // Sends one request the way the app does: the two list fetches through their screens (the
    // screen hands the user over), the writes through their services (which read the user).
    void send(const QString& request)
    {
        AjandamService agenda(app->mobileApi());
        ChildrenService vehicles(app->mobileApi());
        Araclarim vehicle;
        vehicle.id = "12";
        vehicle.aModel = "Transit";
        if (request == "ajandamget")
            (new AjandamListPageState(app->services(), this))->fetchAjandamList();
        else if (request == "aracget")
            (new AraclarimListPageState(app->services(), this))->fetch();
        else if (request == "ihaleadd")
            agenda.ajandaadd(
                "Servis İhalesi", "2026/1", "2026-12-20", "Açıklama", "https://ihale.example.com.tr/ilan/1");
        else if (request == "ajandasil")
            agenda.ajandaSil("41");
        else if (request == "aracgonder")
            vehicles.aracGonder(vehicle);
        else if (request == "aracduzenle")
            vehicles.aracDuzenle(vehicle);
        else if (request == "aracsil")
            vehicles.aracSil("12");
    }

private Q_SLOTS:
    void initTestCase() { app = std::make_unique<App>(backend.settings(), QString()); }
    void cleanup()
    {
        Utils::clearCurrentUser();
        qDeleteAll(findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly));
    }

    void bodies_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<Parent>("user");
        QTest::addColumn<QByteArray>("body");

        // The vehicle fields after the identity keys of both vehicle writes.
        const QByteArray nullFields = R"("a_marka":null,"a_model":"Transit","a_yakit":null,"a_yili":null,)"
                                      R"("a_plaka":null,"a_muayene":null,"a_sigorta":null,"a_egsoz":null,)"
                                      R"("a_kasko":null,"a_bakimt":null,"a_bakimk":null,"a_odeneny":null,)"
                                      R"("a_gidenk":null,"a_not":null)";
        // Each body without its braces.
        const QList<std::pair<const char*, QByteArray>> requests {
            { "ajandamget", R"("user_id":%1,"token":%2)" },
            { "ihaleadd",
                R"("UserId":%1,"token":%2,"no":"2026/1","tar":"2026-12-20","aciklama":"Açıklama",)"
                "\"links\":\"https://ihale.example.com.tr/ilan/1\",\"bag\":\"Servis İhalesi\"" },
            { "ajandasil", R"("user_id":%1,"token":%2,"id":"41")" },
            { "aracget", R"("user_id":%1,"token":%2)" },
            { "aracgonder", R"("user_id":%1,"token":%2,)" + nullFields },
            { "aracduzenle", R"("user_id":%1,"id":"12","token":%2,)" + nullFields },
            { "aracsil", R"("user_id":%1,"token":%2,"id":"12")" },
        };
        // clang-format off
        const QList<std::tuple<const char*, Parent, const char*, const char*>> users {
            { "signed in",      Parent { "7", "Ali", "Kaya", "tok-7" }, R"("7")", R"("tok-7")" },
            { "no token",       Parent { "7", "Ali", "Kaya", {} },      R"("7")", "null" },
            { "empty token",    Parent { "7", "Ali", "Kaya", "" },      R"("7")", R"("")" },
            { "no user id",     Parent { {}, "Ali", "Kaya", "tok-7" },  "null",   R"("tok-7")" },
        };
        // clang-format on
        for (const auto& [request, body] : requests) {
            for (const auto& [shape, user, id, token] : users) {
                QByteArray expected = '{' + body + '}';
                expected.replace("%1", id).replace("%2", token);
                QTest::addRow("%s, %s", request, shape) << QString::fromLatin1(request) << user << expected;
            }
        }
    }
    void bodies()
    {
        QFETCH(QString, request);
        QFETCH(Parent, user);
        QFETCH(QByteArray, body);
        backend.requests.clear();
        backend.answer(200, request.endsWith("get") ? "[]" : "1");
        Utils::_parent = user;
        send(request);
        QTRY_COMPARE(backend.requests.size(), 1);
        QCOMPARE(backend.requests[0].target, "/api/mobil/" + request.toLatin1());
        QCOMPARE(backend.requests[0].body, body);
    }
};

QTEST_MAIN(TestUserIdentity)
#include "tst_user_identity.moc"
