# The signed-in user: its records, the current user and the session store over the OS key store.
kalvena_feature(session
    SOURCES
        Parent.cpp Parent.h
        LoginModel.cpp LoginModel.h
        SignUpModel.cpp SignUpModel.h
        FCMTokenModel.h
        push_token.h
        identity_body.h
        storage.cpp storage.h
        Utils.cpp Utils.h
)
