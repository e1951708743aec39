/*
 * Turns the rows of a fetch into chart data for QML. doldur stores the rows, the parsed range and
 * the district list, then yenile rebuilds the series for the chosen VAT mode and district. Every
 * setting change goes through yenile, which also clears the focus. The getters derive axes, points
 * and the focused step from m_seriler each time they are read. The focus is a pair of series and
 * step indices, -1 when nothing is focused; the arrow-key and pointer methods move it through
 * odakla, which emits odakChanged only on a real change.
 */
#include "fuel/FiyatGrafigiState.h"

#include <QVariantMap>

#include <algorithm>
#include <limits>

using namespace FiyatGrafigi;

namespace {

// Local midnight of the day in ms since epoch, the chart's x unit.
double ms(const QDate& d) { return double(d.startOfDay().toMSecsSinceEpoch()); }
QString gunMetni(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

FiyatGrafigiState::FiyatGrafigiState(QObject* parent)
    : QObject(parent)
{
}

void FiyatGrafigiState::doldur(
    const QList<AkaryakitResponse>& rows, const std::optional<QString>& bas, const std::optional<QString>& bit)
{
    m_rows = rows;
    // A missing range end becomes an invalid QDate.
    m_bas = tarih(bas).value_or(QDate());
    m_bit = tarih(bit).value_or(QDate());
    m_ilceler = FiyatGrafigi::ilceler(rows);
    // The chosen district is kept across fetches while it is still in the answer; otherwise the
    // first one, or an empty string when there are none.
    if (!m_ilceler.contains(m_ilce))
        m_ilce = m_ilceler.value(0);
    yenile();
}

void FiyatGrafigiState::yenile()
{
    // One district at a time: lines of several districts under one name would cross each other.
    m_seriler = FiyatGrafigi::seriler(
        m_rows, m_bas, m_bit, m_kdvli, m_ilceler.size() > 1 ? std::optional<QString>(m_ilce) : std::nullopt);
    const QStringList names = adlar();
    // The cheapest-list fuel name is kept if the new lines still have it, otherwise the first
    // name.
    if (!names.contains(m_enUcuzAdi))
        m_enUcuzAdi = names.value(0);
    // Old indices would point into the replaced series, so the focus is cleared.
    m_odakSeri = -1;
    m_odakAdim = -1;
    Q_EMIT changed();
    Q_EMIT odakChanged();
}

void FiyatGrafigiState::setKdvli(bool on)
{
    if (m_kdvli == on)
        return;
    m_kdvli = on;
    yenile();
}

void FiyatGrafigiState::setIlce(const QString& ilce)
{
    if (m_ilce == ilce || !m_ilceler.contains(ilce))
        return;
    m_ilce = ilce;
    yenile();
}

QVariantList FiyatGrafigiState::seriler() const
{
    QVariantList out;
    for (const Seri& s : m_seriler) {
        QVariantList parcalar;
        for (const Parca& p : s.parcalar) {
            QVariantList points;
            for (const Basamak& b : p) {
                // Two points per step, at the start of its first day and at the start of the day
                // after its last, so a step from 1 to 3 March spans three whole days.
                points << QVariantMap { { "x", ms(b.bas) }, { "y", b.fiyat } };
                points << QVariantMap { { "x", ms(b.bit.addDays(1)) }, { "y", b.fiyat } };
            }
            parcalar << QVariant(points);
        }
        out << QVariantMap { { "adi", s.adi }, { "parcalar", parcalar } };
    }
    return out;
}

QStringList FiyatGrafigiState::adlar() const
{
    QStringList out;
    for (const Seri& s : m_seriler)
        out << s.adi;
    return out;
}

QDateTime FiyatGrafigiState::xMin() const { return m_bas.startOfDay(); }
QDateTime FiyatGrafigiState::xMax() const { return m_bit.addDays(1).startOfDay(); }

std::pair<double, double> FiyatGrafigiState::fiyatAraligi() const
{
    // Starting from the extremes lets the first price set both ends; with no prices lo stays above
    // hi and the range is 0..0.
    double lo = std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::lowest();
    for (const Seri& s : m_seriler)
        for (const Parca& p : s.parcalar)
            for (const Basamak& b : p) {
                lo = std::min(lo, b.fiyat);
                hi = std::max(hi, b.fiyat);
            }
    return lo > hi ? std::pair { 0.0, 0.0 } : std::pair { lo, hi };
}

FiyatGrafigi::FiyatEkseni FiyatGrafigiState::eksen() const
{
    const auto [lo, hi] = fiyatAraligi();
    return FiyatGrafigi::fiyatEkseni(lo, hi);
}

double FiyatGrafigiState::yMin() const { return eksen().min; }
double FiyatGrafigiState::yMax() const { return eksen().max; }
int FiyatGrafigiState::yTickCount() const { return eksen().tickCount; }
// E.g. an axis with ondalik 1 gives "%.1f".
QString FiyatGrafigiState::yLabelFormat() const { return QStringLiteral("%.%1f").arg(eksen().ondalik); }

// The pieces are joined, so step indices count across the whole series; a series index out of
// range gives an empty list.
QList<Basamak> FiyatGrafigiState::basamaklar(int seri) const
{
    QList<Basamak> out;
    if (seri < 0 || seri >= m_seriler.size())
        return out;
    for (const Parca& p : m_seriler[seri].parcalar)
        out << p;
    return out;
}

void FiyatGrafigiState::odakla(int seri, int adim)
{
    if (m_odakSeri == seri && m_odakAdim == adim)
        return;
    m_odakSeri = seri;
    m_odakAdim = adim;
    Q_EMIT odakChanged();
}

void FiyatGrafigiState::adimla(int yon)
{
    if (m_seriler.isEmpty())
        return;
    // With nothing focused, forward starts at series 0's first step and back at its last.
    if (m_odakSeri < 0) {
        odakla(0, yon > 0 ? 0 : int(basamaklar(0).size()) - 1);
        return;
    }
    const int n = int(basamaklar(m_odakSeri).size());
    // Stops at either end of the series instead of wrapping.
    odakla(m_odakSeri, std::clamp(m_odakAdim + yon, 0, n - 1));
}

void FiyatGrafigiState::seriDegistir(int yon)
{
    if (m_seriler.isEmpty())
        return;
    const int count = int(m_seriler.size());
    // The day to keep: the start of the focused step, or the range's start when nothing is
    // focused.
    const QDate gun = m_odakSeri < 0 ? m_bas : basamaklar(m_odakSeri).value(m_odakAdim).bas;
    // Wraps both ways: with 3 series, -1 from series 0 gives ((−1 % 3) + 3) % 3 = 2.
    const int seri = m_odakSeri < 0 ? 0 : ((m_odakSeri + yon) % count + count) % count;
    // Stay on the same day: the step of the new line that holds it, or the nearest one.
    const auto steps = basamaklar(seri);
    // The last step starting on or before that day; 0 when every step starts later.
    int best = 0;
    for (int i = 0; i < steps.size(); ++i)
        if (steps[i].bas <= gun)
            best = i;
    odakla(seri, best);
}

void FiyatGrafigiState::uzerinde(int seri, double xMs)
{
    const auto steps = basamaklar(seri);
    // The pointer's local date; a day outside every step leaves the focus unchanged.
    const QDate gun = QDateTime::fromMSecsSinceEpoch(qint64(xMs)).date();
    for (int i = 0; i < steps.size(); ++i)
        if (steps[i].bas <= gun && gun <= steps[i].bit) {
            odakla(seri, i);
            return;
        }
}

double FiyatGrafigiState::odakX() const
{
    const auto steps = basamaklar(m_odakSeri);
    if (m_odakAdim < 0 || m_odakAdim >= steps.size())
        return 0;
    // The middle of the step, where its price is read.
    const Basamak& b = steps[m_odakAdim];
    // For a one-day step this is noon of that day.
    return (ms(b.bas) + ms(b.bit.addDays(1))) / 2;
}

double FiyatGrafigiState::odakY() const
{
    const auto steps = basamaklar(m_odakSeri);
    return m_odakAdim >= 0 && m_odakAdim < steps.size() ? steps[m_odakAdim].fiyat : 0;
}

QString FiyatGrafigiState::odakMetni() const
{
    const auto steps = basamaklar(m_odakSeri);
    if (m_odakAdim < 0 || m_odakAdim >= steps.size())
        return {};
    const Basamak& b = steps[m_odakAdim];
    // A one-day step shows one date, a longer one "dd.MM.yyyy - dd.MM.yyyy".
    const QString gunler = b.bas == b.bit ? gunMetni(b.bas) : gunMetni(b.bas) + QStringLiteral(" - ") + gunMetni(b.bit);
    return m_seriler[m_odakSeri].adi + QStringLiteral(": ") + Gosterim::fiyat(b.fiyat) + QStringLiteral(" (") + gunler
        + QLatin1Char(')');
}

void FiyatGrafigiState::setEnUcuzAdi(const QString& adi)
{
    if (m_enUcuzAdi == adi)
        return;
    m_enUcuzAdi = adi;
    Q_EMIT changed();
}

// The cheapest list is for the last day of the range; without that date the text is empty.
QString FiyatGrafigiState::enUcuzGunu() const { return m_bit.isValid() ? gunMetni(m_bit) : QString(); }

QList<IlceFiyati> FiyatGrafigiState::enUcuzListesi() const
{
    if (!enUcuzVar())
        return {};
    return FiyatGrafigi::enUcuz(m_rows, m_enUcuzAdi, m_bit, m_kdvli);
}

QVariantList FiyatGrafigiState::enUcuzSirasi() const
{
    QVariantList out;
    const auto list = enUcuzListesi();
    for (int i = 0; i < list.size(); ++i)
        out << QVariantMap { { "sira", i + 1 }, { "ilce", list[i].ilce }, { "fiyat", Gosterim::fiyat(list[i].fiyat) } };
    return out;
}
