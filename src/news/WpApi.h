#pragma once

#include "news/post_entity.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The blog's WordPress REST interface: plain HTTPS GET under <web host>blog/wp-json/wp/v2/,
// no headers or user data of ours, no cookies, same-origin redirects only. Neither operation
// fails: whatever goes wrong gives the records decoded until then (usually none).
class WpApi : public QObject {
    Q_OBJECT
public:
    WpApi(QNetworkAccessManager* network, QUrl webHost, QSslConfiguration tls, QObject* parent = nullptr);
    // Requests still running are aborted: nobody is left to take their answers.
    ~WpApi() override;

    // The same interface for one owner (a screen's state), destroyed with it.
    WpApi* boundTo(QObject* owner) const;

    // Category 0 stands for all categories.
    QUrl postsUrl(qint64 category, int page) const;
    QUrl categoriesUrl() const;

    QFuture<QList<PostEntity>> getPostsList(qint64 category, int page = 1);
    QFuture<QList<PostCategory>> getCategoriesList();

    // The answer body, whatever the status: a JSON array, decoded element by element until one
    // fails; anything else gives an empty list.
    template <typename Record> static QList<Record> decodeArray(const QByteArray& body);

private:
    QFuture<QByteArray> get(const QUrl& url);

    QNetworkAccessManager* m_network;
    QUrl m_webHost;
    QSslConfiguration m_tls;
    QList<QPointer<QNetworkReply>> m_running;
};

template <typename Record> QList<Record> WpApi::decodeArray(const QByteArray& body)
{
    boost::system::error_code ec;
    boost::json::monotonic_resource arena; // the tree goes at once with it
    const boost::json::value v = boost::json::parse(
        boost::json::string_view(body.constData(), static_cast<std::size_t>(body.size())), ec, &arena);
    QList<Record> records;
    if (ec || !v.is_array())
        return records;
    for (const auto& element : v.get_array()) {
        try {
            records.append(Record::fromJson(element));
        } catch (const std::exception&) {
            break; // a record that does not decode ends the page
        }
    }
    return records;
}
