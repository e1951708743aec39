kalvena_test(tst_news_records news/tst_news_records.cpp)
kalvena_test(tst_wp_api news/tst_wp_api.cpp news/wp_fixtures.h)
kalvena_test(tst_news_views news/tst_news_views.cpp news/wp_fixtures.h)
kalvena_e2e_test(tst_devserver_news news/tst_devserver_news.cpp)
