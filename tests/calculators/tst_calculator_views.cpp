/*
 * Opens the four calculator screens in a ViewHarness window: route cost, limit value, fuel and the
 * plain calculator. It drives them with real clicks and key presses, and checks field texts, the
 * page state objects behind them and screenshots. Items are looked up by objectName only after
 * deferred deletions are delivered, so items of removed rows are never found. The route cost tests
 * share the Hesaplama bundle, which open fills with the page's state object and its two panes. The
 * limit value rows live in DynamicFieldsBloc for the whole process, so init resets it before each
 * test.
 */
#include "calculators/DynamicFieldsPageState.h"
#include "calculators/HesaplamaPageState.h"
#include "support/view_harness.h"
#include "support/view_helpers.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KalvenaPlugin)

// The four calculator screens in the real window.
class TestCalculatorViews : public QObject {
    Q_OBJECT

    // Removed rows' items go with deferred deletion; let it happen before looking items up.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Settles first, so an item whose row was removed is gone; returns null when no item has the
    // name.
    static QQuickItem* item(ViewHarness& ui, const QString& objectName)
    {
        settle();
        return ViewHelpers::findItem(ui.window, objectName);
    }
    // A failed click marks the test failed from inside this helper.
    static void click(ViewHarness& ui, QQuickItem* item) { QVERIFY(ViewHelpers::click(ui.window, item)); }
    // QtTest types whole strings into widgets only: one key at a time for a QWindow.
    static void keys(ViewHarness& ui, const QString& text)
    {
        // Each character is sent as its own key click on the window, and the focused item receives
        // it.
        for (QChar c : text)
            QTest::keyClick(ui.window, c.toLatin1());
    }
    // With replace, Ctrl+A selects the field's text first, so the typed text takes its place
    // instead of being added to it.
    static void type(ViewHarness& ui, QQuickItem* field, const QString& text, bool replace = false)
    {
        field->forceActiveFocus();
        if (replace)
            QTest::keyClick(ui.window, Qt::Key_A, Qt::ControlModifier);
        keys(ui, text);
    }
    static QString text(ViewHarness& ui, const char* objectName)
    {
        auto* found = item(ui, objectName);
        // A missing item yields a "<missing name>" text, so the comparison fails with that name
        // instead of dereferencing null.
        return found ? found->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
    }

    // The calculators open above the shell; the blank first screen of the harness cannot be
    // gone back to.
    static QQuickItem* openAboveHome(ViewHarness& ui, const QString& screen)
    {
        // Home is shown first so the screen's back action has the shell to return to; null when
        // either show fails.
        return ui.show("Home") ? ui.show(screen) : nullptr;
    }

private Q_SLOTS:
    // The app loads the icon font at start-up; the harness does not.
    void initTestCase() { QVERIFY(QFontDatabase::addApplicationFont(":/fonts/MaterialIcons-Regular.ttf") >= 0); }
    // Clears the process-wide rows so each test starts from the two default rows.
    void init() { DynamicFieldsBloc::reset(); }

    void titleAndBack_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("title");
        QTest::newRow("route cost") << "HesaplamaPage"
                                    << "hesaplamaPage"
                                    << "Maliyet Hesaplama";
        QTest::newRow("limit value") << "DynamicFieldsPage"
                                     << "dynamicFieldsPage"
                                     << "Sınır Değer Hesapla";
        QTest::newRow("fuel") << "YakitHesaplamaPage"
                              << "yakitHesaplamaPage"
                              << "Yakıt Hesaplama";
        QTest::newRow("calculator") << "CalculatorPage"
                                    << "calculatorPage"
                                    << "Hesap Makinası";
    }
    // For each screen, the title bar shows its title, and the back button returns to the home
    // shell.
    void titleAndBack()
    {
        QFETCH(QString, screen);
        QFETCH(QString, objectName);
        QFETCH(QString, title);
        ViewHarness ui;
        QVERIFY(openAboveHome(ui, screen));
        QQuickItem* page = ui.currentScreen();
        QCOMPARE(page->objectName(), objectName);
        QCOMPARE(text(ui, "titleText"), title);
        click(ui, item(ui, "backButton"));
        QTRY_COMPARE(ui.currentScreenName(), QStringLiteral("home"));
    }

