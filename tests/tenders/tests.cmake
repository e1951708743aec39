kalvena_test(tst_tenders tenders/tst_tenders.cpp)
kalvena_test(tst_tender_views tenders/tst_tender_views.cpp)
