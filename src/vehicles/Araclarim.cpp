/*
 * Decodes and encodes a vehicle record as JSON. Decoding reads the eighteen text keys in one call
 * to json::readTextMembers, driven by a static table that pairs each key with a member pointer,
 * then decodes "parent" only when it is present and not null. Encoding writes the same keys with
 * each absent value as null, then "parent" as an object or as null.
 */
#include "vehicles/Araclarim.h"

Araclarim Araclarim::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "vehicle");
    Araclarim a;
    // A list answer holds thousands of these: one pass over the object.
    static constexpr std::array<json::TextMember<Araclarim>, 18> members { {
        { "id", &Araclarim::id },
        { "user_id", &Araclarim::userId },
        { "a_marka", &Araclarim::aMarka },
        { "a_model", &Araclarim::aModel },
        { "a_yakit", &Araclarim::aYakit },
        { "a_yili", &Araclarim::aYili },
        { "a_plaka", &Araclarim::aPlaka },
        { "a_muayene", &Araclarim::aMuayene },
        { "a_sigorta", &Araclarim::aSigorta },
        { "a_egsoz", &Araclarim::aEgsoz },
        { "a_kasko", &Araclarim::aKasko },
        { "a_bakimt", &Araclarim::aBakimt },
        { "a_bakimk", &Araclarim::aBakimk },
        { "a_odeneny", &Araclarim::aOdeneny },
        { "a_gidenk", &Araclarim::aGidenk },
        { "a_not", &Araclarim::aNot },
        { "aktifmi", &Araclarim::aktifmi },
        { "tarih", &Araclarim::tarih },
    } };
    json::readTextMembers(o, members, a);
    // A missing or null "parent" leaves the member empty, so toJson writes it back as null.
    if (const auto* p = o.if_contains("parent"); p && !p->is_null())
        a.parent = Parent::fromJson(*p);
    return a;
}

boost::json::object Araclarim::toJson() const
{
    boost::json::object o;
    o["id"] = json::textOrNull(id);
    o["user_id"] = json::textOrNull(userId);
    o["a_marka"] = json::textOrNull(aMarka);
    o["a_model"] = json::textOrNull(aModel);
    o["a_yakit"] = json::textOrNull(aYakit);
    o["a_yili"] = json::textOrNull(aYili);
    o["a_plaka"] = json::textOrNull(aPlaka);
    o["a_muayene"] = json::textOrNull(aMuayene);
    o["a_sigorta"] = json::textOrNull(aSigorta);
    o["a_egsoz"] = json::textOrNull(aEgsoz);
    o["a_kasko"] = json::textOrNull(aKasko);
    o["a_bakimt"] = json::textOrNull(aBakimt);
    o["a_bakimk"] = json::textOrNull(aBakimk);
    o["a_odeneny"] = json::textOrNull(aOdeneny);
    o["a_gidenk"] = json::textOrNull(aGidenk);
    o["a_not"] = json::textOrNull(aNot);
    o["aktifmi"] = json::textOrNull(aktifmi);
    o["tarih"] = json::textOrNull(tarih);
    if (parent)
        o["parent"] = parent->toJson();
    else
        o["parent"] = nullptr;
    return o;
}
