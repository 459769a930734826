#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A settings screen that offers a fixed list of options and marks one: the option texts
// (localisation keys), the marked row (-1 none until shown) and the choice action.
class ChoiceListViewModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QStringList rows READ rows CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    QStringList rows() const { return m_rows; }
    int selectedIndex() const { return m_selected; }

    // Marks the row of the stored setting.
    Q_INVOKABLE virtual void appear() {}
    // A tap on row `index`; every tap writes, also on the marked row.
    Q_INVOKABLE virtual void choose(int index) { Q_UNUSED(index) }

signals:
    void selectedIndexChanged();

protected:
    ChoiceListViewModel(QStringList rows, QObject *parent);
    void setSelectedIndex(int index);
    bool isRow(int index) const { return index >= 0 && index < m_rows.size(); }

private:
    QStringList m_rows;
    int m_selected = -1;
};

// The Asr juristic method: Shafii, Maliki and Hanbali ("shafii") or Hanafi ("hanafi").
// A tap stores the display key and the code, marks the change as made by hand and
// re-arms. Nothing stored marks Shafii, the method the engine then computes with.
class AsrJuristicMethodViewModel : public ChoiceListViewModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AsrJuristicMethodViewModel(QObject *parent = nullptr);
    void appear() override;
    void choose(int index) override;

    static const char *const kKeys[2];
    static const char *const kCodes[2];
};

// The high-latitude rule for Fajr and Ishaa: none, middle of the night, one seventh of
// the night, angle based. Stored and re-armed as the Asr method is; a stored key that
// names none of the first three marks the angle-based rule.
class AdjustmentHigherLatitudesViewModel : public ChoiceListViewModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AdjustmentHigherLatitudesViewModel(QObject *parent = nullptr);
    void appear() override;
    void choose(int index) override;

    static const char *const kKeys[4];
    static const char *const kCodes[4];
};

// How clock times are written: as the device does, 12-hour or 24-hour. A tap stores
// "time_format" (0, 1, 2), the format ("TIME_12"/"TIME_24") and the row's text key, and
// re-arms so the scheduled notification titles follow.
class TimeFormatViewModel : public ChoiceListViewModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TimeFormatViewModel(QObject *parent = nullptr);
    void appear() override;
    void choose(int index) override;

    static const char *const kKeys[3];
};
