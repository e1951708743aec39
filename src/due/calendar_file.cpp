/*
 * Builds an iCalendar document with libical under a calendar component owned by a unique_ptr. It
 * has one all-day event per item with a valid date and, under each event, one display alarm per
 * lead day. The tree is turned into bytes and its buffer is freed, and save writes those bytes
 * through QSaveFile so the file is replaced only on a complete write.
 */
#include "due/calendar_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <libical/ical.h>

#include <memory>

namespace CalendarFile {

namespace {

    // icalcomponent_free also frees the components added under the calendar, so the events and
    // alarms need no owner of their own.
    struct ComponentFree {
        void operator()(icalcomponent* c) const { icalcomponent_free(c); }
    };
    using Component = std::unique_ptr<icalcomponent, ComponentFree>;

    icaltimetype dateOf(const QDate& d)
    {
        // Starting from a null date keeps the value date-only, so the event is all-day with no
        // time or zone.
        icaltimetype t = icaltime_null_date();
        t.year = d.year();
        t.month = d.month();
        t.day = d.day();
        return t;
    }

    QString alarmText(const DueDates::Item& item, int leadDays)
    {
        // A lead of 0 reads as today; other leads name the days left, so a lead of 7 ends in "7
        // gün kaldı".
        if (leadDays == 0)
            return QStringLiteral("%1 bugün").arg(summary(item));
        return QStringLiteral("%1: %2 gün kaldı").arg(summary(item)).arg(leadDays);
    }

    void addText(icalcomponent* c, icalproperty* (*make)(const char*), const QString& value)
    {
        icalcomponent_add_property(c, make(value.toUtf8().constData()));
    }

} // namespace

QString summary(const DueDates::Item& item)
{
    QString which = item.which;
    if (item.kind == DueDates::Kind::Ihale) {
        // The tender number alone, where the row shows it before the description.
        const qsizetype cut = which.indexOf(QStringLiteral(" · "));
        // cut > 0 keeps the full text when the separator is missing or comes first; for example,
        // "X · Y" becomes "X".
        if (cut > 0)
            which = which.left(cut);
    }
    return DueDates::kindName(item.kind) + QStringLiteral(": ") + which;
}

QString uid(const DueDates::Item& item)
{
    QString key = item.key;
    // Slashes in the key become dashes, and the UID depends on the key alone, not on the date.
    key.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QStringLiteral("kalvena-") + key + QStringLiteral("@kalvena.com.tr");
}

QByteArray text(const QList<DueDates::Item>& items, const QList<int>& leadDays, const QDateTime& stamp)
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Kalvena//Yaklasan Tarihler//TR"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // The name calendar programs give a subscribed file.
    icalproperty* name = icalproperty_new_x(QStringLiteral("Kalvena: Yaklaşan Tarihler").toUtf8().constData());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);

    const icaltimetype dtstamp
        = icaltime_from_timet_with_zone(stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    for (const DueDates::Item& item : items) {
        if (!item.date.isValid())
            continue;
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        addText(event, icalproperty_new_uid, uid(item));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(dateOf(item.date)));
        // DTEND is exclusive, so ending on the next day makes the event cover the whole due day.
        icalcomponent_add_property(event, icalproperty_new_dtend(dateOf(item.date.addDays(1))));
        addText(event, icalproperty_new_summary, summary(item));
        addText(event, icalproperty_new_description, item.which);
        // Transparent, so the events do not mark the user as busy.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        for (int lead : leadDays) {
            icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
            addText(alarm, icalproperty_new_description, alarmText(item, lead));
            // In days ("-P7D"), as people read them, not in weeks.
            icaltriggertype trigger = icaltriggertype_from_int(0);
            trigger.duration = icaldurationtype_null_duration();
            // A positive lead triggers that many days before the start, and 0 gives a zero trigger
            // at the start itself; for example, a lead of 7 gives -P7D.
            trigger.duration.is_neg = lead > 0 ? 1 : 0;
            trigger.duration.days = unsigned(lead);
            icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
            icalcomponent_add_component(event, alarm);
        }
        icalcomponent_add_component(calendar.get(), event);
    }
    char* written = icalcomponent_as_ical_string_r(calendar.get());
    // The text is copied into the QByteArray before the libical buffer is freed.
    const QByteArray bytes(written);
    icalmemory_free_buffer(written);
    return bytes;
}

bool save(const QString& path, const QByteArray& bytes)
{
    // The folder is made first, so a path in a new directory can still be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // A short write discards the temporary file and leaves any existing file untouched.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace CalendarFile
