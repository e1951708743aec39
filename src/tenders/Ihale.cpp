/*
 * Converts tender queries and tender records to and from Boost.JSON objects, each optional text
 * field written as its text or as null. The query always sends "ilce" as null.
 */
#include "tenders/Ihale.h"

boost::json::object IhalePost::toJson() const
{
    boost::json::object o;
    o["bas"] = json::textOrNull(bas);
    o["bit"] = json::textOrNull(bit);
    o["il"] = json::textOrNull(il);
    o["ilce"] = nullptr;
    return o;
}

IhaleResponse IhaleResponse::fromJson(const boost::json::value& v)
{
    // Each of the six keys is read through json::optionalText, in the same order as the record's
    // members.
    const auto& o = json::requireObject(v, "tender");
    return IhaleResponse {
        json::optionalText(o, "no"),
        json::optionalText(o, "name"),
        json::optionalText(o, "bag"),
        json::optionalText(o, "tar"),
        json::optionalText(o, "aciklama"),
        json::optionalText(o, "link"),
    };
}

boost::json::object IhaleResponse::toJson() const
{
    boost::json::object o;
    o["no"] = json::textOrNull(no);
    o["name"] = json::textOrNull(name);
    o["bag"] = json::textOrNull(bag);
    o["tar"] = json::textOrNull(tar);
    o["aciklama"] = json::textOrNull(aciklama);
    o["link"] = json::textOrNull(link);
    return o;
}
