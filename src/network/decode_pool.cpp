#include "network/decode_pool.h"

#include <QThreadPool>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace DecodePool {

QThreadPool* instance()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setObjectName(QStringLiteral("decoding"));
        pool.setMaxThreadCount(2);
        pool.setThreadPriority(QThread::LowPriority); // honoured on Windows; see enter() for Linux
        return true;
    }();
    (void)configured;
    return &pool;
}

QThreadPool* inOrder()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setObjectName(QStringLiteral("decoding in order"));
        pool.setMaxThreadCount(1);
        pool.setThreadPriority(QThread::LowPriority);
        return true;
    }();
    (void)configured;
    return &pool;
}

void enter()
{
    thread_local const bool lowered = [] {
#ifdef Q_OS_LINUX
        // Linux gives each thread its own nice value; Qt's thread priorities do not change it
        // for ordinary threads. Five steps down: about a third of the interface's share.
        return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 5) == 0;
#else
        return false;
#endif
    }();
    (void)lowered;
}

} // namespace DecodePool
