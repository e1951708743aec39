# The mobile API convention: one way to send a request and read its answer.
kalvena_feature(network
    SOURCES
        api_errors.h
        body_text.cpp body_text.h
        decode_pool.cpp decode_pool.h
        json_support.cpp json_support.h
        kept.h tls_config.h
        MobileApi.cpp MobileApi.h
        whole_answer.h
        ImageNetworkFactory.cpp ImageNetworkFactory.h
        BlogClient.cpp BlogClient.h
)
