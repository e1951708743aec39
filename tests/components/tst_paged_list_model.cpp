#include "components/PagedListModel.h"
#include "network/api_errors.h"

#include <QPromise>
#include <QtTest>

#include <map>
#include <memory>

// Pages are answered by the test: each fetch leaves a promise that the test completes.
class TestPagedListModel : public QObject {
    Q_OBJECT

    using Model = PagedListModel<QString>;
    struct Pager {
        Model model { { { "text", [](const QString& row) { return QVariant(row); } } } };
        std::map<int, std::shared_ptr<QPromise<Model::Page>>> pending; // by request order
        QList<int> asked;

        Pager()
        {
            model.setFetch([this](int page) {
                auto promise = std::make_shared<QPromise<Model::Page>>();
                promise->start();
                pending[int(asked.size())] = promise;
                asked << page;
                return promise->future();
            });
        }
        void answer(int request, QStringList rows, bool last = false)
        {
            auto promise = pending.at(request);
            promise->addResult(Model::Page { std::move(rows), last });
            promise->finish();
            QCoreApplication::processEvents();
        }
        void fail(int request, const QString& text)
        {
            auto promise = pending.at(request);
            promise->setException(std::make_exception_ptr(ServiceError(text)));
            promise->finish();
            QCoreApplication::processEvents();
        }
    };

private Q_SLOTS:
    void pagesFollowEachOtherUntilTheLast()
    {
        Pager p;
        QVERIFY(p.asked.isEmpty()); // nothing before it is asked
        p.model.reload();
        QCOMPARE(p.asked, QList<int> { 1 });
        QVERIFY(p.model.loading());
        QVERIFY(!p.model.canFetchMore()); // one page at a time
        p.model.fetchMore();
        QCOMPARE(p.asked.size(), 1);

        p.answer(0, { "a", "b" });
        QCOMPARE(p.model.count(), 2);
        QVERIFY(!p.model.loading());
        QVERIFY(p.model.canFetchMore());
        p.model.fetchMore();
        QCOMPARE(p.asked, (QList<int> { 1, 2 }));
        p.answer(1, { "c" }, true);
        QCOMPARE(p.model.rows(), (QStringList { "a", "b", "c" }));
        QCOMPARE(p.model.get(2).value("text"), QVariant("c")); // what a delegate reads through its role
        QVERIFY(p.model.exhausted());
        QVERIFY(!p.model.canFetchMore());
    }

    // Kept rows stand in for the first page only, and the first page replaces them, also when
    // it is empty, or after it failed and was asked again.
    void keptRowsStandInForTheFirstPage()
    {
        Pager p;
        QVERIFY(!p.model.showKept({ "k" })); // nothing asked yet
        p.model.reload();
        QVERIFY(p.model.showKept({ "k1", "k2" }));
        QVERIFY(p.model.keptRows());
        QVERIFY(!p.model.showKept({ "again" })); // rows are shown
        p.fail(0, "Cannot get Servis");
        QCOMPARE(p.model.rows(), (QStringList { "k1", "k2" }));
        QVERIFY(!p.model.canFetchMore()); // no page 2 after kept rows
        p.model.retry();
        QCOMPARE(p.asked, (QList<int> { 1, 1 }));
        p.answer(1, { "a" });
        QCOMPARE(p.model.rows(), QStringList { "a" });
        QVERIFY(!p.model.keptRows());
        QVERIFY(!p.model.showKept({ "late" })); // the first page is in
        p.model.fetchMore();
        p.answer(2, { "b" });
        QCOMPARE(p.model.rows(), (QStringList { "a", "b" }));

        p.model.reload();
        QVERIFY(p.model.showKept({ "k" }));
        p.answer(3, {}, true);
        QCOMPARE(p.model.count(), 0);
        QVERIFY(!p.model.keptRows());

        p.model.reload(); // a reload drops kept rows with the rest
        QVERIFY(p.model.showKept({ "k" }));
        p.model.reload();
        QCOMPARE(p.model.count(), 0);
        QVERIFY(!p.model.keptRows());
    }

    void aFailedPageWaitsForRetry()
    {
        Pager p;
        QSignalSpy failed(&p.model, &PagedListModelBase::pageFailed);
        p.model.reload();
        p.answer(0, { "a" });
        p.model.fetchMore();
        p.fail(1, "Not found");
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toInt(), 2);
        QVERIFY(p.model.failed());
        QVERIFY(!p.model.loading());
        QCOMPARE(p.model.errorText(), QStringLiteral("Not found"));
        QCOMPARE(p.model.count(), 1); // what was shown stays
        QVERIFY(!p.model.canFetchMore());

        p.model.retry();
        QCOMPARE(p.asked, (QList<int> { 1, 2, 2 }));
        QVERIFY(!p.model.failed());
        p.answer(2, { "b" });
        QCOMPARE(p.model.rows(), (QStringList { "a", "b" }));
    }

    // An empty first page is a list with nothing in it, not a failure.
    void emptyFirstPage()
    {
        Pager p;
        p.model.reload();
        p.answer(0, {}, true);
        QCOMPARE(p.model.count(), 0);
        QVERIFY(p.model.exhausted());
        QVERIFY(!p.model.failed());
    }

    // reload() starts over; the answer of a page asked before it is dropped.
    void reloadDropsOlderAnswers()
    {
        Pager p;
        p.model.reload();
        p.answer(0, { "old" });
        p.model.fetchMore();
        p.model.reload(); // while page 2 is on its way
        QCOMPARE(p.model.count(), 0);
        QCOMPARE(p.asked, (QList<int> { 1, 2, 1 }));
        p.answer(1, { "stale" });
        QCOMPARE(p.model.count(), 0);
        QVERIFY(p.model.loading());
        p.answer(2, { "new" });
        QCOMPARE(p.model.rows(), QStringList { "new" });
        QVERIFY(!p.model.loading());
        QCOMPARE(p.model.nextPage(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPagedListModel)
#include "tst_paged_list_model.moc"
