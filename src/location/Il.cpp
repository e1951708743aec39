/*
 * Converts the location data set between JSON and Il and Ilce values, and provides the name
 * helpers the pickers use. decodeIller parses the whole text, requires a top-level array and
 * decodes each province with its districts. requestForm gives the form a name is sent in, and
 * jumpIndex compares names in that same form while searching around the list from a starting
 * position.
 */
#include "location/Il.h"

#include "components/text_forms.h"

#include <algorithm>

Ilce Ilce::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "district");
    return Ilce { json::optionalText(o, "ilce_adi") };
}

boost::json::object Ilce::toJson() const
{
    boost::json::object o;
    o["ilce_adi"] = json::textOrNull(ilceAdi);
    return o;
}

Il Il::fromJson(const boost::json::value& v)
{
    const auto& o = json::requireObject(v, "province");
    // Districts start empty and are filled only when ilceler is present and not null.
    Il il { json::optionalText(o, "il_adi"), json::optionalText(o, "plaka_kodu"), {} };
    if (const auto* districts = o.if_contains("ilceler"); districts && !districts->is_null()) {
        // A present key holding anything other than an array or null is rejected rather than
        // ignored.
        if (!districts->is_array())
            throw DecodeError(QStringLiteral("ilceler is not an array"));
        for (const auto& d : districts->get_array())
            il.ilceler.append(Ilce::fromJson(d));
    }
    return il;
}

boost::json::object Il::toJson() const
{
    boost::json::object o;
    o["il_adi"] = json::textOrNull(ilAdi);
    o["plaka_kodu"] = json::textOrNull(plakaKodu);
    boost::json::array districts;
    for (const auto& d : ilceler)
        districts.push_back(d.toJson());
    // ilceler is always written as an array, even when empty, so reading it back gives the same
    // empty list.
    o["ilceler"] = std::move(districts);
    return o;
}

namespace Konum {

QList<Il> decodeIller(const QString& text)
{
    const boost::json::value v = json::parse(text);
    if (!v.is_array())
        throw DecodeError(QStringLiteral("Expected a JSON array of provinces"));
    QList<Il> iller;
    for (const auto& element : v.get_array())
        iller.append(Il::fromJson(element));
    return iller;
}

QString requestForm(const QString& name)
{
    // Folding runs after upper-casing, so the table only needs upper-case letters.
    QString s = TextForms::upper(name);
    static const std::pair<char16_t, char16_t> folds[] = {
        { u'Ş', u'S' },
        { u'Ğ', u'G' },
        { u'Ç', u'C' },
        { u'İ', u'I' },
        { u'Ö', u'O' },
        { u'Ü', u'U' },
    };
    for (const auto& [from, to] : folds)
        s.replace(QChar(from), QChar(to));
    return s;
}

void sortByCodeUnits(QStringList& names)
{
    // QString's operator< compares UTF-16 code units.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a < b; });
}

int jumpIndex(const QStringList& names, const QString& typed, int from)
{
    const QString wanted = requestForm(typed);
    // Typed text that is empty, or folds to empty, matches nothing rather than the first name.
    if (wanted.isEmpty() || names.isEmpty())
        return -1;
    const int n = int(names.size());
    // from is clamped into the list, so a negative start begins at the first name and one past the
    // end at the last; the loop then wraps once through all n names.
    const int start = std::clamp(from, 0, n - 1);
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (requestForm(names[i]).startsWith(wanted))
            return i;
    }
    return -1;
}

} // namespace Konum
