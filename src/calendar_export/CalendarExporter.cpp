#include "calendar_export/CalendarExporter.h"
#include "platform/LogCategories.h"

#include "calendar_export/CalendarExportKeys.h"
#include "engine/PrayerCalculation.h"
#include "engine/SettingsManager.h"
#include "location/CitiesController.h"
#include "location/StoredPlace.h"
#include "platform/Clock.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "prayer_calc/tptl.h"
#include "components/AppLanguage.h"

#include <QDir>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTime>

#include <array>
#include <cmath>

namespace {

constexpr std::array<const char *, 5> kPrayerWords = {"fajr", "dhuhr", "asr", "maghrib", "ishaa"};

// Titles by language; the place name is put where %1 stands. Arabic puts the place
// first (the sentence reads "<place> Fajr at"). The prayers are named as the prayer
// list of each language names them.
struct TitleRow
{
    int languageIndex;
    std::array<const char *, 5> titles;
};
const TitleRow kTitles[] = {
    {1, {"%1 الفجر في", "%1 الظهر في", "%1 العصر في", "%1 المغرب في", "%1 العشاء في"}},
    {2, {"Fajr at %1", "Dhuhr at %1", "Asr at %1", "Maghrib at %1", "Isha at %1"}},
    {3, {"Fajr à %1", "Dohr à %1", "Asr à %1", "Maghrib à %1", "Icha à %1"}},
    {4, {"Subuh, %1", "Zuhur, %1", "Asar, %1", "Magrib, %1", "Isya, %1"}},
    {5, {"İmsak, %1", "Öğle, %1", "İkindi, %1", "Akşam, %1", "Yatsı, %1"}},
};

// RFC 5545 text value: backslash, semicolon, comma and line breaks escaped.
QString icsEscaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            out += u'\\', out += c;
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c != u'\r')
            out += c;
    }
    return out;
}

