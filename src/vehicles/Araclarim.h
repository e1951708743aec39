#pragma once

#include "session/Parent.h"

#include <QMetaType>
#include <QString>
#include <optional>

// One vehicle of the user's register. Everything travels as text; the record converts nothing.
// Absent (null) and the empty text are different values.
struct Araclarim {
    std::optional<QString> id;
    std::optional<QString> userId;
    std::optional<QString> aMarka;
    std::optional<QString> aModel;
    std::optional<QString> aYakit;
    std::optional<QString> aYili;
    std::optional<QString> aPlaka;
    std::optional<QString> aMuayene;
    std::optional<QString> aSigorta;
    std::optional<QString> aEgsoz;
    std::optional<QString> aKasko;
    std::optional<QString> aBakimt;
    std::optional<QString> aBakimk;
    std::optional<QString> aOdeneny;
    std::optional<QString> aGidenk;
    std::optional<QString> aNot;
    std::optional<QString> aktifmi;
    std::optional<QString> tarih;
    std::optional<Parent> parent;

    // Every key but "parent" must be text or null; any other type is a DecodeError.
    static Araclarim fromJson(const boost::json::value& v);
    // All nineteen keys in the back end's order, absent values as null.
    boost::json::object toJson() const;

    bool operator==(const Araclarim&) const = default;
};

Q_DECLARE_METATYPE(Araclarim)
