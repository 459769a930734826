#include "settings/PrayerTimesCalculationMethodViewModel.h"
#include "platform/LogCategories.h"

#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"
#include "platform/AppStorage.h"
#include "settings/CalculationChange.h"
#include "settings/SettingsScreenKeys.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

using namespace SettingsScreenKeys;

PrayerTimesCalculationMethodViewModel::PrayerTimesCalculationMethodViewModel(QObject *parent)
    : PrayerTimesCalculationMethodViewModel(resourcePath(), parent)
{
}

PrayerTimesCalculationMethodViewModel::PrayerTimesCalculationMethodViewModel(const QString &path, QObject *parent)
    : QObject(parent)
    , m_lines(readMethodList(path))
    , m_name(new AppStorage(CalculationMethod, this))
    , m_index(new AppStorage(CalculationMethodIndex, this))
{
    connect(m_name, &AppStorage::valueChanged, this, &PrayerTimesCalculationMethodViewModel::selectedIndexChanged);
    connect(m_index, &AppStorage::valueChanged, this, &PrayerTimesCalculationMethodViewModel::selectedIndexChanged);
}

QString PrayerTimesCalculationMethodViewModel::resourcePath()
{
    // The read-only lists ship beside the cities database.
    return QFileInfo(CitiesController::databasePath()).dir().filePath(QStringLiteral("Prayer_Times_Calculation_Method"));
}

QStringList PrayerTimesCalculationMethodViewModel::splitLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QStringList PrayerTimesCalculationMethodViewModel::readMethodList(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        qCWarning(lcSettings).noquote() << "File not found.";
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings).noquote() << QStringLiteral("Error reading file: ") + file.errorString();
        return {};
    }
    return splitLines(QString::fromUtf8(file.readAll()));
}

QVariantList PrayerTimesCalculationMethodViewModel::rows() const
{
    QVariantList list;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (!m_lines[i].isEmpty())
            list.append(QVariantMap{{QStringLiteral("name"), m_lines[i]}, {QStringLiteral("index"), i}});
    }
    return list;
}

int PrayerTimesCalculationMethodViewModel::selectedIndex() const
{
    if (!CalculationMethod.exists())
        return -1;
    const QString name = m_name->toString();
    if (name.isEmpty())
        return -1;
    const qint64 index = m_index->toInt();
    if (CalculationMethodIndex.exists() && index >= 0 && index < m_lines.size() && m_lines[int(index)] == name)
        return int(index);
    return int(m_lines.indexOf(name));
}

void PrayerTimesCalculationMethodViewModel::choose(int index)
{
    if (index < 0 || index >= m_lines.size() || m_lines[index].isEmpty())
        return;
    const QString name = m_lines[index];
    // The name shown, the index and the code the times are computed with are one choice:
    // written in one commit, a kill or a full disk never leaves the file with the new name
    // beside the method before, for the home's next computation or the next start.
    SettingsChanges choice(*SettingsStore::standard());
    ManualChange.write(true, choice);
    CalculationMethodMalasia.write(name.toUpper() == QStringLiteral("MALASIA"), choice);
    CalculationMethod.write(name, choice);
    CalculationMethodIndex.write(index, choice);
    PlaceCalculationMethod::addForPlace(choice, CitiesController::sharedCitiesController());
    SettingsStore::standard()->write(choice);
    emit selectedIndexChanged();
    requestRearmAfterCalculationChange();
}
