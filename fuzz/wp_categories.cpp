// The blog's category list as getCategoriesList() reads it.
#include "fuzz_support.h"

#include "news/WpApi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Wraps the fuzz bytes without copying them; this is fine because body is only used inside
    // this call.
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const PostCategory& c : WpApi::decodeArray<PostCategory>(body)) {
        const QVariantMap shown = c.toVariant();
        // Each decoded category must show exactly its own name, with an absent name shown as an
        // empty string.
        Fuzz::check(shown.value(QStringLiteral("name")).toString() == c.name.value_or(QString()), "a name changed");
    }
    return 0;
}
