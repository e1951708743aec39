/*
 * Builds the role tables that expose PostRow and PostCategory fields to list views, and converts a
 * page of posts to rows by calling PostEntity::row once per post.
 */
#include "news/post_rows.h"

namespace NewsRows {

QList<RowModel<PostRow>::Role> postRoles()
{
    return {
        { "id", [](const PostRow& r) { return QVariant(r.id); } },
        { "link", [](const PostRow& r) { return QVariant(r.link); } },
        { "title", [](const PostRow& r) { return QVariant(r.title); } },
        { "content", [](const PostRow& r) { return QVariant(r.content); } },
        { "date", [](const PostRow& r) { return QVariant(r.date); } },
        { "imageUrl", [](const PostRow& r) { return QVariant(r.imageUrl); } },
        { "categoryName", [](const PostRow& r) { return QVariant(r.categoryName); } },
        { "categoryPill", [](const PostRow& r) { return QVariant(r.categoryPill); } },
        { "authorName", [](const PostRow& r) { return QVariant(r.authorName); } },
        { "authorAvatar", [](const PostRow& r) { return QVariant(r.authorAvatar); } },
        { "hasAuthor", [](const PostRow& r) { return QVariant(r.hasAuthor); } },
    };
}

QList<PostRow> postRows(const QList<PostEntity>& posts)
{
    QList<PostRow> rows;
    // Reserving avoids regrowing the list for each appended row.
    rows.reserve(posts.size());
    for (const PostEntity& p : posts)
        rows.append(p.row());
    return rows;
}

QList<RowModel<PostCategory>::Role> categoryRoles()
{
    // A missing name gives an empty name and initial; a missing id gives 0.
    return {
        { "name", [](const PostCategory& c) { return QVariant(c.name.value_or(QString())); } },
        { "categoryId", [](const PostCategory& c) { return QVariant(c.id.value_or(0)); } },
        { "initial", [](const PostCategory& c) { return QVariant(initial(c.name.value_or(QString()))); } },
    };
}

QString initial(const QString& name)
{
    if (name.isEmpty())
        return {};
    // Counts UTF-16 units: "Ekonomi" gives "E"; a name starting with a high surrogate and at least
    // two units gives both units, while a one-unit name keeps its single unit.
    return name.left(name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1);
}

} // namespace NewsRows
