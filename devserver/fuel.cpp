// petrols: fuel prices of every province and district over the last days of seed/fuel.json.
// Prices change nationwide every few days; each province and district has its own small,
// fixed difference. Everything is derived from names, so answers are the same on every run.
#include "DevServer.h"

#include <algorithm>
#include <cmath>

namespace {

// A fixed number in [0, 1) for a key (FNV-1a): the same on every run and machine.
double unit(const QString& key)
{
    quint64 h = 1469598103934665603ULL;
    for (const char c : key.toUtf8()) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return double(h % 1000003ULL) / 1000003.0;
}

double cents(double v) { return std::round(v * 100.0) / 100.0; }

struct Product {
    QString name;
    double base;
};

struct Period {
    QDate first;
    QDate last;
    double factor; // price level against the base
};

// Price periods from `days` ago up to today, the newest first.
QList<Period> periods(int days)
{
    const QDate today = QDate::currentDate();
    QList<Period> out;
    QDate first = today.addDays(-days);
    double factor = 1.0;
    for (int k = 0; first <= today; ++k) {
        // Periods are anchored to calendar days, so they do not move between runs on one day.
        const QString key = first.toString(Qt::ISODate);
        const int length = 3 + int(unit(QStringLiteral("length ") + key) * 6);
        factor *= 1.0 + (unit(QStringLiteral("change ") + key) - 0.45) * 0.03;
        out.prepend(Period { first, first.addDays(length - 1), factor });
        first = first.addDays(length);
    }
    return out;
}

} // namespace

void DevServer::addFuelEndpoints()
{
    const boost::json::object seed = readSeed(m_seedDir, QStringLiteral("fuel.json")).as_object();
    const int days = int(seed.at("days").to_number<double>());
    const double kdv = seed.at("kdv").to_number<double>();
    QList<Product> products;
    for (const auto& p : seed.at("products").as_array())
        products.append(Product { dev::text(p.as_object(), "adi"), p.as_object().at("kdvsiz").to_number<double>() });

    endpoint(QStringLiteral("petrols"), [this, days, kdv, products](const boost::json::object& body) -> Reply {
        const QDate bas = dev::queryDate(dev::text(body, "bas"));
        const QDate bit = dev::queryDate(dev::text(body, "bit"));
        if (!bas.isValid() || !bit.isValid())
            return { 400, dev::message("mesaj", QStringLiteral("Tarih aralığı eksik")) };
        const QString il = dev::text(body, "il");
        const QString ilce = dev::text(body, "ilce");

        // Without a province, the country's average; without a district, every district of the
        // province, each with its own price.
        struct Place {
            QString name;
            double offset;
        };
        QList<Place> places { { QStringLiteral("Türkiye Ortalaması"), 0 } };
        if (!il.isEmpty()) {
            const auto province = std::find_if(
                provinces.begin(), provinces.end(), [&](const Province& p) { return dev::requestForm(p.name) == il; });
            if (province == provinces.end())
                return { 200, boost::json::array() };
            const double offset = (unit(QStringLiteral("il ") + province->name) - 0.5) * 0.9;
            const auto districtOffset = [&](const QString& d) {
                return offset + (unit(QStringLiteral("ilce ") + province->name + d) - 0.5) * 0.2;
            };
            places = { { province->name, offset } };
            if (!ilce.isEmpty()) {
                const auto district = std::find_if(province->districts.begin(), province->districts.end(),
                    [&](const QString& d) { return dev::requestForm(d) == ilce; });
                if (district == province->districts.end())
                    return { 200, boost::json::array() };
                places = { { *district, districtOffset(*district) } };
            } else if (!province->districts.isEmpty()) {
                places.clear();
                for (const QString& d : province->districts)
                    places.append({ d, districtOffset(d) });
            }
        }

        boost::json::array rows;
        qint64 sira = 1;
        for (const Place& place : places) {
            for (const Period& period : periods(days)) {
                if (period.last < bas || period.first > bit)
                    continue;
                for (const Product& product : products) {
                    const double kdvsiz = cents(product.base * period.factor + place.offset);
                    boost::json::object row;
                    row["sira"] = sira++;
                    row["adi"] = dev::str(product.name);
                    row["ilce"] = dev::str(place.name);
                    row["kdvsiz"] = kdvsiz;
                    row["kdvli"] = cents(kdvsiz * (1.0 + kdv));
                    row["bas"] = dev::str(period.first.toString(Qt::ISODate));
                    row["bit"] = dev::str(period.last.toString(Qt::ISODate));
                    rows.push_back(std::move(row));
                }
            }
        }
        return { 200, rows };
    });
}
