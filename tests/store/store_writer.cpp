// Keeps answers in a loop, one after the other, and prints "kept <n>" once answer n has been
// written. The store's kill test ends it with SIGKILL at a random moment.
#include "store/LocalStore.h"
#include "store/writer_answers.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_writer <file> <first sequence number>\n");
        return 2;
    }
    LocalStore store(QString::fromLocal8Bit(argv[1]));
    const int first = QByteArray(argv[2]).toInt();

    std::function<void(int)> keepFrom = [&](int n) {
        store.keepAnswer(WriterAnswers::key(n), WriterAnswers::answer(n));
        store.settled().then(&app, [&, n] {
            std::printf("kept %d\n", n);
            std::fflush(stdout);
            keepFrom(n + 1);
        });
    };
    store.usable().then(&app, [&](bool usable) {
        std::printf(usable ? "ready\n" : "unusable\n");
        std::fflush(stdout);
        if (usable)
            keepFrom(first);
        else
            app.exit(1);
    });
    return app.exec();
}
