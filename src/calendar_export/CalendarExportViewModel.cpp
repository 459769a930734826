#include "calendar_export/CalendarExportViewModel.h"

#include "calendar_export/CalendarExportKeys.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QPointer>

namespace {

QString dayText(const QDate &day)
{
    return day.isValid() ? QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year()) : QString();
}

} // namespace

CalendarExportViewModel::CalendarExportViewModel(QObject *parent)
    : CalendarExportViewModel(nullptr, nullptr, parent)
{
}

CalendarExportViewModel::CalendarExportViewModel(SettingsStore *store, CalendarStore *calendar,
                                                             QObject *parent)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_export(m_store, calendar)
    , m_calendar(calendar ? calendar : &CalendarStore::current())
{
}

QString CalendarExportViewModel::messageId() const
{
    return m_isOn ? QStringLiteral("EXPORTE_PRAYER_TIME_APPLE_CALENDAR_DATE")
                  : QStringLiteral("EXPORT_PRAYER_TIMES_APPLE_CALENDAR");
}

QString CalendarExportViewModel::problemIdOf(CalendarExporter::Outcome outcome)
{
    switch (outcome) {
    case CalendarExporter::Outcome::Exported: return QString();
    case CalendarExporter::Outcome::Unavailable: return QStringLiteral("CALENDAR_EXPORT_NO_CALENDAR");
    case CalendarExporter::Outcome::ReadOnly: return QStringLiteral("CALENDAR_EXPORT_READ_ONLY");
    case CalendarExporter::Outcome::Failed: return QStringLiteral("CALENDAR_EXPORT_FAILED");
    case CalendarExporter::Outcome::NoPlace: return QStringLiteral(QT_TRID_NOOP("CALENDAR_EXPORT_NO_PLACE"));
    }
    return QString();
}

QDate CalendarExportViewModel::today() const
{
    const Clock &clock = Clock::instance();
    return clock.now().toTimeZone(clock.timeZone()).date();
}

void CalendarExportViewModel::refreshPeriod()
{
    m_isOn = m_export.isExportStillValid(today());
    const QDate last = m_export.lastExportedDay();
    m_coveredUntil = m_isOn ? dayText(last) : QString();
    m_nextExportFrom = m_isOn ? dayText(last.addDays(1)) : QString();
}

void CalendarExportViewModel::appear()
{
    refreshPeriod();
    emit changed();
    QPointer<CalendarExportViewModel> self(this);
    m_calendar->checkAccess([self](CalendarAccess access, const QString &) {
        if (!self || self->m_busy)
            return;
        if (!self->m_export.hasPlace()) {
            // Choosing a place comes first; no file either.
            self->m_problemId = problemIdOf(CalendarExporter::Outcome::NoPlace);
            self->m_offerFile = false;
            emit self->changed();
            return;
        }
        switch (access) {
        case CalendarAccess::Authorized:
            self->m_problemId.clear();
            self->m_offerFile = false;
            break;
        case CalendarAccess::ReadOnly:
            self->m_problemId = problemIdOf(CalendarExporter::Outcome::ReadOnly);
            self->m_offerFile = true;
            break;
        case CalendarAccess::Unavailable:
            self->m_problemId = problemIdOf(CalendarExporter::Outcome::Unavailable);
            self->m_offerFile = true;
            break;
        }
        emit self->changed();
    });
}

void CalendarExportViewModel::exportDays(int days)
{
    if (m_busy || m_isOn || (days != 7 && days != 15))
        return;
    m_busy = true;
    m_filePath.clear();
    emit changed();
    QPointer<CalendarExportViewModel> self(this);
    m_export.exportPrayerTimesToCalendar(days, [self](const CalendarExporter::Result &result) {
        if (!self)
            return;
        self->m_busy = false;
        self->m_problemId = problemIdOf(result.outcome);
        // A file is the way out when the calendar fails, not when there is no place.
        self->m_offerFile = result.outcome != CalendarExporter::Outcome::Exported
            && result.outcome != CalendarExporter::Outcome::NoPlace;
        self->refreshPeriod();
        emit self->changed();
    });
}

void CalendarExportViewModel::saveFile()
{
    if (m_busy)
        return;
    if (!m_export.hasPlace()) {
        m_problemId = problemIdOf(CalendarExporter::Outcome::NoPlace);
        m_offerFile = false;
        emit changed();
        return;
    }
    QString error;
    const QString path = m_export.exportToIcsFile(Keys::NumberDaysCalendar.read(m_store), m_documentsFolder, &error);
    m_filePath = path;
    if (path.isEmpty())
        m_problemId = QStringLiteral("CALENDAR_EXPORT_FILE_FAILED");
    emit changed();
}
