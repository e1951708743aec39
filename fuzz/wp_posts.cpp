// A page of blog posts as getPostsList() reads it, and what the news views then read from it.
#include "fuzz_support.h"

#include "news/WpApi.h"
#include "news/safe_html.h"

namespace {

bool emptyOrRemote(const QVariant& v)
{
    const QString s = v.toString();
    return s.isEmpty() || SafeHtml::isRemoteAddress(s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const PostEntity& post : WpApi::decodeArray<PostEntity>(body)) {
        const QVariantMap shown = post.toVariant();
        Fuzz::check(emptyOrRemote(shown.value(QStringLiteral("imageUrl"))), "a post's picture is not remote");
        Fuzz::check(emptyOrRemote(shown.value(QStringLiteral("authorAvatar"))), "an author's avatar is not remote");
        // Decoding the title's references never makes a broken character.
        Fuzz::check(
            shown.value(QStringLiteral("title")).toString().isValidUtf16(), "a shown title is not valid UTF-16");
        const QString date = shown.value(QStringLiteral("date")).toString();
        Fuzz::check(date.isEmpty() || (date.size() == 17 || date.size() == 18), "a post's date has an odd form");
    }
    return 0;
}
