#include "ads/ilan_rows.h"

namespace IlanRows {

namespace {
    const QString veriYok = QStringLiteral("Veri Yok");

    // A piece inside a composed value: empty when absent.
    QString piece(const std::optional<QString>& member) { return absent(member) ? QString() : *member; }
    QString orVeriYok(const std::optional<QString>& member) { return absent(member) ? veriYok : *member; }
} // namespace

bool absent(const std::optional<QString>& member) { return !member || *member == QLatin1String("null"); }

QVariantMap row(const IlanlarResponse& ad)
{
    const QString kategori = piece(ad.KategoriID);
    const bool knownKategori = !IlanKategori::label(kategori).isEmpty();
    QVariantMap r;
    r[QStringLiteral("id")] = piece(ad.id);
    r[QStringLiteral("kategoriId")] = kategori;
    r[QStringLiteral("image")]
        = knownKategori ? QStringLiteral("qrc:/") + IlanKategori::imagePath(kategori) : QString();
    r[QStringLiteral("baslik")] = orVeriYok(ad.baslik);
    r[QStringLiteral("altBaslik")] = QStringLiteral("Acıklama: ") + orVeriYok(ad.mesaj);
    r[QStringLiteral("aracBilgileri")] = absent(ad.aMarka) ? veriYok
                                                           : *ad.aMarka + QStringLiteral("  ") + piece(ad.aModel)
            + QStringLiteral(" \n") + piece(ad.aKapasite) + QStringLiteral("+1 ") + piece(ad.aOzelllik);
    r[QStringLiteral("yer")] = absent(ad.Iladib)
        ? veriYok
        : *ad.Iladib + QLatin1Char(' ') + piece(ad.ilceadib) + QLatin1Char(' ') + piece(ad.mahalleadib);
    r[QStringLiteral("tarihSaat")] = absent(ad.tarih) ? veriYok
                                                      : piece(ad.basTarih) + QLatin1Char(' ') + piece(ad.bitTarih)
            + QStringLiteral(" - ") + piece(ad.basSaat) + QLatin1Char('-') + piece(ad.bitSaat);
    r[QStringLiteral("ucret")] = orVeriYok(ad.ucret);
    r[QStringLiteral("olusturma")] = orVeriYok(ad.tarih);
    r[QStringLiteral("mesaj")] = orVeriYok(ad.mesaj);
    r[QStringLiteral("tarih")] = orVeriYok(ad.tarih);
    r[QStringLiteral("onayli")] = ad.aktifmi == QStringLiteral("1");
    return r;
}

} // namespace IlanRows