private:
    // Holds the harness plus three things found by open: the route cost page's state object, the
    // scrollable left pane and the split view.
    struct Hesaplama {
        ViewHarness ui;
        HesaplamaPageState* state = nullptr;
        QQuickItem* left = nullptr;
        QQuickItem* split = nullptr;
    };
    // Fails when the page does not show, when the state, pane or split is not found, or when the
    // window does not settle.
    static bool open(Hesaplama& h)
    {
        if (!h.ui.show("HesaplamaPage"))
            return false;
        h.state = h.ui.window->findChild<HesaplamaPageState*>("hesaplamaState");
        h.left = item(h.ui, "leftPane");
        h.split = item(h.ui, "hesaplamaSplit");
        return h.state && h.left && h.split && ViewHelpers::settle(h.ui.window);
    }
    // Types distances of 30, 10 and 5 into three fields, for a total of 45 Km.
    static void typeDistances(ViewHarness& ui)
    {
        type(ui, item(ui, "asfaltField"), "30");
        type(ui, item(ui, "stabilizeField"), "10");
        type(ui, item(ui, "toprakField"), "5");
    }

private Q_SLOTS:
    void hesaplamaStartValues()
    {
        Hesaplama h;
        QVERIFY(open(h));
        auto& ui = h.ui;
        // Fails when the left pane's width differs from half the split's width by more than 8
        // pixels.
        QVERIFY(qAbs(h.left->width() - h.split->width() / 2) <= 8); // the divider starts in the middle
        QCOMPARE(text(ui, "yolKatsayisiCardValue"), QStringLiteral("1.000"));
        QCOMPARE(text(ui, "gunlukCardLine"), QStringLiteral("0.0 Km"));
        QCOMPARE(text(ui, "gunSayisiField"), QStringLiteral("180"));
        QCOMPARE(text(ui, "mazotField"), QStringLiteral("21.0"));
        QVERIFY(!item(ui, "rehberGunField")->isVisible());
        QVERIFY(!item(ui, "rehberCards")->isVisible());
    }

    void hesaplamaCostsFollowTheDistances()
    {
        Hesaplama h;
        QVERIFY(open(h));
        auto& ui = h.ui;
        typeDistances(ui);
        QCOMPARE(text(ui, "gunlukCardLine"), QStringLiteral("45.0 Km"));
        QCOMPARE(text(ui, "yolKatsayisiCardValue"), QStringLiteral("1.039"));
        QCOMPARE(text(ui, "gunlukCardValue"), QStringLiteral("1007.24₺"));
        // The yearly cost is 180 days times the daily cost; the working text shows that figure as
        // 1007.2359374999999.
        QCOMPARE(text(ui, "yillikCardValue"), QStringLiteral("181302.47₺"));
    }

    void hesaplamaRedrawRefillsFields()
    {
        Hesaplama h;
        QVERIFY(open(h));
        auto& ui = h.ui;
        typeDistances(ui);
        type(ui, item(ui, "aracSayisiField"), "2", true);
        // Typed key by key: "7" is a price, "7," and "7,5" are not.
        type(ui, item(ui, "mazotField"), "7,5", true);
        QCOMPARE(text(ui, "mazotField"), QStringLiteral("7,5"));
        // The state keeps 7.0, the last price that parsed, while the field still shows the raw
        // "7,5".
        QCOMPARE(h.state->mazot(), 7.0);
        // The card still shows 1 vehicle, because typing "2" did not redraw it.
        QCOMPARE(text(ui, "aracSayisiCardValue"), QStringLiteral("1")); // no redraw while typing

        // The switch redraws: the unparsed price is replaced by the one in effect.
        click(ui, item(ui, "rehberSwitch"));
        QVERIFY(h.state->rehber());
        QCOMPARE(text(ui, "mazotField"), QStringLiteral("7.0"));
        QCOMPARE(text(ui, "asfaltField"), QStringLiteral("30")); // distances keep their text
        QVERIFY(item(ui, "rehberGunField")->isVisible());
        QVERIFY(!item(ui, "rehberEkleText")->isVisible());
        // The guide day field appears with 247, and the "add guide" text hides.
        QCOMPARE(text(ui, "rehberGunField"), QStringLiteral("247"));
        // A redraw refills the fields even when the value in effect did not change.
        type(ui, item(ui, "mazotField"), "abc", true);
        type(ui, item(ui, "gunSayisiField"), "x", true);
        // Switching off and on again redraws twice, bringing back "7.0" and "180" in place of the
        // bad text.
        click(ui, item(ui, "rehberSwitch"));
        click(ui, item(ui, "rehberSwitch"));
        QCOMPARE(text(ui, "mazotField"), QStringLiteral("7.0"));
        QCOMPARE(text(ui, "gunSayisiField"), QStringLiteral("180"));
    }

    void hesaplamaWithGuide()
    {
        Hesaplama h;
        QVERIFY(open(h));
        auto& ui = h.ui;
        typeDistances(ui);
        // With two vehicles the route cost doubles: 2014.47 is 2 × 1007.2359375, and the yearly
        // 362604.94 is 180 times that.
        type(ui, item(ui, "aracSayisiField"), "2", true);
        click(ui, item(ui, "rehberSwitch"));
        QVERIFY(h.state->rehber());
        click(ui, item(ui, "hesaplaButton")); // from a field with the keyboard focus
        // After the click, no text input keeps the keyboard focus.
        QVERIFY(!ui.window->activeFocusItem() || !ui.window->activeFocusItem()->inherits("QQuickTextInput"));
        QCOMPARE(text(ui, "guzergahCardValue"), QStringLiteral("2014.47₺"));
        QCOMPARE(text(ui, "yillikCardValue"), QStringLiteral("362604.94₺"));
        QCOMPARE(text(ui, "guzergahCardLine"), QStringLiteral("2 Arac"));
        QCOMPARE(text(ui, "rehberToplamCardValue"), QStringLiteral("528.46₺"));
        QCOMPARE(text(ui, "rehberYillikCardValue"), QStringLiteral("130529.62₺"));
        QVERIFY(ui.screenshot("hesaplama-rehber"));
        // Scrolls the left pane to its end, so the second screenshot shows the result cards.
        h.left->setProperty("contentY", h.left->property("contentHeight").toReal() - h.left->height());
        QVERIFY(ViewHelpers::settle(ui.window));
        QVERIFY(ui.screenshot("hesaplama-rehber-sonuc"));
    }

    // "Dağlık, Eğimli Yol" sets 1.1, which the picker shows as "Kar Yağışlı Yol".
    void hesaplamaPickerShowsTheShortValue()
    {
        Hesaplama h;
        QVERIFY(open(h));
        auto* picker = item(h.ui, "asfaltKatPicker");
        picker->forceActiveFocus();
        // Two Down presses move the picker two entries, which sets 1.1 in the state.
        QTest::keyClick(h.ui.window, Qt::Key_Down);
        QTest::keyClick(h.ui.window, Qt::Key_Down);
        QCOMPARE(h.state->asfaltKat(), 1.1);
        QCOMPARE(picker->property("currentText").toString(), QStringLiteral("Kar Yağışlı Yol"));
    }

    // Dragging the divider gives the left pane's boxes the room.
    void hesaplamaDividerDrag()
    {
        Hesaplama h;
        QVERIFY(open(h));
        auto& ui = h.ui;
        const qreal fieldWidth = item(ui, "asfaltField")->width();
        // The press lands at the split's vertical middle in scene coordinates and 4 pixels right
        // of the left pane's edge, on the divider.
        const int y = static_cast<int>(h.split->mapToScene(QPointF(0, h.split->height() / 2)).y());
        const int x = static_cast<int>(h.left->width()) + 4;
        QTest::mousePress(ui.window, Qt::LeftButton, {}, QPoint(x, y));
        // The pointer moves in 10-pixel steps up to 80, so the drag follows it before the release.
        for (int dx = 10; dx <= 80; dx += 10)
            QTest::mouseMove(ui.window, QPoint(x + dx, y));
        QTest::mouseRelease(ui.window, Qt::LeftButton, {}, QPoint(x + 80, y));
        QTRY_VERIFY(h.left->width() > h.split->width() / 2 + 40);
        QVERIFY(ViewHelpers::settle(ui.window));
        // The distance field widens with its pane, by more than 40 pixels.
        QVERIFY(item(ui, "asfaltField")->width() > fieldWidth + 40);
        QVERIFY(ui.screenshot("hesaplama-divider"));
    }

    // The rows belong to the process: this test follows one user through two visits.
    void dynamicFields()
    {
        ViewHarness ui;
        QVERIFY(openAboveHome(ui, "DynamicFieldsPage"));
        settle();
        auto* dialog = ui.find<QObject>("customDialogBox");
        QVERIFY(dialog);
        // With the starting rows unedited, the button reads "Veri Gir", and clicking it opens no
        // dialog.
        QCOMPARE(text(ui, "calculateButton"), QStringLiteral("Veri Gir"));
        QCOMPARE(
            item(ui, "workTypeSelector")->property("displayText").toString(), QStringLiteral("Diğer Hizmetler\t0.80"));
        QCOMPARE(text(ui, "rowLabel0"), QStringLiteral("Y"));
        QCOMPARE(text(ui, "rowLabel1"), QStringLiteral("1:"));
        QCOMPARE(text(ui, "nameField0"), QStringLiteral("Yaklasık Maliyet"));
        QCOMPARE(text(ui, "nameField1"), QStringLiteral("1. Firma"));
        QCOMPARE(text(ui, "amountField0"), QStringLiteral("1100"));
        QCOMPARE(text(ui, "amountField1"), QStringLiteral("1000"));
        // The first row, Y, cannot be deleted; bid rows can.
        QVERIFY(!item(ui, "deleteButton0")->isEnabled());
        QVERIFY(item(ui, "deleteButton1")->isEnabled());
        click(ui, item(ui, "calculateButton"));
        QVERIFY(!dialog->property("visible").toBool()); // "Veri Gir" does nothing

        type(ui, item(ui, "nameField1"), " AS");
        QCOMPARE(text(ui, "calculateButton"), QStringLiteral("Hesapla"));
        click(ui, item(ui, "calculateButton"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Worked with coefficient 0.80: Y is 1100 and the bid is 1000. The lower bound is 0.6 ×
        // 1100 = 660, both amounts are inside it, and their average is 1050. 1050 × 0.80 gives
        // 840, and 1000 is the smallest amount above 840 and below Y.
        QCOMPARE(text(ui, "customDialogTitle"), QStringLiteral("Sınır Değer: 840.00₺"));
        QCOMPARE(text(ui, "customDialogDescription"), QStringLiteral("Kazanan 1000.00 ₺ teklif veren firmadır"));
        QCOMPARE(text(ui, "customDialogButton"), QStringLiteral("Tamam"));
        QVERIFY(ui.screenshot("sinir-deger-dialog"));
        click(ui, item(ui, "customDialogButton"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        click(ui, item(ui, "teklifEkleButton"));
        settle();
        QCOMPARE(text(ui, "rowLabel2"), QStringLiteral("2:"));
        QCOMPARE(text(ui, "nameField2"), QStringLiteral("2. Firma"));
        // The new row has no amount, only a placeholder, so the button goes back to "Veri Gir".
        QCOMPARE(text(ui, "amountField2"), QString());
        QCOMPARE(item(ui, "amountField2")->property("placeholderText").toString(), QStringLiteral("52000"));
        QCOMPARE(text(ui, "calculateButton"), QStringLiteral("Veri Gir"));
        // A comma is refused: "1100,50" shows the number message, and replacing it with "900"
        // hides the message.
        type(ui, item(ui, "amountField2"), "1100,50");
        QCOMPARE(text(ui, "amountMessage2"), QStringLiteral("lütfen sayı giriniz."));
        QVERIFY(item(ui, "amountMessage2")->isVisible());
        QVERIFY(ui.screenshot("sinir-deger-message"));
        type(ui, item(ui, "amountField2"), "900", true);
        QVERIFY(!item(ui, "amountMessage2")->isVisible());
        QCOMPARE(text(ui, "calculateButton"), QStringLiteral("Hesapla"));

        auto* selector = item(ui, "workTypeSelector");
        selector->forceActiveFocus();
        // One Down moves the work type to coefficient 0.72.
        QTest::keyClick(ui.window, Qt::Key_Down);
        auto* state = ui.window->findChild<DynamicFieldsPageState*>("dynamicFieldsState");
        QCOMPARE(state->katsayi(), 0.72);
        QCOMPARE(selector->property("displayText").toString(), QStringLiteral("Araç Kiralama\t0.72"));

        // Leave and come back: rows and amounts stay, the work type starts over.
        click(ui, item(ui, "backButton"));
        QTRY_COMPARE(ui.currentScreenName(), QStringLiteral("home"));
        QVERIFY(ui.show("DynamicFieldsPage"));
        settle();
        // The amount typed before leaving is still there on return.
        QCOMPARE(text(ui, "amountField2"), QStringLiteral("900"));
        QCOMPARE(text(ui, "rowLabel2"), QStringLiteral("2:"));
        QCOMPARE(text(ui, "calculateButton"), QStringLiteral("Hesapla"));
        QCOMPARE(
            item(ui, "workTypeSelector")->property("displayText").toString(), QStringLiteral("Diğer Hizmetler\t0.80"));

        // Deleting row 2 removes its items and leaves two rows in the bloc.
        click(ui, item(ui, "deleteButton2"));
        settle();
        QVERIFY(!item(ui, "fieldsWidget2"));
        QCOMPARE(DynamicFieldsBloc::bloc()->count(), 2);
    }

    // "Hesabı Göster" on the route cost: the steps of the last calculation, copyable.
    void hesaplamaWorking()
    {
        // Any warning printed during the test fails it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        Hesaplama h;
        QVERIFY(open(h));
        auto& ui = h.ui;
        QVERIFY(!item(ui, "hesabiGosterButton")->isEnabled()); // nothing worked out yet
        typeDistances(ui);
        // Scrolls the left pane to its end before clicking the button.
        h.left->setProperty("contentY", h.left->property("contentHeight").toReal() - h.left->height());
        click(ui, item(ui, "hesabiGosterButton"));
        auto* panel = ui.window->findChild<QObject*>("hesapPaneli");
        QVERIFY(panel);
        QTRY_VERIFY(panel->property("opened").toBool());
        const QString shown = text(ui, "hesapMetni");
        QCOMPARE(shown, h.state->hesapMetni());
        // The first step totals 30 + 10 + 5 = 45 Km; the last multiplies 180 days by the unrounded
        // daily cost.
        QVERIFY(shown.startsWith(QStringLiteral("1. Toplam mesafe (K): A + S + T = 30.0 + 10.0 + 5.0 = 45.0 Km\n")));
        QVERIFY2(shown.endsWith(QStringLiteral(
                     "6. Yıllık maliyet: D × güzergah maliyeti = 180.0 × 1007.2359374999999 = 181302.47₺")),
            qPrintable(shown));
        QVERIFY(item(ui, "hesapMetni")->property("readOnly").toBool());
        QVERIFY(item(ui, "hesapMetni")->property("selectByMouse").toBool());
        QVERIFY(ui.screenshot("hesaplama-hesap"));
        // Cleared first, so the comparison sees only text written by the copy button.
        QGuiApplication::clipboard()->clear();
        click(ui, item(ui, "hesapKopyala"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), shown);
        click(ui, item(ui, "hesapKapat"));
        QTRY_VERIFY(!panel->property("visible").toBool());
    }

    // "Hesabı Göster" on the limit value, for a tender with five amounts.
    void sinirDegerWorking()
    {
        // Any warning printed during the test fails it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        ViewHarness ui;
        QVERIFY(openAboveHome(ui, "DynamicFieldsPage"));
        settle();
        QVERIFY(!item(ui, "hesabiGosterButton")->isEnabled());
        auto* selector = item(ui, "workTypeSelector");
        selector->forceActiveFocus();
        QTest::keyClick(ui.window, Qt::Key_Down); // "Araç Kiralama\t0.72"
        type(ui, item(ui, "amountField0"), "1000", true);
        type(ui, item(ui, "amountField1"), "500", true);
        // With Y at 1000 and bids of 500, 700, 900 and 950, the lower bound is 600. 500 falls
        // below it and is left out. The average of the other four is 3550 ÷ 4 = 887.50, and 887.50
        // × 0.72 gives 639.
        const char* bids[] = { "700", "900", "950" };
        for (int i = 0; i < 3; ++i) {
            click(ui, item(ui, "teklifEkleButton"));
            settle();
            type(ui, item(ui, QStringLiteral("amountField%1").arg(i + 2)), QString::fromLatin1(bids[i]));
        }
        click(ui, item(ui, "calculateButton"));
        auto* dialog = ui.find<QObject>("customDialogBox");
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(text(ui, "customDialogTitle"), QStringLiteral("Sınır Değer: 639.00₺"));
        click(ui, item(ui, "customDialogButton"));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        click(ui, item(ui, "hesabiGosterButton"));
        auto* panel = ui.window->findChild<QObject*>("hesapPaneli");
        QTRY_VERIFY(panel->property("opened").toBool());
        const QString shown = text(ui, "hesapMetni");
        const QString expected
            = QStringLiteral("1. Yaklaşık maliyet (Y): 1000.00\n"
                             "2. Alt sınır: 0.6 × Y = 0.6 × 1000.00 = 600.00\n"
                             "3. Üst sınır: Y = 1000.00\n"
                             "4. Yaklaşık maliyet (Y): 1000.00 — sınırlar içinde, ortalamaya katıldı\n"
                             "5. 1. teklif: 500.00 — alt sınırın altında, ortalamaya katılmadı\n"
                             "6. 2. teklif: 700.00 — sınırlar içinde, ortalamaya katıldı\n"
                             "7. 3. teklif: 900.00 — sınırlar içinde, ortalamaya katıldı\n"
                             "8. 4. teklif: 950.00 — sınırlar içinde, ortalamaya katıldı\n"
                             "9. Toplam (S): 1000.00 + 700.00 + 900.00 + 950.00 = 3550.00\n"
                             "10. Katılan teklif sayısı (n): 4\n"
                             "11. Ortalama: S ÷ n = 3550.00 ÷ 4 = 887.50\n"
                             "12. Katsayı (c): 0.72\n"
                             "13. Sınır değer: ortalama × c = 887.50 × 0.72 = 639.00₺\n"
                             "14. Küçükten büyüğe: 500.00, 700.00, 900.00, 950.00, 1000.00\n"
                             "15. Kazanan: sınır değerin üstündeki en küçük tutar, Y'den küçük = 700.00 ₺");
        QCOMPARE(shown, expected);
        QVERIFY(ui.screenshot("sinir-deger-hesap"));
    }

    void yakitHesaplama()
    {
        ViewHarness ui;
        QVERIFY(ui.show("YakitHesaplamaPage"));
        QCOMPARE(item(ui, "odenenField")->property("placeholderText").toString(), QStringLiteral("120₺"));
        QCOMPARE(item(ui, "kmField")->property("placeholderText").toString(), QStringLiteral("250"));
        type(ui, item(ui, "odenenField"), "120");
        type(ui, item(ui, "kmField"), "250");
        click(ui, item(ui, "hesaplaButton"));
        // 120 paid over 250 km gives 120 ÷ 250 = 0.48 per km.
        QCOMPARE(text(ui, "sonucText"), QStringLiteral("Aracınızın KMdeki Yakıtı 0.48 ₺"));
        QVERIFY(ui.screenshot("yakit-hesaplama"));
        // Reset empties both fields and the result text.
        click(ui, item(ui, "sifirlaButton"));
        QCOMPARE(text(ui, "odenenField"), QString());
        QCOMPARE(text(ui, "kmField"), QString());
        QCOMPARE(text(ui, "sonucText"), QString());
    }

    void calculator()
    {
        ViewHarness ui;
        QVERIFY(openAboveHome(ui, "CalculatorPage"));
        auto* grid = item(ui, "buttonGrid");
        QCOMPARE(grid->y(), grid->parentItem()->height() / 4); // the lines take the upper quarter
        auto* equal = item(ui, "calcButton_=");
        QCOMPARE(equal->width(), grid->width() / 4);
        // The "=" button has the orange colour.
        QCOMPARE(equal->property("color").value<QColor>(), QColor("#ff9800"));
        // Each button's objectName is "calcButton_" plus its label.
        for (const char* label : { "2", "+", "3", "x", "4", "=" })
            click(ui, item(ui, QStringLiteral("calcButton_") + label));
        QCOMPARE(text(ui, "ifadeText"), QStringLiteral("2+3x4"));
        QCOMPARE(text(ui, "cevapText"), QStringLiteral("14.0"));
        QVERIFY(ui.screenshot("calculator"));

        // The keyboard works the same buttons; Esc stays the back action.
        QTest::keyClick(ui.window, Qt::Key_Delete);
        // Delete sent to the window acts as "C" here, too.
        QCOMPARE(text(ui, "cevapText"), QStringLiteral("0"));
        keys(ui, "7/2");
        QTest::keyClick(ui.window, Qt::Key_Return);
        QCOMPARE(text(ui, "cevapText"), QStringLiteral("3.5"));
        QTest::keyClick(ui.window, Qt::Key_Backspace);
        QCOMPARE(text(ui, "ifadeText"), QStringLiteral("7/"));
        // Escape is not taken by the calculator, so the page's back action returns to the home
        // shell.
        QTest::keyClick(ui.window, Qt::Key_Escape);
        QTRY_COMPARE(ui.currentScreenName(), QStringLiteral("home"));
    }
};

QTEST_MAIN(TestCalculatorViews)
#include "tst_calculator_views.moc"
