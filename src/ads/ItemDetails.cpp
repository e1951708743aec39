/*
 * Reads and writes an ad owner's five contact fields, and builds the two JSON forms of a
 * notification: its record and its request body.
 */
#include "ads/ItemDetails.h"

void ItemDetails::readInto(ItemDetails& target, const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "ad owner");
    // Every field is overwritten, absent ones with nullopt, so no value from an earlier owner
    // stays in a reused target.
    target.fname = json::optionalText(o, "fname");
    target.lname = json::optionalText(o, "lname");
    target.email = json::optionalText(o, "email");
    target.Tel = json::optionalText(o, "Tel");
    target.fcmtoken = json::optionalText(o, "fcmtoken");
}

boost::json::object ItemDetails::toJson() const
{
    boost::json::object o;
    o["fname"] = json::textOrNull(fname);
    o["lname"] = json::textOrNull(lname);
    o["email"] = json::textOrNull(email);
    o["Tel"] = json::textOrNull(Tel);
    o["fcmtoken"] = json::textOrNull(fcmtoken);
    // "picture" is always written as null.
    o["picture"] = nullptr;
    return o;
}

boost::json::object bildirim::toJson() const
{
    boost::json::object o;
    o["mails"] = json::textOrNull(mails);
    o["UserId"] = json::textOrNull(UserId);
    o["token"] = json::textOrNull(token);
    o["tel"] = json::textOrNull(tel);
    o["to"] = json::textOrNull(to);
    return o;
}

boost::json::object bildirim::requestBody() const
{
    boost::json::object o;
    // The request body uses "user_id" where the record uses "UserId", and lists the keys in a
    // different order.
    o["user_id"] = json::textOrNull(UserId);
    o["token"] = json::textOrNull(token);
    o["mails"] = json::textOrNull(mails);
    o["tel"] = json::textOrNull(tel);
    o["to"] = json::textOrNull(to);
    return o;
}
