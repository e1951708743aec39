# The local SQLite store: the last answer of every list request, per user.
kalvena_feature(store
    SOURCES
        AnswerTable.cpp AnswerTable.h
        TenderChangeTable.cpp TenderChangeTable.h
        NoticeLedger.cpp NoticeLedger.h
        due_notice.h
        stored_answer.h
        LocalStore.cpp LocalStore.h
        migrations.cpp migrations.h
        store_file.cpp store_file.h
        store_log.cpp store_log.h
        StoreDatabase.cpp StoreDatabase.h
)
