// Draws the vehicle make badges under assets/araclogo/: the make's name on a neutral disc, no
// trademarks. Built and run by scripts/draw-make-logos; the PNGs it writes are committed.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

// One quiet colour per badge, picked from the name so that neighbours differ.
QColor ringColour(const QString& name)
{
    static const QList<QColor> colours { "#546E7A", "#6D4C41", "#00796B", "#5D4037", "#455A64", "#7B1FA2", "#303F9F",
        "#0097A7", "#689F38", "#E64A19" };
    return colours[qHash(name) % colours.size()];
}

void draw(const QString& path, const QString& label, const QColor& colour)
{
    constexpr int size = 160;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#F5F5F5"));
    p.drawEllipse(QRectF(0, 0, size, size));
    p.setPen(QPen(colour, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(9, 9, size - 18, size - 18));

    // The largest bold size at which the name fits inside the ring on one line.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    qreal pixels = 44;
    for (; pixels > 10; pixels -= 1) {
        font.setPixelSize(int(pixels));
        if (QFontMetricsF(font).horizontalAdvance(label) <= size - 44)
            break;
    }
    p.setFont(font);
    p.setPen(colour.darker(130));
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, label);
    p.end();
    // A palette keeps the committed files small; the disc has few distinct colours.
    if (!image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(path, "PNG", 9))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-make-logos ASSETS_DIR\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    // Every make the add and edit dialogs offer; the file name is the make in lower case.
    const QStringList makes { "Ford", "BMC", "Citroen", "Diger", "Fiat", "Hyundai", "Iveco", "Isuzu", "MAN", "Mercedes",
        "Mitsubishi", "Neoplan", "Opel", "Otokar", "Otoyol", "Peugeot", "Renault", "Temsa", "Volkswagen", "Dacia",
        "Honda", "Toyota", "Kia" };
    for (const QString& make : makes) {
        const QString label = make == "Diger" ? QStringLiteral("Diğer") : make;
        draw(assets + "/araclogo/" + make.toLower() + ".png", label, ringColour(make));
    }
    // Shown for an absent make or one without a picture: a plain grey badge.
    draw(assets + "/araclogo_yok.png", QStringLiteral("?"), QColor("#9E9E9E"));
    return 0;
}
