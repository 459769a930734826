/*
 * Fills the list of hand-set UTC offsets and turns the chosen label into a number of hours that is
 * stored with it. The constructor reads the list file once into the row model; appear() then loads
 * the stored choice and the colours, and selectTimezone() handles a tap. Both pass the label
 * through setSelected(), which keeps the property and the ticked row in step. A label is read by
 * position: the sign within its first four characters, the hours in the two after them and the
 * minutes in the last two.
 */
#include "location/ChooseYourTimezoneViewModel.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "location/CitiesController.h"
#include "engine/DarkModeManager.h"
#include "location/HomeFunctions.h"
#include "components/Theme.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// --- TimeZoneListModel ---------------------------------------------------------------

TimeZoneListModel::TimeZoneListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int TimeZoneListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant TimeZoneListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_labels.size())
        return {};
    const QString &label = m_labels.at(index.row());
    if (role == LabelRole)
        return label;
    if (role == CheckedRole)
        return label == m_checked;
    return {};
}

QHash<int, QByteArray> TimeZoneListModel::roleNames() const
{
    return {{LabelRole, "label"}, {CheckedRole, "checked"}};
}

void TimeZoneListModel::setLines(const QStringList &lines)
{
    QStringList labels;
    for (const QString &line : lines) {
        if (!line.isEmpty())
            labels.append(line);
    }
    beginResetModel();
    m_labels = labels;
    endResetModel();
}

// Reports only the rows that show the old or the new label, so the view redraws the tick where it
// left and where it arrived. A label that is not in the list leaves no row ticked.
void TimeZoneListModel::setChecked(const QString &label)
{
    if (label == m_checked)
        return;
    const QString previous = m_checked;
    m_checked = label;
    for (int row = 0; row < m_labels.size(); ++row) {
        if (m_labels.at(row) == previous || m_labels.at(row) == label)
            emit dataChanged(index(row), index(row), {CheckedRole});
    }
}

// --- ChooseYourTimezoneViewModel -------------------------------------------------------

ChooseYourTimezoneViewModel::ChooseYourTimezoneViewModel(QObject *parent)
    : ChooseYourTimezoneViewModel(timeZoneListPath(), parent)
{
}

ChooseYourTimezoneViewModel::ChooseYourTimezoneViewModel(const QString &path, QObject *parent)
    : QObject(parent)
{
    m_lines.setLines(readTimeZoneList(path));
}

QString ChooseYourTimezoneViewModel::timeZoneListPath()
{
    // The read-only lists ship beside the cities database.
    const QString path = QFileInfo(CitiesController::databasePath()).dir().filePath(QStringLiteral("TimeZoneList"));
    return QFileInfo(path).isFile() ? path : QString();
}

QStringList ChooseYourTimezoneViewModel::readTimeZoneList(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        qCWarning(lcLocation) << "The time zone list is missing.";
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcLocation).noquote() << "Cannot read the time zone list:" << file.errorString();
        return {};
    }
    const QString text = QString::fromUtf8(file.readAll());
    // Line feed, carriage return and the other line and paragraph breaks, each on its own.
    static const QRegularExpression breaks(QStringLiteral("[\\n\\r\\x0B\\x0C\\x{0085}\\x{2028}\\x{2029}]"));
    return text.split(breaks);
}

namespace {

// +1, -1, or 0 when the first four characters hold neither sign.
int signOf(const QString &label)
{
    const QString head = label.left(4);
    if (head.contains(u'+'))
        return 1;
    if (head.contains(u'-'))
        return -1;
    return 0;
}

int hoursOf(const QString &label)
{
    bool ok = false;
    // In "UTC+05:30" positions 4 and 5 hold "05", which gives 5. Text that is not a number counts
    // as 0 hours.
    const int hours = label.mid(4, 2).toInt(&ok, 10);
    return ok ? hours : 0;
}

} // namespace

int ChooseYourTimezoneViewModel::signedHours(const QString &label)
{
    return signOf(label) * hoursOf(label);
}

// "UTC+05:45" has sign 1, hours 5 and minutes "45", which is neither 0 nor 30, so the fraction is
// 0.75 and the result 5.75. "UTC-09:30" gives -(9 + 0.5) = -9.5. "UTC±00:00" has no sign in its
// first four characters and ends in "00", so it gives 0.
double ChooseYourTimezoneViewModel::offsetOfLabel(const QString &label)
{
    const int sign = signOf(label);
    const int hours = sign == 0 ? 0 : hoursOf(label);
    const QString minutes = label.right(2);
    bool ok = false;
    const int minuteValue = minutes.toInt(&ok, 10);
    if (!minutes.isEmpty() && ok && minuteValue == 0)
        return sign * hours;
    const double fraction = ok && minuteValue == 30 ? 0.5 : 0.75;
    // "UTC-00:30" lies west of Greenwich: the sign counts even with no whole hours.
    return sign < 0 ? -(hours + fraction) : hours + fraction;
}

void ChooseYourTimezoneViewModel::appear()
{
    SettingsStore &s = *SettingsStore::standard();
    // Comes before the palette is read, so that a change it makes to the stored mode already shows
    // in the colours below.
    DarkModeManager(&s).updateScheduledDarkMode();
    setSelected(s.string(Keys::ManualTimeZoneString.key));
    const Theme::Palette palette = Theme::palette(Keys::DarkLight.read(&s), Keys::LookCustomization.read(&s));
    m_textColor = palette.textColor;
    m_backgroundColor = palette.backgroundColor;
    m_backgroundColorCard = palette.cardColor;
    emit colorsChanged();
}

void ChooseYourTimezoneViewModel::setSelected(const QString &label)
{
    m_isSelected = label;
    m_lines.setChecked(label);
    emit isSelectedChanged();
}

void ChooseYourTimezoneViewModel::selectTimezone(const QString &label)
{
    SettingsStore &s = *SettingsStore::standard();
    setSelected(label);
    m_timezoneDouble = offsetOfLabel(label);
    // The label shown and the offset the times are computed with: one commit.
    SettingsChanges choice(s);
    choice.setString(Keys::ManualTimeZoneString.key, label);
    choice.setDouble(Keys::UtcOffset.key, m_timezoneDouble);
    s.write(choice);
    // setSelected() has sent this signal once already, but before m_timezoneDouble changed. The
    // timezoneDouble property shares the signal, so without this second one its bindings would
    // keep the previous offset.
    emit isSelectedChanged();
    // Comes after the commit, so that whatever it reads from the store is the new label and
    // offset.
    HomeFunctions(&s).deleteAllOldAlarms();
}
