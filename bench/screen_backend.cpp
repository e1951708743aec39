/*
 * Sets up a fake back end that answers every request of a list screen. It serves picture requests
 * with one generated PNG, the category list with an empty array, and later pages as out of range
 * or empty. Every other request gets the given rows, with the rows' links pointed at the fake
 * server.
 */
#include "screen_backend.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace ScreenBackend {

namespace {

    QByteArray png()
    {
        // A 96×96 flat-colour image encoded once as PNG in memory. Every .jpg and avatar request
        // returns these same bytes.
        QImage image(QSize(96, 96), QImage::Format_RGB32);
        image.fill(QColor(0x3f, 0x51, 0xb5));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

} // namespace

void serve(FakeBackend& backend, QByteArray rows, FakeBackend::Delivery lists)
{
    // JSON rows written with escaped slashes would not match a plain URL, so the server's own
    // origin is escaped the same way before it replaces the blog and avatar hosts inside the rows.
    const QByteArray origin = backend.baseUrl().toString(QUrl::StripTrailingSlash).toUtf8().replace("/", "\\/");
    rows.replace("https:\\/\\/www.kalvena.com.tr", origin).replace("https:\\/\\/secure.gravatar.com", origin);
    const QByteArray picture = png();
    backend.handle([rows, picture, lists](const FakeBackend::Request& r) -> FakeBackend::Answer {
        if (r.target.contains(".jpg") || r.target.contains("/avatar/"))
            return { 200, "image/png", picture, {} };
        if (r.target.contains("/categories"))
            return { 200, "application/json; charset=UTF-8", "[]", {}, lists };
        // Blog pages other than the first answer 400, as WordPress does past its last page. This
        // check only looks for the text "page=1" in the target.
        if (r.target.contains("page=") && !r.target.contains("page=1"))
            return { 400, "application/json; charset=UTF-8", R"({"code":"rest_post_invalid_page_number"})", {},
                lists };
        // Mobile API requests carry the page in the JSON body, and any page other than "1" answers
        // an empty array.
        if (r.body.contains("\"page_number\"") && !r.body.contains("\"page_number\":\"1\""))
            return { 200, "application/json; charset=utf-8", "[]", {}, lists };
        return { 200, "application/json; charset=utf-8", rows, {}, lists };
    });
}

} // namespace ScreenBackend
