// A post's content after SafeHtml::restrictSources, given to Qt's rich text engine as the post
// view gives it: laid out and drawn, the engine may ask for no resource but absolute http(s) ones.
// Pictures are sized as the post view sizes them before they arrive: the view's Text gives a
// picture still loading 16 by 16 pixels. A document that gets no picture at all divides by its
// zero size (a picture with a width and no height becomes minus 33 million pixels high, and
// a table after it takes minutes to lay out), which the app never does.
#include "fuzz_support.h"

#include "news/safe_html.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace {

class RecordingDocument : public QTextDocument {
public:
    QList<QUrl> asked;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        asked.append(name);
        if (type != QTextDocument::ImageResource)
            return {}; // never read a file or a resource
        QImage loading(16, 16, QImage::Format_ARGB32_Premultiplied);
        loading.fill(Qt::transparent);
        return loading;
    }
};

} // namespace

// Qt's font stack (fontconfig, FreeType, HarfBuzz, the glyph caches) is left to the OS at exit, and
// LeakSanitizer reports it; the filter itself only handles strings. The other targets keep leak checks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int maxImageWidth = 1 + data[0] * 4;
    const QString safe = SafeHtml::restrictSources(Fuzz::utf16(data + 1, size - 1), maxImageWidth);

    RecordingDocument doc;
    doc.setHtml(safe);
    doc.setTextWidth(maxImageWidth);
    doc.documentLayout()->documentSize();
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    doc.drawContents(&painter, QRectF(0, 0, 64, 64));
    painter.end();

    for (const QUrl& url : doc.asked) {
        if (!SafeHtml::isRemoteAddress(url.toString())) {
            std::fprintf(stderr, "asked for %s\n", qPrintable(url.toString()));
            Fuzz::fail("the rich text engine asked for a resource that is not remote");
        }
    }
    return 0;
}
