/*
 * Builds the texts of an ad's card from its record and exposes them to QML as named roles. An
 * absent member, meaning null or the text "null", becomes "Veri Yok" when it is a whole field and
 * an empty piece inside a composed one, so no card shows the word null. The list form maps the
 * records one by one and keeps their order.
 */
#include "ads/ilan_rows.h"

#include <QCoreApplication>

namespace {
const QString veriYok = QStringLiteral("Veri Yok");

// A piece inside a composed value: empty when absent.
QString piece(const std::optional<QString>& member) { return IlanRows::absent(member) ? QString() : *member; }
QString orVeriYok(const std::optional<QString>& member) { return IlanRows::absent(member) ? veriYok : *member; }
} // namespace

// Only a missing value and the literal "null" count; an empty string is present and is shown as
// empty.
bool IlanRows::absent(const std::optional<QString>& member) { return !member || *member == QLatin1String("null"); }

IlanRow IlanRow::from(const IlanlarResponse& ad)
{
    using IlanRows::absent;
    const QString kategori = piece(ad.KategoriID);
    IlanRow r;
    r.id = piece(ad.id);
    // The picture path is built only for a category that IlanKategori knows by label, so image
    // stays empty otherwise.
    if (!IlanKategori::label(kategori).isEmpty())
        r.image = QStringLiteral("qrc:/") + IlanKategori::imagePath(kategori);
    r.baslik = orVeriYok(ad.baslik);
    r.altBaslik = QCoreApplication::translate("IlanRows", "Acıklama: ") + orVeriYok(ad.mesaj);
    // The vehicle field depends on the brand alone: without aMarka it is "Veri Yok" even when
    // model or capacity exist. Brand X, model Y, capacity 4 and feature Z give "X  Y \n4+1 Z".
    r.aracBilgileri = absent(ad.aMarka) ? veriYok
                                        : *ad.aMarka + QStringLiteral("  ") + piece(ad.aModel) + QStringLiteral(" \n")
            + piece(ad.aKapasite) + QStringLiteral("+1 ") + piece(ad.aOzelllik);
    r.yer = absent(ad.Iladib)
        ? veriYok
        : *ad.Iladib + QLatin1Char(' ') + piece(ad.ilceadib) + QLatin1Char(' ') + piece(ad.mahalleadib);
    // Shows the start and end dates and hours, but only when tarih is present.
    r.tarihSaat = absent(ad.tarih) ? veriYok
                                   : piece(ad.basTarih) + QLatin1Char(' ') + piece(ad.bitTarih) + QStringLiteral(" - ")
            + piece(ad.basSaat) + QLatin1Char('-') + piece(ad.bitSaat);
    r.ucret = orVeriYok(ad.ucret);
    r.olusturma = orVeriYok(ad.tarih);
    r.mesaj = orVeriYok(ad.mesaj);
    r.tarih = orVeriYok(ad.tarih);
    // True only for the exact text "1"; an absent aktifmi or any other text leaves the card
    // unapproved.
    r.onayli = ad.aktifmi == QStringLiteral("1");
    return r;
}

QList<RowModel<IlanRow>::Role> IlanRow::roles()
{
    // clang-format off
    return {
        { "ilanId", [](const IlanRow& r) { return QVariant(r.id); } },
        { "image", [](const IlanRow& r) { return QVariant(r.image); } },
        { "baslik", [](const IlanRow& r) { return QVariant(r.baslik); } },
        { "altBaslik", [](const IlanRow& r) { return QVariant(r.altBaslik); } },
        { "aracBilgileri", [](const IlanRow& r) { return QVariant(r.aracBilgileri); } },
        { "yer", [](const IlanRow& r) { return QVariant(r.yer); } },
        { "tarihSaat", [](const IlanRow& r) { return QVariant(r.tarihSaat); } },
        { "ucret", [](const IlanRow& r) { return QVariant(r.ucret); } },
        { "olusturma", [](const IlanRow& r) { return QVariant(r.olusturma); } },
        { "mesaj", [](const IlanRow& r) { return QVariant(r.mesaj); } },
        { "tarih", [](const IlanRow& r) { return QVariant(r.tarih); } },
        { "onayli", [](const IlanRow& r) { return QVariant(r.onayli); } },
    };
    // clang-format on
}

QList<IlanRow> IlanRow::from(const QList<IlanlarResponse>& ads)
{
    QList<IlanRow> rows;
    rows.reserve(ads.size());
    for (const IlanlarResponse& ad : ads)
        rows.append(from(ad));
    return rows;
}
