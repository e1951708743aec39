kalvena_test(tst_tenders tenders/tst_tenders.cpp)
