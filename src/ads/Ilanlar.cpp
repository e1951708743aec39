/*
 * Converts ad records to and from JSON through one table of key names and member pointers, so
 * decoding and encoding always use the same 27 keys in the same order. It also writes the page
 * query and gives each of the four categories its label and picture path.
 */
#include "ads/Ilanlar.h"

#include <QCoreApplication>

const std::array<IlanlarResponse::Key, 27>& IlanlarResponse::keys()
{
    using R = IlanlarResponse;
    // A function-local static, built once on first use. More than 27 entries would fail to compile
    // against the array size.
    static const std::array<Key, 27> table { {
        { "id", &R::id },
        { "UserId", &R::UserId },
        { "KategoriID", &R::KategoriID },
        { "Iladib", &R::Iladib },
        { "ilceadib", &R::ilceadib },
        { "mahalleadib", &R::mahalleadib },
        { "iladi", &R::iladi },
        { "ilceadi", &R::ilceadi },
        { "mahalleadi", &R::mahalleadi },
        { "basTarih", &R::basTarih },
        { "bitTarih", &R::bitTarih },
        { "basSaat", &R::basSaat },
        { "bitSaat", &R::bitSaat },
        { "aMarka", &R::aMarka },
        { "aModel", &R::aModel },
        { "aOzelllik", &R::aOzelllik },
        { "aYas", &R::aYas },
        { "aKapasite", &R::aKapasite },
        { "ucret", &R::ucret },
        { "ehliyet", &R::ehliyet },
        { "src", &R::src },
        { "psiko", &R::psiko },
        { "sYas", &R::sYas },
        { "baslik", &R::baslik },
        { "mesaj", &R::mesaj },
        { "tarih", &R::tarih },
        { "aktifmi", &R::aktifmi },
    } };
    return table;
}

IlanlarResponse IlanlarResponse::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "ad");
    IlanlarResponse r;
    // Each key is read into its member through the pointer-to-member; keys outside the table are
    // never looked at.
    for (const Key& k : keys())
        r.*k.member = json::optionalText(o, k.name);
    return r;
}

boost::json::object IlanlarResponse::toJson() const
{
    boost::json::object o;
    o.reserve(keys().size());
    // Absent members are written as JSON null, so every record carries all 27 keys.
    for (const Key& k : keys())
        o[k.name] = json::textOrNull(this->*k.member);
    return o;
}

boost::json::object IlanlarPost::toJson() const
{
    boost::json::object o;
    // All four keys are always sent; an unset category or province goes out as null.
    o["page_number"] = json::textOrNull(page_number);
    o["page_limit"] = json::textOrNull(page_limit);
    o["KategoriID"] = json::textOrNull(KategoriID);
    o["Iladib"] = json::textOrNull(Iladib);
    return o;
}

namespace IlanKategori {

QString label(const QString& kategoriId)
{
    // Non-numeric text converts to 0 and falls into the default case. For example, "3" gives the
    // third label, while "x" or "7" gives an empty string.
    switch (kategoriId.toInt()) {
    case 1:
        return QCoreApplication::translate("IlanKategori", "Aracıma\niş arıyorum");
    case 2:
        return QCoreApplication::translate("IlanKategori", "İşime\nArac arıyorum");
    case 3:
        return QCoreApplication::translate("IlanKategori", "Aracıma\nSoför arıyorum");
    case 4:
        return QCoreApplication::translate("IlanKategori", "Soforüm\niş arıyorum");
    default:
        return {};
    }
}

// The id is not checked, so "7" still yields "assets/7.png".
QString imagePath(const QString& kategoriId) { return QStringLiteral("assets/") + kategoriId + QStringLiteral(".png"); }

} // namespace IlanKategori
