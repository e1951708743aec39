#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// How every benchmark prints its figures: the measured value, its floor measured in the same
// run, their ratio, and the target beside it.
namespace BenchReport {

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The value below which `p` (0..1) of the values lie, nearest rank.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::max(0.0, p * static_cast<double>(v.size()) - 1e-9));
    return v[std::min(rank, v.size() - 1)];
}

class Table {
public:
    explicit Table(std::string title)
        : m_title(std::move(title))
    {
    }

    // A figure whose target is a ratio to its floor (none: shown for information).
    void ratio(const std::string& name, double value, double floor, const std::string& unit,
        std::optional<double> maxRatio = std::nullopt)
    {
        const double r = floor > 0 ? value / floor : 0;
        Row row { name, value, floor, unit, "", std::nullopt };
        if (maxRatio) {
            row.target = "<= " + fixed(*maxRatio, 2) + "x";
            row.met = floor > 0 && r <= *maxRatio;
        }
        m_rows.push_back(row);
    }
    // A figure whose target is an absolute bound.
    void bound(const std::string& name, double value, double floor, const std::string& unit, double maxValue)
    {
        m_rows.push_back({ name, value, floor, unit, "<= " + fixed(maxValue, 0) + " " + unit, value <= maxValue });
    }

    bool allMet() const
    {
        return std::all_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.met.value_or(true); });
    }

    void print(const std::string& note) const
    {
        std::printf("\n== %s (%s)\n", m_title.c_str(), note.c_str());
        std::printf("%-42s %12s %12s %8s  %-10s %s\n", "figure", "value", "floor", "ratio", "target", "");
        for (const Row& r : m_rows) {
            const std::string ratio = r.floor > 0 ? fixed(r.value / r.floor, 2) + "x" : "-";
            std::printf("%-42s %9s %-2s %9s %-2s %8s  %-10s %s\n", r.name.c_str(), fixed(r.value, 2).c_str(),
                r.unit.c_str(), fixed(r.floor, 2).c_str(), r.unit.c_str(), ratio.c_str(), r.target.c_str(),
                !r.met       ? ""
                    : *r.met ? "met"
                             : "MISSED");
        }
        std::fflush(stdout);
    }

private:
    struct Row {
        std::string name;
        double value;
        double floor;
        std::string unit;
        std::string target;
        std::optional<bool> met;
    };
    static std::string fixed(double v, int decimals)
    {
        char b[64];
        std::snprintf(b, sizeof b, "%.*f", decimals, v);
        return b;
    }

    std::string m_title;
    std::vector<Row> m_rows;
};

} // namespace BenchReport
