#pragma once

#include "network/json_support.h"

#include <QString>
#include <array>
#include <optional>

// One ad of the board. Every member is text or absent, named after its JSON key.
struct IlanlarResponse {
    using Text = std::optional<QString>;
    Text id;
    Text UserId;
    Text KategoriID;
    Text Iladib;
    Text ilceadib;
    Text mahalleadib;
    Text iladi;
    Text ilceadi;
    Text mahalleadi;
    Text basTarih;
    Text bitTarih;
    Text basSaat;
    Text bitSaat;
    Text aMarka;
    Text aModel;
    Text aOzelllik;
    Text aYas;
    Text aKapasite;
    Text ucret;
    Text ehliyet;
    Text src;
    Text psiko;
    Text sYas;
    Text baslik;
    Text mesaj;
    Text tarih;
    Text aktifmi;

    // The 27 keys in the order the record is written.
    struct Key {
        const char* name;
        Text IlanlarResponse::*member;
    };
    static const std::array<Key, 27>& keys();

    // Unknown keys are ignored; a value that is neither text nor null is a DecodeError.
    static IlanlarResponse fromJson(const boost::json::value& v);
    boost::json::object toJson() const; // all 27 keys in order, absent as null

    bool operator==(const IlanlarResponse&) const = default;
};

// The query for one page of the public board.
struct IlanlarPost {
    std::optional<QString> page_number;
    std::optional<QString> page_limit;
    std::optional<QString> KategoriID;
    std::optional<QString> Iladib;

    boost::json::object toJson() const;
};

// The four ad categories, "1" to "4".
namespace IlanKategori {
inline constexpr int count = 4;
// The label on the category switch, with its line break; empty for an unknown id.
QString label(const QString& kategoriId);
// The packaged picture of a category: "assets/" + id + ".png".
QString imagePath(const QString& kategoriId);
} // namespace IlanKategori
