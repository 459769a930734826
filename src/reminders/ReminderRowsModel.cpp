#include "reminders/ReminderRowsModel.h"

#include "platform/SettingsStore.h"
#include "reminders/ReminderRecord.h"

#include <QFile>

namespace {

constexpr char kChosenColor[] = "#FF9100";
constexpr char kDayOnColor[] = "#FFA500";
constexpr const char *kPrayerLabels[6] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};

} // namespace

QList<ReminderSummaryLabel> reminderSummaryLine(const QString &textColor, double opacity,
                                                const QString &offsetText, const QString &beforeOrAfter,
                                                const QStringList &prayerValues)
{
    QList<ReminderSummaryLabel> labels;
    labels.append({offsetText, QStringLiteral("Roboto-Medium"), textColor, 1.0});
    labels.append({beforeOrAfter, QStringLiteral("Roboto-Regular"), textColor, opacity});
    for (int p = 0; p < 6; ++p) {
        const QString value = p < prayerValues.size() ? prayerValues[p] : QString();
        if (value.isEmpty())
            labels.append({QString::fromLatin1(kPrayerLabels[p]), QStringLiteral("Roboto-Regular"), textColor, opacity});
        else
            labels.append({value, QStringLiteral("Roboto-Regular"), QString::fromLatin1(kChosenColor), 1.0});
    }
    return labels;
}

QList<ReminderSummaryLabel> reminderWeekdayLetters(const QString &textColor, double opacity,
                                                   const QList<qint64> &flags, bool shortLetters)
{
    static const char *const kLong[7] = {"M", "T", "W", "Th", "F", "S", "Su"};
    // Thursday and Sunday are spelled "T" and "S" on these rows; their ids keep them apart
    // from Tuesday and Saturday in the other languages.
    static const char *const kShort[7] = {"M", "T", "W", "TH_SHORT", "F", "S", "SU_SHORT"};
    QList<ReminderSummaryLabel> labels;
    for (int d = 0; d < 7; ++d) {
        const QString letter = QString::fromLatin1(shortLetters ? kShort[d] : kLong[d]);
        if (d < flags.size() && flags[d] == 1) {
            labels.append({letter, QStringLiteral("Rubik-Medium"), QString::fromLatin1(kDayOnColor), 1.0});
        } else {
            // Tuesday's dimmed letter has always been drawn in the other face.
            labels.append({letter, d == 1 ? QStringLiteral("Roboto-Medium") : QStringLiteral("Rubik-Medium"),
                           textColor, opacity});
        }
    }
    return labels;
}

ReminderRowsModel::Row ReminderRowsModel::readRow(const SettingsStore &store, int number)
{
    const ReminderRecord record = ReminderRecord::read(number, &store);
    Row row;
    row.number = number;
    row.name = record.name;
    row.isOn = store.boolValue(ReminderKeys::key(ReminderKeys::toggle, number));
    for (qint64 flag : record.repeatOn)
        row.weekdays.append(flag);
    row.timeText = ReminderTexts(&store).timeText(number);
    row.beforeOrAfter = record.beforeOrAfter;
    for (const QString &value : record.prayers)
        row.prayers.append(QString(value).remove(QStringLiteral("Reminders")));
    return row;
}

QVariant ReminderRowsModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return {};
    const Row &r = m_rows[index.row()];
    switch (role) {
    case NumberRole: return r.number;
    case NameRole: return r.name;
    case IsOnRole: return r.isOn;
    case WeekdaysRole: {
        QVariantList days;
        for (qint64 d : r.weekdays)
            days.append(d);
        return days;
    }
    case TimeTextRole: return r.timeText;
    case BeforeOrAfterRole: return r.beforeOrAfter;
    case PrayersRole: return r.prayers;
    }
    return {};
}

QHash<int, QByteArray> ReminderRowsModel::roleNames() const
{
    return {{NumberRole, "number"}, {NameRole, "name"}, {IsOnRole, "isOn"}, {WeekdaysRole, "weekdays"},
            {TimeTextRole, "timeText"}, {BeforeOrAfterRole, "beforeOrAfter"}, {PrayersRole, "prayers"}};
}

QList<int> ReminderRowsModel::numbers() const
{
    QList<int> result;
    for (const Row &r : m_rows)
        result.append(r.number);
    return result;
}

int ReminderRowsModel::indexOf(int number) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].number == number)
            return i;
    }
    return -1;
}

void ReminderRowsModel::setNumbers(const SettingsStore &store, const QList<int> &numbers)
{
    // Rows that are no longer wanted go first, from the end.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (!numbers.contains(m_rows[i].number))
            removeRowsAt(m_rows, i);
    }
    // Then each wanted number is moved or inserted into its place and brought up to date.
    for (int target = 0; target < numbers.size(); ++target) {
        const int n = numbers[target];
        const int at = indexOf(n);
        if (at < 0) {
            insertRow(m_rows, target, readRow(store, n));
            continue;
        }
        if (at != target)
            moveRow(m_rows, at, target);
        Row fresh = readRow(store, n);
        if (!(fresh == m_rows[target]))
            setRow(m_rows, target, std::move(fresh));
    }
}

void ReminderRowsModel::removeNumber(int number)
{
    removeRowsAt(m_rows, indexOf(number));
}

void ReminderRowsModel::moveRowTo(int from, int to)
{
    moveRow(m_rows, from, to);
}

namespace {

QVariantList toVariant(const QList<ReminderSummaryLabel> &labels)
{
    QVariantList list;
    for (const ReminderSummaryLabel &l : labels) {
        list.append(QVariantMap{{QStringLiteral("text"), l.text}, {QStringLiteral("font"), l.font},
                                {QStringLiteral("color"), l.color}, {QStringLiteral("opacity"), l.opacity}});
    }
    return list;
}

} // namespace

QVariantList ReminderLines::summaryLine(const QString &textColor, double opacity, const QString &offsetText,
                                        const QString &beforeOrAfter, const QStringList &prayers) const
{
    return toVariant(reminderSummaryLine(textColor, opacity, offsetText, beforeOrAfter, prayers));
}

QVariantList ReminderLines::weekdayLetters(const QString &textColor, double opacity, const QVariantList &flags,
                                           bool shortLetters) const
{
    QList<qint64> days;
    for (const QVariant &f : flags)
        days.append(f.toLongLong());
    return toVariant(reminderWeekdayLetters(textColor, opacity, days, shortLetters));
}

QString ReminderLines::pictureSource(const QString &name) const
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    for (const char *extension : {".svg", ".png"}) {
        const QString path = QStringLiteral(":/images/") + name + QLatin1String(extension);
        if (QFile::exists(path))
            return QStringLiteral("qrc") + path;
    }
    return {};
}