// One content line, folded at 75 octets (continuations start with a space) without
// splitting a UTF-8 sequence.
void appendFolded(QByteArray &out, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    int taken = 0;
    int limit = 75;
    while (bytes.size() - taken > limit) {
        int cut = taken + limit;
        while (cut > taken && (uchar(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(taken, cut - taken);
        out += "\r\n ";
        taken = cut;
        limit = 74;
    }
    out += bytes.mid(taken);
    out += "\r\n";
}

QString icsUtc(const QDateTime &instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

} // namespace

CalendarExporter::CalendarExporter(SettingsStore *store, CalendarStore *calendar,
                                                     const QString &citiesDatabasePath, QObject *parent)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_calendar(calendar ? calendar : &CalendarStore::current())
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

QList<QDate> CalendarExporter::exportDays(const QDate &today, int count)
{
    QList<QDate> days;
    for (int i = 0; i < count; ++i) {
        const QDate day = today.addDays(i);
        if (!day.isValid()) {
            qCWarning(lcCalendar) << "A day of the export is out of the calendar's range; skipped.";
            continue;
        }
        days.append(day);
    }
    return days;
}

QString CalendarExporter::eventTitle(int languageIndex, int prayer, const QString &place)
{
    if (prayer < 0 || prayer >= 5)
        return QString();
    const TitleRow *row = &kTitles[1];
    for (const TitleRow &r : kTitles) {
        if (r.languageIndex == languageIndex)
            row = &r;
    }
    return QString::fromUtf8(row->titles[size_t(prayer)]).arg(place);
}

QString CalendarExporter::eventUid(const QDate &day, int prayer)
{
    return QLatin1String(kUidPrefix) + day.toString(QStringLiteral("yyyyMMdd")) + u'-'
        + QLatin1String(kPrayerWords[size_t(std::clamp(prayer, 0, 4))]);
}

QString CalendarExporter::exportMethod() const
{
    const QString city = m_store->string(QStringLiteral("city_country"));
    const QString country = m_store->string(QStringLiteral("code_country"));
    if (m_store->intValue(QStringLiteral("default_settings_on_off")) == 0) {
        const qint64 index = m_store->intValue(QStringLiteral("prayer_times_calculation_method_value_Integer"));
        const QString chosen = (index >= 0 && index < SettingsManager::kMethodCount)
            ? SettingsManager::calculationMethodCode(int(index))
            : QString();
        if (!chosen.isEmpty())
            return chosen;
    }
    CitiesController cities = m_citiesDatabasePath.isEmpty() ? CitiesController()
                                                             : CitiesController(m_citiesDatabasePath);
    QString method = cities.getCalcMethodOfPlace(city, country, Keys::Latitude.read(m_store),
                                                 Keys::Longitude.read(m_store));
    if (method.isEmpty() && !cities.lastQueryFailed())
        method = cities.getCalcMethodUseCountries(country);
    // An unreadable database says nothing about the place: the stored choice holds.
    if (cities.lastQueryFailed())
        method = m_store->string(QStringLiteral("method_calcul_used_db"));
    if (method.isEmpty())
        method = QString::fromLatin1(tptl::kDefaultMethodCode.data(), qsizetype(tptl::kDefaultMethodCode.size()));
    return method;
}

QList<CalendarEvent> CalendarExporter::eventsForDays(const QList<QDate> &days) const
{
    PrayerCalculationInput input = PrayerCalculation::storedInput(m_store);
    input.methodCode = exportMethod();
    // Events need the 24-hour clock whatever the screens show.
    input.timeFormat.reset();
    const QString place = m_store->string(QStringLiteral("city_country"));
    const int language = AppLanguage::appLanguageIndex();
    const qint64 fixedOffsetSecs = std::llround(input.utcOffset * 3600.0);

    QList<CalendarEvent> events;
    events.reserve(days.size() * 5);
    for (const QDate &day : days) {
        const PrayerDayTimes times = PrayerCalculation::compute(input, day);
        const std::array<QString, 5> texts = {times.fajr, times.dhuhr, times.asr, times.maghrib, times.ishaa};
        for (int p = 0; p < 5; ++p) {
            const QTime time = QTime::fromString(texts[size_t(p)], QStringLiteral("HH:mm"));
            if (!time.isValid()) {
                qCInfo(lcCalendar).noquote() << QStringLiteral("No %1 time on %2; no event")
                                                     .arg(QLatin1String(kPrayerWords[size_t(p)]), day.toString(Qt::ISODate));
                continue;
            }
            // The place's wall clock: through its zone when the offset follows one, else
            // at its fixed offset; never the device's zone.
            const QDateTime start = input.zone ? QDateTime(day, time, *input.zone).toUTC()
                                               : QDateTime(day, time, Qt::UTC).addSecs(-fixedOffsetSecs);
            events.append({eventUid(day, p), eventTitle(language, p, place), start, start.addSecs(kEventSeconds)});
        }
    }
    return events;
}

bool CalendarExporter::hasPlace() const
{
    return StoredPlace(m_store).computable();
}

QDate CalendarExporter::lastExportedDay() const
{
    if (!Keys::FirstPermissionExportAfter.read(m_store))
        return QDate();
    return QDate(Keys::ExportCalendarYear.read(m_store), Keys::ExportCalendarMonth.read(m_store),
                 Keys::ExportCalendarDay.read(m_store));
}

bool CalendarExporter::isExportStillValid(const QDate &today) const
{
    const QDate last = lastExportedDay();
    return last.isValid() && today.isValid() && today <= last;
}

void CalendarExporter::storeExportedPeriod(const QDate &lastDay)
{
    // The day, month and year make one date only together: one commit, so that a kill
    // never leaves the 31st of the month after, or a day of this export in a year before.
    SettingsChanges period(*m_store);
    Keys::ExportCalendarDay.write(lastDay.day(), period);
    Keys::ExportCalendarMonth.write(lastDay.month(), period);
    Keys::ExportCalendarYear.write(lastDay.year(), period);
    Keys::FirstPermissionExportAfter.write(true, period);
    m_store->write(period);
}

void CalendarExporter::exportPrayerTimesToCalendar(int days, Completion completion)
{
    if (!hasPlace()) {
        qCInfo(lcCalendar) << "No place set: nothing to export";
        Result result;
        result.outcome = Outcome::NoPlace;
        completion(result);
        return;
    }
    Keys::NumberDaysCalendar.write(days, m_store);
    QPointer<CalendarExporter> self(this);
    m_calendar->checkAccess([self, days, completion](CalendarAccess access, const QString &detail) {
        if (!self)
            return;
        Result result;
        result.detail = detail;
        if (access == CalendarAccess::Unavailable) {
            qCInfo(lcCalendar) << "No calendar store to write to.";
            result.outcome = Outcome::Unavailable;
            completion(result);
            return;
        }
        if (access == CalendarAccess::ReadOnly) {
            qCInfo(lcCalendar) << "The calendar store is read-only.";
            result.outcome = Outcome::ReadOnly;
            completion(result);
            return;
        }
        const Clock &clock = Clock::instance();
        const QList<QDate> list = exportDays(clock.now().toTimeZone(clock.timeZone()).date(), days);
        const QList<CalendarEvent> events = self->eventsForDays(list);
        self->m_calendar->saveEvents(events, [self, list, events, completion](const QStringList &errors) {
            Result done;
            done.total = int(events.size());
            for (qsizetype i = 0; i < events.size(); ++i) {
                if (errors.value(i, QStringLiteral("no answer")).isEmpty()) {
                    ++done.saved;
                } else if (done.detail.isEmpty()) {
                    done.detail = errors.value(i);
                }
            }
            if (done.saved < done.total)
                qCWarning(lcCalendar).noquote() << done.total - done.saved << "of" << done.total
                                                << "events not saved to the calendar:" << done.detail;
            else
                qCInfo(lcCalendar) << done.saved << "events added to the calendar.";
            if (self && done.total > 0 && done.saved == done.total && !list.isEmpty()) {
                self->storeExportedPeriod(list.constLast());
                done.outcome = Outcome::Exported;
            } else {
                done.outcome = Outcome::Failed;
            }
            completion(done);
        });
    });
}

QByteArray CalendarExporter::icsText(const QList<CalendarEvent> &events, const QDateTime &stamp)
{
    QByteArray out;
    appendFolded(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendFolded(out, QStringLiteral("VERSION:2.0"));
    appendFolded(out, QStringLiteral("PRODID:-//Tuvalek//Prayer times//EN"));
    appendFolded(out, QStringLiteral("CALSCALE:GREGORIAN"));
    for (const CalendarEvent &event : events) {
        appendFolded(out, QStringLiteral("BEGIN:VEVENT"));
        appendFolded(out, QStringLiteral("UID:") + icsEscaped(event.uid));
        appendFolded(out, QStringLiteral("DTSTAMP:") + icsUtc(stamp));
        appendFolded(out, QStringLiteral("DTSTART:") + icsUtc(event.start));
        appendFolded(out, QStringLiteral("DTEND:") + icsUtc(event.end));
        appendFolded(out, QStringLiteral("SUMMARY:") + icsEscaped(event.title));
        appendFolded(out, QStringLiteral("END:VEVENT"));
    }
    appendFolded(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

QString CalendarExporter::exportToIcsFile(int days, const QString &folder, QString *error)
{
    const QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
    const auto fail = [&](const QString &why) {
        qCWarning(lcCalendar).noquote() << "Cannot save the calendar file:" << why;
        if (error)
            *error = why;
        return QString();
    };
    if (!hasPlace())
        return fail(QStringLiteral("no place set"));
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return fail(QStringLiteral("no documents folder"));

    const Clock &clock = Clock::instance();
    const QList<CalendarEvent> events =
        eventsForDays(exportDays(clock.now().toTimeZone(clock.timeZone()).date(), days));
    const QString path = QDir(dir).filePath(QLatin1String(kIcsFileName));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.write(icsText(events, clock.now()));
    if (!file.commit())
        return fail(file.errorString());
    return path;
}
