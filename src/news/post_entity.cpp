/*
 * Turns WordPress post JSON into PostEntity values and derives the display row from them. The
 * fromJson functions descend from the post into _embedded and its authors, terms and featured
 * media through shared helpers that treat an absent key and a JSON null alike as nothing, and
 * throw DecodeError on a wrong type. row() then reads only the first author, category and image,
 * decodes the title's character references, and keeps image and avatar addresses only when remote;
 * toVariant exposes that row by name.
 */
#include "news/post_entity.h"

#include "news/html_text.h"
#include "news/safe_html.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <limits>

namespace {

using boost::json::object;
using boost::json::value;

// Accepts int64 and any uint64 that fits in qint64; 9223372036854775808 arrives as a uint64 above
// the limit and throws, as do doubles such as 3.0 and strings.
std::optional<qint64> optionalInteger(const object& o, boost::json::string_view key)
{
    const value* v = o.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    if (v->is_int64())
        return v->get_int64();
    if (v->is_uint64() && v->get_uint64() <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
        return static_cast<qint64>(v->get_uint64());
    throw DecodeError(QStringLiteral("\"%1\" is not an integer").arg(json::toQString(key)));
}

// A nested object member ("title" then "rendered"); absent or null give nothing.
const object* optionalObject(const object& o, boost::json::string_view key)
{
    const value* v = o.if_contains(key);
    if (!v || v->is_null())
        return nullptr;
    return &json::requireObject(*v, key.data());
}

const boost::json::array* optionalArray(const object& o, boost::json::string_view key)
{
    const value* v = o.if_contains(key);
    if (!v || v->is_null())
        return nullptr;
    if (!v->is_array())
        throw DecodeError(QStringLiteral("\"%1\" is not an array").arg(json::toQString(key)));
    return &v->get_array();
}

// Each element goes through Record::fromJson, so one bad element throws and the whole list is
// lost.
template <typename Record> QList<Record> listOf(const boost::json::array& a)
{
    QList<Record> records;
    for (const value& element : a)
        records.append(Record::fromJson(element));
    return records;
}

// Absent or null at either level (the outer key or its "rendered") gives nullopt.
std::optional<QString> rendered(const object& o, boost::json::string_view key)
{
    const object* inner = optionalObject(o, key);
    return inner ? json::optionalText(*inner, "rendered") : std::nullopt;
}

// Pictures load from the blog's servers only, never from local files or resources.
QString remoteOnly(const QString& address) { return SafeHtml::isRemoteAddress(address) ? address : QString(); }

} // namespace

PostCategory PostCategory::fromJson(const value& v)
{
    const object& o = json::requireObject(v, "category");
    return { json::optionalText(o, "name"), optionalInteger(o, "id") };
}

QVariantMap PostCategory::toVariant() const
{
    // Missing values become an empty name and id 0.
    return { { QStringLiteral("name"), name.value_or(QString()) }, { QStringLiteral("id"), id.value_or(0) } };
}

PostEmbeddedAuthor PostEmbeddedAuthor::fromJson(const value& v)
{
    const object& o = json::requireObject(v, "author");
    std::optional<QString> avatar;
    // Only the "96" key of avatar_urls is read.
    if (const object* urls = optionalObject(o, "avatar_urls"))
        avatar = json::optionalText(*urls, "96");
    return { avatar, json::optionalText(o, "name"), json::optionalText(o, "link"), optionalInteger(o, "id") };
}

FeaturedImage FeaturedImage::fromJson(const value& v)
{
    const object& o = json::requireObject(v, "featured media");
    const object* details = optionalObject(o, "media_details");
    const object* sizes = details ? optionalObject(*details, "sizes") : nullptr;
    const object* full = sizes ? optionalObject(*sizes, "full") : nullptr;
    // A missing media_details, sizes or full at any level gives a default image whose sourceUrl is
    // empty.
    if (!full)
        return {};
    return { json::optionalText(*full, "file"), json::optionalText(*full, "mime_type"), optionalInteger(*full, "width"),
        json::optionalText(*full, "source_url").value_or(QString()), optionalInteger(*full, "height") };
}

PostEmbedded PostEmbedded::fromJson(const value& v)
{
    const object& o = json::requireObject(v, "_embedded");
    PostEmbedded e;
    if (const auto* authors = optionalArray(o, "author"))
        e.author = listOf<PostEmbeddedAuthor>(*authors);
    if (const auto* terms = optionalArray(o, "wp:term")) {
        // Categories come first; later inner arrays hold tags.
        if (terms->empty())
            e.wpTerm = QList<PostCategory>();
        else if (!terms->front().is_array())
            throw DecodeError(QStringLiteral("\"wp:term\" is not an array of arrays"));
        else
            e.wpTerm = listOf<PostCategory>(terms->front().get_array());
    }
    if (const auto* media = optionalArray(o, "wp:featuredmedia"))
        e.wpFeaturedmedia = listOf<FeaturedImage>(*media);
    return e;
}

PostEntity PostEntity::fromJson(const value& v)
{
    const object& o = json::requireObject(v, "post");
    PostEntity p;
    p.modified = json::optionalText(o, "modified_gmt");
    // A null _embedded is treated like an absent one, leaving embedded unset.
    if (const value* embedded = o.if_contains("_embedded"); embedded && !embedded->is_null())
        p.embedded = PostEmbedded::fromJson(*embedded);
    p.link = json::optionalText(o, "link");
    p.id = optionalInteger(o, "id");
    p.title = rendered(o, "title");
    p.content = rendered(o, "content");
    return p;
}

QString PostDate::format(const QString& modifiedGmt)
{
    // Date and time read separately: a date-time in the local zone could shift in a DST gap.
    const QStringList parts = modifiedGmt.split(QLatin1Char('T'));
    // A value with no 'T', or with more than one, gives an empty string.
    if (parts.size() != 2)
        return {};
    const QDate day = QDate::fromString(parts[0], Qt::ISODate);
    // ISODateWithMs also accepts fractional seconds; a time of 14:05:00 prints as 2:05 PM.
    const QTime time = QTime::fromString(parts[1], Qt::ISODateWithMs);
    if (!day.isValid() || !time.isValid())
        return {};
    // A fixed English locale keeps month names and AM/PM the same whatever the system locale.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(day, QStringLiteral("MMM. dd")) + QStringLiteral(" - ")
        + english.toString(time, QStringLiteral("h:mm AP"));
}

QString PostEntity::date() const { return modified ? PostDate::format(*modified) : QString(); }

QString PostEntity::imageUrl() const
{
    // Each of these accessors reads only the first element of its list; an absent or empty list
    // gives an empty string.
    if (!embedded || !embedded->wpFeaturedmedia || embedded->wpFeaturedmedia->isEmpty())
        return {};
    return embedded->wpFeaturedmedia->constFirst().sourceUrl;
}

QString PostEntity::categoryName() const
{
    if (!embedded || !embedded->wpTerm || embedded->wpTerm->isEmpty())
        return {};
    return embedded->wpTerm->constFirst().name.value_or(QString());
}

QString PostEntity::authorName() const
{
    if (!embedded || !embedded->author || embedded->author->isEmpty())
        return {};
    return embedded->author->constFirst().name.value_or(QString());
}

QString PostEntity::authorAvatar() const
{
    if (!embedded || !embedded->author || embedded->author->isEmpty())
        return {};
    return embedded->author->constFirst().avatar.value_or(QString());
}

PostRow PostEntity::row() const
{
    // Computed once because both categoryName and its upper-case pill use it.
    const QString category = categoryName();
    // Only the title has its references decoded; content stays as received HTML. hasAuthor is true
    // whenever the author list is non-empty, even if that author has no name.
    return {
        id.value_or(0),
        link.value_or(QString()),
        HtmlText::decodeReferences(title.value_or(QString())),
        content.value_or(QString()),
        date(),
        remoteOnly(imageUrl()),
        category,
        category.toUpper(),
        authorName(),
        remoteOnly(authorAvatar()),
        embedded && embedded->author && !embedded->author->isEmpty(),
    };
}

QVariantMap PostEntity::toVariant() const
{
    // Built from row(), so keys and values match the roles NewsRows::postRoles gives a list
    // delegate.
    const PostRow r = row();
    return {
        { QStringLiteral("id"), r.id },
        { QStringLiteral("link"), r.link },
        { QStringLiteral("title"), r.title },
        { QStringLiteral("content"), r.content },
        { QStringLiteral("date"), r.date },
        { QStringLiteral("imageUrl"), r.imageUrl },
        { QStringLiteral("categoryName"), r.categoryName },
        { QStringLiteral("categoryPill"), r.categoryPill },
        { QStringLiteral("authorName"), r.authorName },
        { QStringLiteral("authorAvatar"), r.authorAvatar },
        { QStringLiteral("hasAuthor"), r.hasAuthor },
    };
}
