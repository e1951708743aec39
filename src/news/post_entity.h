#pragma once

#include "network/json_support.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// Blog records as WordPress answers them with _embed. Texts stay exactly as received (HTML
// character references are not decoded); integers must be JSON integers, texts strings or null.
// Any other type is a DecodeError.

struct PostCategory {
    std::optional<QString> name;
    std::optional<qint64> id;

    static PostCategory fromJson(const boost::json::value& v);
    QVariantMap toVariant() const; // {name, id} for the views
    bool operator==(const PostCategory&) const = default;
};

struct PostEmbeddedAuthor {
    std::optional<QString> avatar; // avatar_urls.96
    std::optional<QString> name;
    std::optional<QString> link;
    std::optional<qint64> id;

    static PostEmbeddedAuthor fromJson(const boost::json::value& v);
    bool operator==(const PostEmbeddedAuthor&) const = default;
};

// The full-size rendition of a featured media object.
struct FeaturedImage {
    std::optional<QString> file;
    std::optional<QString> mimeType;
    std::optional<qint64> width;
    QString sourceUrl; // empty when there is no full-size rendition
    std::optional<qint64> height;

    static FeaturedImage fromJson(const boost::json::value& v);
    bool operator==(const FeaturedImage&) const = default;
};

struct PostEmbedded {
    std::optional<QList<PostEmbeddedAuthor>> author;
    std::optional<QList<PostCategory>> wpTerm; // the first inner array of wp:term only
    std::optional<QList<FeaturedImage>> wpFeaturedmedia;

    static PostEmbedded fromJson(const boost::json::value& v);
    bool operator==(const PostEmbedded&) const = default;
};

// What the news views show of a post, worked out once when the post arrives.
struct PostRow {
    qint64 id = 0;
    QString link;
    QString title; // its character references decoded
    QString content;
    QString date;
    QString imageUrl; // http(s) only, else empty
    QString categoryName;
    QString categoryPill; // upper case
    QString authorName;
    QString authorAvatar; // http(s) only, else empty
    bool hasAuthor = false;
};

struct PostEntity {
    std::optional<QString> modified; // modified_gmt
    std::optional<PostEmbedded> embedded;
    std::optional<QString> link;
    std::optional<qint64> id;
    std::optional<QString> title; // title.rendered
    std::optional<QString> content; // content.rendered

    static PostEntity fromJson(const boost::json::value& v);

    // "MMM. dd - h:mm a" in English (United States), the fields of modified_gmt taken as they
    // are; empty when modified_gmt is absent or not a date-time.
    QString date() const;

    // Derived values the screens share; empty texts where the post lacks them.
    QString imageUrl() const;
    QString categoryName() const;
    QString authorName() const;
    QString authorAvatar() const;

    PostRow row() const;
    // The row's fields by name (id, link, title, ..., hasAuthor): what a view reads.
    QVariantMap toVariant() const;

    bool operator==(const PostEntity&) const = default;
};

namespace PostDate {
QString format(const QString& modifiedGmt);
}
