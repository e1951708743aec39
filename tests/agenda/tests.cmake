kalvena_test(tst_agenda agenda/tst_agenda.cpp)
