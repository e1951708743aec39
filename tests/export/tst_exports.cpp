/*
 * Drives the spreadsheet and PDF exports of the vehicle, fuel and tender screens from start to
 * finish. Each test fetches data from FakeBackend with a fixed date and replaces the save dialog
 * through the navigator's chooser. It then waits on FileExport::finished for the outcome.
 * ExportReaders turns each written file back into JSON (each cell as type, value and number
 * format) or into page info, font lists, text and a rendered image, and the test checks these
 * piece by piece. The data-driven noFileWhenNotSaved cases check that a cancelled or failed save
 * leaves the folder as it was and that the message bar reports it. init resets the request log,
 * messages and last question before every test and sets a signed-in parent, which cleanup clears.
 */
#include "app/App.h"
#include "app/MessageBar.h"
#include "app/Navigator.h"
#include "components/pickers.h"
#include "export/FileExport.h"
#include "export/pdf_report.h"
#include "export/export_readers.h"
#include "export/xlsx_writer.h"
#include "fuel/AkaryakitPageState.h"
#include "session/Utils.h"
#include "support/fake_backend.h"
#include "support/modal_script.h"
#include "support/view_harness.h"
#include "tenders/IhalelerPageState.h"
#include "vehicles/AraclarimListPageState.h"
#include "vehicles/vehicle_fixtures.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// The three screens' exports through their state classes, against the fake back end, with the
// save dialog answered here; the files are read back with openpyxl and poppler.
class TestExports : public QObject {
    Q_OBJECT

    FakeBackend backend;
    // Created once in initTestCase and shared by every test, so the chooser set by answerSaveWith
    // stays in place until the next test replaces it.
    std::unique_ptr<App> app;
    // Every text the message bar shows, in order; init empties it so each test sees only its own
    // messages.
    QStringList messages;
    // The last question the save dialog was asked, kept so tests can check the proposed file name
    // and filter.
    std::optional<SaveFileQuestion> asked;
    // Fixed "today" given to the screens' clocks, so file names and days-left counts never depend
    // on the real date.
    const QDate today { 2026, 12, 15 };

