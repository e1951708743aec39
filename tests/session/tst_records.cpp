/*
 * Checks the session layer's JSON records: Parent, the login and sign-up answers, and the FCM
 * token request. The Parent cases are table driven. Each parentDecodes row pairs a JSON text with
 * the record it should give, and that record must also come out unchanged after being written with
 * toJsonText and read again. A wrong value type, a non-object or broken text must throw
 * DecodeError, while missing, null or unknown keys must not. The writing tests pin the exact key
 * order and show that absent values are written as null.
 */
#include "session/FCMTokenModel.h"
#include "session/LoginModel.h"
#include "session/Parent.h"
#include "session/SignUpModel.h"

#include <QTest>

using Text = std::optional<QString>;

class TestRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parentDecodes_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<Parent>("expected");

        // The order of fields in the Parent initialiser follows the JSON keys: user_id, fname,
        // lname, token, fcmtoken, username, Tel, email.
        QTest::newRow("full")
            << R"({"user_id":"7","fname":"Ayşe","lname":"Işık","token":"t0k","fcmtoken":"f","username":"ayse","Tel":"5324443322","email":"a@b.tr"})"
            << Parent { "7", "Ayşe", "Işık", "t0k", "f", "ayse", "5324443322", "a@b.tr" };
        QTest::newRow("no fcmtoken, Tel, email")
            << R"({"user_id":"7","fname":"A","lname":"B","token":"t","username":"u"})"
            << Parent { "7", "A", "B", "t", {}, "u", {}, {} };
        // A null token decodes the same way as an absent one, to an empty optional.
        QTest::newRow("token null") << R"({"user_id":"7","token":null})" << Parent { "7", {}, {}, {}, {}, {}, {}, {} };
        // Unknown keys such as extra are skipped rather than rejected.
        QTest::newRow("token absent, unknown keys ignored")
            << R"({"user_id":"7","extra":5,"tel":"1"})" << Parent { "7", {}, {}, {}, {}, {}, {}, {} };
        // Key matching is case-sensitive, so tel fills nothing and the result equals a default
        // Parent with every field empty.
        QTest::newRow("lower-case tel is not Tel") << R"({"tel":"555"})" << Parent {};
        // An empty string is kept as a present empty value, which is distinct from an absent one.
        QTest::newRow("empty text stays text") << R"({"email":""})" << Parent { {}, {}, {}, {}, {}, {}, {}, "" };
    }
    void parentDecodes()
    {
        QFETCH(QString, json);
        QFETCH(Parent, expected);
        const Parent p = Parent::fromJson(json::parse(json));
        QCOMPARE(p, expected);
        // Written back and read again, the record is the same.
        QCOMPARE(Parent::fromJson(json::parse(p.toJsonText())), expected);
    }

    void parentRejects_data()
    {
        QTest::addColumn<QString>("json");
        // Only strings and null are accepted as values, so a number, a bool or an object throws,
        // and so does a top-level array.
        QTest::newRow("number in user_id") << R"({"user_id":7})";
        QTest::newRow("bool in token") << R"({"token":true})";
        QTest::newRow("object in Tel") << R"({"Tel":{}})";
        QTest::newRow("array") << R"([])";
        // Truncated text must also end in DecodeError, which means a failure in the parse step
        // reports through the same exception.
        QTest::newRow("not JSON") << R"({"user_id":)";
    }
    void parentRejects()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(DecodeError, Parent::fromJson(json::parse(json)));
    }

    void parentWritesAllKeysInOrder()
    {
        // Missing fields are written as null rather than left out, and the keys keep the same
        // order used for decoding.
        const Parent p { "7", "Ayşe", {}, "t", {}, "ayse", "5", {} };
        QCOMPARE(p.toJsonText(),
            QStringLiteral(R"({"user_id":"7","fname":"Ayşe","lname":null,"token":"t","fcmtoken":null,)"
                           R"("username":"ayse","Tel":"5","email":null})"));
    }

    void loginResponseReadsMessageBesideUser()
    {
        // The login answer is flat: mesaj sits beside the user keys, which are decoded into
        // r.user.
        const auto r = LoginResponseModel::fromJson(json::parse(R"({"mesaj":"ok","user_id":"3","token":"x"})"));
        QCOMPARE(r.mesaj, Text("ok"));
        QCOMPARE(r.user.userId, Text("3"));
        QCOMPARE(r.user.token, Text("x"));
        // A wrong type in either the message or one of the user keys throws.
        QVERIFY_THROWS_EXCEPTION(DecodeError, LoginResponseModel::fromJson(json::parse(R"({"mesaj":1})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, LoginResponseModel::fromJson(json::parse(R"({"token":2})")));
    }

    void signUpTrimsInKeyOrder()
    {
        // The initialiser order is name, username, email, tel, password. Each text is trimmed at
        // both ends, including the tab after ali, but inner spaces stay, as "pa ss" shows.
        const SignUpModel m { "  Ali Veli ", " ali\t", " ali@x.tr ", "5324443322", "  pa ss  " };
        QCOMPARE(json::serialize(m.toJson()),
            QStringLiteral(
                R"({"name":"Ali Veli","username":"ali","email":"ali@x.tr","tel":"5324443322","password":"pa ss"})"));
        // A default model still writes all five keys, each one as null.
        QCOMPARE(json::serialize(SignUpModel {}.toJson()),
            QStringLiteral(R"({"name":null,"username":null,"email":null,"tel":null,"password":null})"));
    }

    void signUpResponseKeepsUserData()
    {
        // userData is kept as raw JSON, so unknown keys like n survive untouched.
        const auto r
            = SignUpResponseModel::fromJson(json::parse(R"({"description":"ok","userData":{"token":"t","n":1}})"));
        QCOMPARE(r.description, Text("ok"));
        QVERIFY(r.userData.is_object());
        QCOMPARE(json::serialize(r.userData), QStringLiteral(R"({"token":"t","n":1})"));
        // A missing userData stays a JSON null, and a null description becomes an empty optional.
        const auto missing = SignUpResponseModel::fromJson(json::parse(R"({"description":null})"));
        QVERIFY(missing.userData.is_null());
        QVERIFY(!missing.description);
    }

    void fcmTokenWritesThreeKeys()
    {
        // The middle member is fcmtoken; left empty, it is written as null between user_id and
        // token.
        const FCMTokenModel m { "9", {}, "t" };
        QCOMPARE(json::serialize(m.toJson()), QStringLiteral(R"({"user_id":"9","fcmtoken":null,"token":"t"})"));
    }
};

// The records need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
