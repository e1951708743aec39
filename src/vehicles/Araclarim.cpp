#include "vehicles/Araclarim.h"

Araclarim Araclarim::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "vehicle");
    Araclarim a;
    a.id = json::optionalText(o, "id");
    a.userId = json::optionalText(o, "user_id");
    a.aMarka = json::optionalText(o, "a_marka");
    a.aModel = json::optionalText(o, "a_model");
    a.aYakit = json::optionalText(o, "a_yakit");
    a.aYili = json::optionalText(o, "a_yili");
    a.aPlaka = json::optionalText(o, "a_plaka");
    a.aMuayene = json::optionalText(o, "a_muayene");
    a.aSigorta = json::optionalText(o, "a_sigorta");
    a.aEgsoz = json::optionalText(o, "a_egsoz");
    a.aKasko = json::optionalText(o, "a_kasko");
    a.aBakimt = json::optionalText(o, "a_bakimt");
    a.aBakimk = json::optionalText(o, "a_bakimk");
    a.aOdeneny = json::optionalText(o, "a_odeneny");
    a.aGidenk = json::optionalText(o, "a_gidenk");
    a.aNot = json::optionalText(o, "a_not");
    a.aktifmi = json::optionalText(o, "aktifmi");
    a.tarih = json::optionalText(o, "tarih");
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