    // The save dialog answers `path` (no result for nullopt) and remembers the question.
    void answerSaveWith(std::optional<QString> path)
    {
        // The chooser calls `answer` at once, inside the export's own call, which is why
        // `exported` may find `finished` already emitted.
        app->navigator()->setSaveFileChooser(
            [this, path](const SaveFileQuestion& q, std::function<void(std::optional<QString>)> answer) {
                asked = q;
                answer(path);
            });
    }
    // Starts an export and waits for its end (which may come before `start` returns).
    template <typename Start> static std::optional<FileExport::Outcome> exported(FileExport* e, Start start)
    {
        QSignalSpy finished(e, &FileExport::finished);
        start();
        // If `finished` was emitted during `start`, the spy already holds it and waiting would
        // miss it. On a 30-second time-out the nullopt compares unequal to every Outcome, so the
        // caller's QCOMPARE fails.
        if (finished.isEmpty() && !finished.wait(30000))
            return std::nullopt;
        // First emission, first argument: the Outcome carried by the signal.
        return finished.first().first().value<FileExport::Outcome>();
    }
    static QStringList entries(const QString& folder)
    {
        // Hidden and system entries are listed as well, so a leftover temporary file is caught
        // even if its name starts with a dot.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // Row 0 is the header row and data rows start at 1; each row is an array of cells.
    static QJsonArray row(const QJsonObject& sheet, int r) { return sheet["rows"].toArray()[r].toArray(); }
    // [type, value, number format] of one cell
    static QJsonArray cell(const QJsonObject& sheet, int r, int c) { return row(sheet, r)[c].toArray(); }
    // Collects the value of each cell as text; used on header rows, where every value is a string.
    static QStringList texts(const QJsonArray& cells)
    {
        QStringList out;
        for (const auto& c : cells)
            out << c.toArray()[1].toString();
        return out;
    }

    std::unique_ptr<AraclarimListPageState> fetchedVehicles(const QByteArray& answer)
    {
        // The answer is set before the state is created, so the fetch below receives it.
        backend.answer(200, answer);
        auto s = std::make_unique<AraclarimListPageState>(app->services(), nullptr);
        // The clock is fixed at 14:00 on `today`, which makes the days-left columns and the date
        // in the file name predictable.
        s->setClock([this] { return QDateTime(today, QTime(14, 0)); });
        s->fetch();
        // The wait only warns on time-out; the caller's record-count check is what fails the test.
        if (!QTest::qWaitFor([&] { return !s->loading(); }, 10000))
            qWarning("the vehicle list did not come");
        return s;
    }

    // The fuel or tender screen with a range picked and `answer` fetched.
    template <typename Screen> bool fetchedWithRange(Screen& screen, const QByteArray& answer)
    {
        // The ModalScript answers the next modal from `answers`, which stands in for the user
        // picking a range in the date picker.
        ModalScript modals(app->navigator());
        screen.bugun = [this] { return today; };
        modals.answers.append(QVariant::fromValue(DateRange { QDate(2026, 12, 1), QDate(2026, 12, 15) }));
        screen.tarihAraligiSec();
        // The range reaches the query asynchronously; `bit` being set shows that the picked range
        // was applied.
        if (!QTest::qWaitFor([&] { return screen.query().bit.has_value(); }))
            return false;
        // The answer is set after the range is picked, so the request made by `getir` receives it.
        backend.answer(200, answer);
        screen.getir();
        return QTest::qWaitFor([&] { return screen.getirildi(); }, 10000);
    }

#ifdef Q_OS_LINUX
    // Root writes into read-only folders: drop the capabilities that let it, for this process.
    static void respectFolderPermissions()
    {
        // Only root bypasses folder permissions, so any other user already gets the failure the
        // read-only case expects.
        if (geteuid() != 0)
            return;
        // Version 3 uses two data words (capabilities 0–31 and 32–63); pid 0 means this process.
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        __user_cap_data_struct data[2] {};
        QVERIFY(syscall(SYS_capget, &header, data) == 0);
        // Both capabilities are numbered below 32, so clearing them in data[0] is enough. Without
        // this, root could write into the read-only folder and the "read-only folder" case would
        // save instead of failing.
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        QVERIFY(syscall(SYS_capset, &header, data) == 0);
    }
#endif

private Q_SLOTS:
    void initTestCase()
    {
#ifdef Q_OS_LINUX
        respectFolderPermissions(); // before any worker thread exists: threads inherit it
#endif
        QVERIFY(registerReportFonts()); // as the app does at start-up
        app = std::make_unique<App>(backend.settings(), ViewHarness::freshKeyStoreService());
        // Every text the message bar shows is recorded so tests can compare the exact messages.
        connect(app->messageBar(), &MessageBar::shown, this, [this](const QString& t) { messages << t; });
    }
    void init()
    {
        backend.requests.clear();
        messages.clear();
        asked.reset();
        // A signed-in parent for the screens under test; cleanup clears it again.
        Utils::_parent = Parent { "7", "Ali", "Kaya", "tok" };
    }
    void cleanup() { Utils::clearCurrentUser(); }

    // The register with every due date as a date cell and its days left as a number, counted as
    // the cards count them.
    void vehicleRegisterAsSpreadsheet()
    {
        auto list = fetchedVehicles(VehicleFixtures::list(today));
        // The fixture yields three vehicles, which become data rows 1 to 3 below the header.
        QCOMPARE(list->records().size(), 3);
        QTemporaryDir folder;
        const QString path = folder.filePath("filo.xlsx");
        answerSaveWith(path);
        // `disaAktarma()` returns the FileExport that `disaAktar()` starts. The proposed name
        // takes its date from the fixed clock, 2026-12-15.
        QCOMPARE(exported(list->disaAktarma(), [&] { list->disaAktar(); }), FileExport::Outcome::Saved);
        QCOMPARE(asked->proposedName, QStringLiteral("araclarim-2026-12-15.xlsx"));
        QVERIFY(asked->filter.contains("*.xlsx"));
        QCOMPARE(messages, QStringList { "Kaydedildi: " + QDir::toNativeSeparators(path) });
        // Only the chosen file is present, so any intermediate file used while writing was renamed
        // or removed.
        QCOMPARE(entries(folder.path()), QStringList { "filo.xlsx" }); // no temporary file left

        const QJsonObject sheet = ExportReaders::xlsx(path);
        QCOMPARE(sheet["sheets"].toInt(), 1);
        QCOMPARE(sheet["title"].toString(), QStringLiteral("Araçlarım"));
        QCOMPARE(sheet["frozen"].toString(), QStringLiteral("A2"));
        QVERIFY(sheet["bold_header"].toBool());
        QCOMPARE(texts(row(sheet, 0)),
            QStringList({ "Marka", "Model", "Model Yılı", "Plaka", "Yakıt", "Sigorta Tarihi", "Sigorta Kalan Gün",
                "Muayene Tarihi", "Muayene Kalan Gün", "Egzoz Tarihi", "Egzoz Kalan Gün", "Kasko Tarihi",
                "Kasko Kalan Gün", "Son Bakım", "Bakım Km", "Ödenen (₺)", "Giden Km", "Km Başına (₺)", "Not" }));
        // Four rows: the header plus the three vehicles.
        QCOMPARE(sheet["rows"].toArray().size(), 4);

        // Numbers are compared by value, because the expected 2018 and a read-back 2018 may differ
        // as JSON values while being equal as doubles. Every other value must match exactly. On a
        // mismatch the lambda prints the cell and returns false, so QVERIFY fails on the cell at
        // fault.
        auto is = [&](int r, int c, const char* type, const QJsonValue& value) {
            const QJsonArray got = cell(sheet, r, c);
            const bool same
                = value.isDouble() ? got[1].isDouble() && got[1].toDouble() == value.toDouble() : got[1] == value;
            if (got[0].toString() != QLatin1String(type) || !same) {
                qWarning() << "cell" << r << c << got << "expected" << type << value;
                return false;
            }
            return true;
        };
        // clang-format off
        QVERIFY(is(1, 0, "str", "Ford"));
        QVERIFY(is(1, 2, "int", 2018));
        QVERIFY(is(1, 5, "datetime", "2027-01-29T00:00:00"));  QVERIFY(is(1, 6, "int", 44));
        // The days-left cells count from the fixed today: a due date one day before it gives -1
        // and today itself gives 0.
        QVERIFY(is(1, 7, "datetime", "2026-12-14T00:00:00"));  QVERIFY(is(1, 8, "int", -1));
        QVERIFY(is(1, 9, "datetime", "2026-12-15T00:00:00"));  QVERIFY(is(1, 10, "int", 0));
        QVERIFY(is(1, 11, "none", QJsonValue::Null));          QVERIFY(is(1, 12, "none", QJsonValue::Null));
        QVERIFY(is(1, 13, "datetime", "2026-01-05T00:00:00")); QVERIFY(is(1, 14, "int", 184250));
        // The per-kilometre cell is the amount paid divided by the distance: 150 / 185 = 0.8108…,
        // stored as 0.81.
        QVERIFY(is(1, 15, "int", 150)); QVERIFY(is(1, 16, "int", 185)); QVERIFY(is(1, 17, "float", 0.81));
        // Empty dates and the casco placeholder above are no dates: nothing falls due.
        QVERIFY(is(2, 3, "str", "06 ÖĞR 455"));
        QVERIFY(is(2, 7, "none", QJsonValue::Null));           QVERIFY(is(2, 8, "none", QJsonValue::Null));
        QVERIFY(is(2, 11, "none", QJsonValue::Null));          QVERIFY(is(2, 12, "none", QJsonValue::Null));
        QVERIFY(is(2, 13, "none", QJsonValue::Null));          QVERIFY(is(2, 17, "int", 1));
        // Figures that are no numbers stay as written; no quotient without kilometres.
        QVERIFY(is(3, 15, "str", "abc")); QVERIFY(is(3, 16, "int", 0)); QVERIFY(is(3, 17, "none", QJsonValue::Null));
        // clang-format on
        QCOMPARE(cell(sheet, 1, 5)[2].toString(), QStringLiteral("dd.mm.yyyy"));
        QVERIFY(cell(sheet, 1, 18)[1].toString().startsWith("Ön balatalar ve yağ filtresi değişti."));

        // Each column is at least as wide as its longest text.
        const QJsonArray widths = sheet["widths"].toArray();
        // Widths are measured in characters, so each one is compared with the length of the
        // longest text in that column.
        QVERIFY(widths[1].toDouble() >= QString("Novo Lux Okul Servisi Uzun Şasi Yüksek Tavan").size());
        QVERIFY(widths[6].toDouble() >= QString("Sigorta Kalan Gün").size());
        QVERIFY(widths[5].toDouble() >= QString("29.01.2027").size());
    }

    // Prices as numbers, validity dates as dates, a missing price as an empty cell.
    void fuelRowsAsSpreadsheet()
    {
        AkaryakitPageState fuel(app->services(), nullptr);
        // The second record has null fields, a date without padding ("2026-12-1") and the text
        // "null" as its end date, to test how each is mapped.
        QVERIFY(fetchedWithRange(fuel,
            R"([{"sira":1,"adi":"Kurşunsuz Benzin 95 Oktan","ilce":"Çankaya","kdvsiz":39.85,"kdvli":47.82,"bas":"2026-12-10","bit":"2026-12-16"},)"
            R"({"sira":2,"adi":"Motorin","ilce":null,"kdvsiz":7.0,"kdvli":null,"bas":"2026-12-1","bit":"null"}])"));

        QTemporaryDir folder;
        const QString path = folder.filePath("fiyatlar.xlsx");
        answerSaveWith(path);
        QCOMPARE(exported(fuel.disaAktarma(), [&] { fuel.disaAktar(); }), FileExport::Outcome::Saved);
        QCOMPARE(asked->proposedName, QStringLiteral("akaryakit-2026-12-15.xlsx"));

        const QJsonObject sheet = ExportReaders::xlsx(path);
        QCOMPARE(sheet["frozen"].toString(), QStringLiteral("A2"));
        QCOMPARE(texts(row(sheet, 0)),
            QStringList({ "Ürün", "İlçe", "KDV'siz Fiyat", "KDV'li Fiyat", "Başlangıç Tarihi", "Bitiş Tarihi" }));
        QCOMPARE(row(sheet, 1),
            QJsonArray({ QJsonArray { "str", "Kurşunsuz Benzin 95 Oktan", "General" },
                QJsonArray { "str", "Çankaya", "General" }, QJsonArray { "float", 39.85, "General" },
                QJsonArray { "float", 47.82, "General" },
                QJsonArray { "datetime", "2026-12-10T00:00:00", "dd.mm.yyyy" },
                QJsonArray { "datetime", "2026-12-16T00:00:00", "dd.mm.yyyy" } }));
        QCOMPARE(cell(sheet, 2, 1)[0].toString(), QStringLiteral("none"));
        // A whole-valued price is written as an integer cell rather than a float.
        QCOMPARE(cell(sheet, 2, 2)[0].toString(), QStringLiteral("int")); // 7.0 is the number 7
        QCOMPARE(cell(sheet, 2, 2)[1].toInt(), 7);
        QCOMPARE(cell(sheet, 2, 3)[0].toString(), QStringLiteral("none"));
        // The date without padding is still read as a date, the first of December.
        QCOMPARE(cell(sheet, 2, 4)[1].toString(), QStringLiteral("2026-12-01T00:00:00"));
        // The end date given as the text "null" becomes an empty cell.
        QCOMPARE(cell(sheet, 2, 5)[0].toString(), QStringLiteral("none"));
        QVERIFY(sheet["widths"].toArray()[0].toDouble() >= QString("Kurşunsuz Benzin 95 Oktan").size());
    }

    // The tender date keeps its time of day; a text that is no date stays a text.
    void tendersAsSpreadsheet()
    {
        IhalelerPageState tenders(app->services(), nullptr);
        QVERIFY(fetchedWithRange(tenders,
            R"([{"no":"2026/41872","name":"Çankaya İlçesi Öğrenci Taşıma İşi","bag":"Ankara İl Millî Eğitim Müdürlüğü",)"
            R"("tar":"2026-12-20 10:30","aciklama":"Şartname ücretsiz.","link":"https:\/\/ihale.example.com.tr\/ilan\/1"},)"
            R"({"no":"2026/5","name":"Servis","bag":null,"tar":"yakında","aciklama":null,"link":null}])"));

        QTemporaryDir folder;
        const QString path = folder.filePath("ihaleler.xlsx");
        answerSaveWith(path);
        QCOMPARE(exported(tenders.disaAktarma(), [&] { tenders.disaAktar(); }), FileExport::Outcome::Saved);
        QCOMPARE(asked->proposedName, QStringLiteral("ihaleler-2026-12-15.xlsx"));

        const QJsonObject sheet = ExportReaders::xlsx(path);
        QCOMPARE(texts(row(sheet, 0)),
            QStringList({ "İhale No", "İhale Adı", "Kurum", "İhale Tarihi", "Açıklama", "Bağlantı" }));
        QCOMPARE(texts(row(sheet, 1)).mid(0, 3),
            QStringList({ "2026/41872", "Çankaya İlçesi Öğrenci Taşıma İşi", "Ankara İl Millî Eğitim Müdürlüğü" }));
        // A value with a time of day becomes a datetime cell whose format includes hours and
        // minutes.
        QCOMPARE(cell(sheet, 1, 3), (QJsonArray { "datetime", "2026-12-20T10:30:00", "dd.mm.yyyy hh:mm" }));
        QCOMPARE(cell(sheet, 2, 2)[0].toString(), QStringLiteral("none"));
        // "yakında" does not parse as a date, so it stays a text cell with the General format.
        QCOMPARE(cell(sheet, 2, 3), (QJsonArray { "str", "yakında", "General" }));
    }

    // The report for printing: A4, the app's font embedded, Turkish letters as written, each
    // due date with its days left in the card's colours, the date of the report at the top.
    void vehicleReportAsPdf()
    {
        auto list = fetchedVehicles(VehicleFixtures::list(today));
        QTemporaryDir folder;
        const QString path = folder.filePath("rapor.pdf");
        answerSaveWith(path);
        QCOMPARE(exported(list->disaAktarma(), [&] { list->pdfRaporu(); }), FileExport::Outcome::Saved);
        QCOMPARE(asked->proposedName, QStringLiteral("araclarim-2026-12-15.pdf"));
        QVERIFY(asked->filter.contains("*.pdf"));
        QCOMPARE(entries(folder.path()), QStringList { "rapor.pdf" });

        const QString info = ExportReaders::pdfInfo(path);
        // pdfInfo returns the output of poppler's pdfinfo; the register of three vehicles must fit
        // on exactly one page.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        QVERIFY2(info.contains("(A4)"), qPrintable(info));
        const QString fonts = ExportReaders::pdfFonts(path);
        QVERIFY2(fonts.contains("SourceSansPro"), qPrintable(fonts));
        // In pdffonts output the emb column comes before sub, uni and the object number. A line
        // with "no" in that column would be a font that is not embedded.
        QVERIFY2(!fonts.contains(QRegularExpression(" no\\s+(yes|no)\\s+(yes|no)\\s+\\d")), qPrintable(fonts));

        // Looked at: the first page, and the card's red and orange in it.
        QDir().mkpath(KALVENA_SCREENSHOT_DIR);
        // renderPage is given a path without an extension and adds ".png" itself, as the next line
        // relies on.
        const QString png = QStringLiteral(KALVENA_SCREENSHOT_DIR "/vehicle-report-page1");
        QVERIFY(ExportReaders::renderPage(path, 1, png));
        const QImage page(png + ".png");
        QVERIFY(!page.isNull());
        // A page taller than it is wide means portrait orientation.
        QVERIFY(page.width() < page.height());
        int red = 0, orange = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Pixels count as red or orange by thresholds on their channels; each colour needs
                // more than 20 pixels so that stray anti-aliased pixels alone do not pass.
                red += c.red() > 200 && c.green() < 110 && c.blue() < 110;
                orange += c.red() > 220 && c.green() > 120 && c.green() < 180 && c.blue() < 60;
            }
        QVERIFY2(red > 20 && orange > 20, qPrintable(QString("red %1, orange %2").arg(red).arg(orange)));

        const QString text = ExportReaders::pdfText(path);
        // The report text must contain the title, the report date from the fixed clock, the column
        // names, both plates and the day counts with their wording.
        for (const char* expected : { "Araçlarım", "Rapor tarihi: 15.12.2026", "Araç", "Sigorta", "Muayene", "Egzoz",
                 "Kasko", "Son Bakım", "34 KLV 218", "06 ÖĞR 455", "Ford Transit 350L 2018", "29.01.2027",
                 "44 gün kaldı", "14.12.2026", "-1 gün (geçti)", "0 gün kaldı", "Tarih Yok", "184250 Km" })
            QVERIFY2(
                text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + " in:\n" + text));
    }

    // A long register runs over several pages, each with the header row.
    void longReportRepeatsItsHeader()
    {
        QStringList many;
        // 80 records with the index in both id and plate, so the last plate, "06 ŞĞ 79", shows
        // that every row was printed.
        for (int i = 0; i < 80; ++i)
            many << QString("{\"id\":\"%1\",\"a_marka\":\"Ford\",\"a_model\":\"Transit\",\"a_yili\":\"2019\","
                            "\"a_plaka\":\"06 ŞĞ %1\",\"a_muayene\":\"2027-01-01\",\"a_sigorta\":\"2026-12-01\","
                            "\"a_egsoz\":\"2027-03-01\",\"a_kasko\":\"2027-06-01\"}")
                        .arg(i);
        auto list = fetchedVehicles(("[" + many.join(",") + "]").toUtf8());
        QCOMPARE(list->records().size(), 80);
        QTemporaryDir folder;
        const QString path = folder.filePath("uzun.pdf");
        answerSaveWith(path);
        QCOMPARE(exported(list->disaAktarma(), [&] { list->pdfRaporu(); }), FileExport::Outcome::Saved);
        const QString info = ExportReaders::pdfInfo(path);
        // The page count is read from pdfinfo's "Pages:" line; if there is no match it becomes 0
        // and the check below fails.
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        QVERIFY2(pages >= 2, qPrintable(info));
        // Every page must carry the header's "Son Bakım" column, not only the first page.
        for (int p = 1; p <= pages; ++p)
            QVERIFY2(
                ExportReaders::pdfText(path, p).contains("Son Bakım"), qPrintable(ExportReaders::pdfText(path, p)));
        QVERIFY(ExportReaders::pdfText(path, pages).contains("06 ŞĞ 79"));
    }

    // Nothing is left behind when the export does not happen, and the message bar says so; a file
    // that was there keeps its content.
    void noFileWhenNotSaved_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<FileExport::Outcome>("outcome");
        // clang-format off
        QTest::newRow("cancelled")              << "cancelled"      << FileExport::Outcome::Cancelled;
        QTest::newRow("read-only folder")       << "readOnly"       << FileExport::Outcome::Failed;
        QTest::newRow("writer fails halfway")   << "writerFails"    << FileExport::Outcome::Failed;
        QTest::newRow("over an existing file, writer fails") << "overExisting" << FileExport::Outcome::Failed;
        QTest::newRow("target is a folder")     << "targetIsFolder" << FileExport::Outcome::Failed;
        // clang-format on
    }
    void noFileWhenNotSaved()
    {
        QFETCH(QString, how);
        QFETCH(FileExport::Outcome, outcome);
        QTemporaryDir folder;
        const QString path = folder.filePath("araclarim.xlsx");
        ExportTable table { "Sayfa", { "Başlık" }, { { QStringLiteral("değer") } } };
        // By default the writer writes a real one-sheet workbook; the failing cases replace it
        // below.
        FileExport::Writer writer = [table](const QString& p) { writeXlsx(table, p); };
        QStringList before;
        if (how == "cancelled") {
            answerSaveWith(std::nullopt);
        } else {
            answerSaveWith(path);
        }
        if (how == "readOnly")
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Write permission is restored on every exit, so QTemporaryDir can still delete the folder
        // after a failed check.
        auto restore = qScopeGuard(
            [&] { QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (how == "writerFails" || how == "overExisting") {
            // The writer either cannot open the file and throws at once, or writes a few bytes and
            // throws afterwards. Both paths throw, so every export with this writer fails.
            writer = [](const QString& p) {
                QFile f(p);
                if (!f.open(QIODevice::WriteOnly) || f.write("PK\x03\x04 yarım") < 0)
                    throw std::runtime_error("could not start");
                throw std::runtime_error("disk full");
            };
        }
        if (how == "overExisting") {
            // A file with known content that a failed export must leave unchanged.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("eski");
        }
        if (how == "targetIsFolder")
            QVERIFY(QDir(folder.path()).mkdir("araclarim.xlsx"));
        // The snapshot is taken after the setup, so a failure must leave exactly these entries
        // behind.
        before = entries(folder.path());

        FileExport exporter(app->navigator(), app->messageBar(), nullptr);
        QSignalSpy busy(&exporter, &FileExport::busyChanged);
        QCOMPARE(
            exported(&exporter,
                [&] {
                    exporter.start({ "Dışa Aktar", "araclarim-2026-12-15.xlsx", FileExport::xlsxFilter() }, writer);
                }),
            outcome);
        QVERIFY(!exporter.busy());
        // busy goes on and then off: exactly two changes, even when the export fails or is
        // cancelled.
        QCOMPARE(busy.size(), 2);
        QCOMPARE(entries(folder.path()), before);
        if (how == "overExisting") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("eski"));
        }
        // Exactly one message: the cancellation text, or the failure text with the native path.
        QCOMPARE(messages,
            QStringList { outcome == FileExport::Outcome::Cancelled
                    ? QStringLiteral("Dışa aktarma iptal edildi; dosya kaydedilmedi.")
                    : "Dosya kaydedilemedi: " + QDir::toNativeSeparators(path) });
    }

    // A saved file replaces one of the same name whole.
    void replacesAnExistingFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("araclarim.xlsx");
        {
            // The inner scope closes the old file before the export replaces it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("eski");
        }
        answerSaveWith(path);
        FileExport exporter(app->navigator(), app->messageBar(), nullptr);
        ExportTable table { "Sayfa", { "Başlık" }, { { 12.5 } } };
        QCOMPARE(exported(&exporter,
                     [&] {
                         // The proposed name "x.xlsx" does not matter here; the chooser answers
                         // with `path`.
                         exporter.start({ "Dışa Aktar", "x.xlsx", FileExport::xlsxFilter() },
                             [table](const QString& p) { writeXlsx(table, p); });
                     }),
            FileExport::Outcome::Saved);
        QCOMPARE(entries(folder.path()), QStringList { "araclarim.xlsx" });
        // The old bytes "eski" are gone, and the file reads back as a workbook holding the new
        // value.
        QCOMPARE(cell(ExportReaders::xlsx(path), 1, 0), (QJsonArray { "float", 12.5, "General" }));
    }
};

QTEST_MAIN(TestExports)
#include "tst_exports.moc"
