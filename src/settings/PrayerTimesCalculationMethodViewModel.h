#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The list of calculation methods, read from the "Prayer_Times_Calculation_Method"
// resource (one name per line, LF endings), with the stored method marked. A line's
// number, from 0, is the method index the engine turns into the calculation code; an
// empty line takes a number but shows no row.
//
// The marked row is the one at the stored index when its name is the stored name (two
// lines may carry the same name); a name stored without its index marks its first line.
// A tap stores the name and index, marks the change as made by hand and re-arms.
class PrayerTimesCalculationMethodViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {name, index} of each non-empty line, in order.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    explicit PrayerTimesCalculationMethodViewModel(QObject *parent = nullptr);
    // Reads the list at `path` instead of the shipped resource.
    PrayerTimesCalculationMethodViewModel(const QString &path, QObject *parent);

    static QString resourcePath();
    // The lines of the file; empty with a printed line when it is missing or unreadable.
    static QStringList readMethodList(const QString &path);
    // Lines of a text: cut at LF, a CR before the LF dropped, no empty line after a final LF.
    static QStringList splitLines(const QString &text);

    QStringList lines() const { return m_lines; }
    QVariantList rows() const;
    // The method index of the marked row; -1 for none.
    int selectedIndex() const;

    Q_INVOKABLE void choose(int index);

signals:
    void selectedIndexChanged();

private:
    QStringList m_lines;
    AppStorage *m_name;
    AppStorage *m_index;
};
