kalvena_test(tst_agenda agenda/tst_agenda.cpp)
kalvena_test(tst_agenda_views agenda/tst_agenda_views.cpp)
kalvena_e2e_test(tst_devserver_agenda agenda/tst_devserver_agenda.cpp)
