#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The Hijri correction screen: five rows, "+2" .. "-2", the stored correction ticked.
// A tap makes the row's value the correction, stores the Hijri date of the moment the
// screen was opened moved by it, and asks for the prayer times and notifications to be
// recomputed.
class HijriCalendarViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // {text, value} from the top: "+2", "+1", "0", "-1", "-2".
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(int selectedValue READ selectedValue NOTIFY selectedValueChanged)
public:
    explicit HijriCalendarViewModel(QObject *parent = nullptr);

    QVariantList rows() const;
    int selectedValue() const { return m_selected; }

    // When the screen is shown: ticks the stored correction (held to -2 .. +2).
    Q_INVOKABLE void applyStoredCorrection();
    // A tap on the row of `value`. Answers whether it was stored; a correction whose
    // date cannot be formed leaves everything as it was.
    Q_INVOKABLE bool selectCorrection(int value);

signals:
    void selectedValueChanged();

private:
    void setSelected(int value);

    // The place's day when the screen opened: the day whose corrected date is stored.
    QDateTime m_opened;
    int m_selected = 0;
};

// The footer under the correction row of the time-zone screen: the stored correction
// with its sign, then "VALUE_ADJUSTEMENT_HIJRI" in the plural form of dayCount days.
class FooterHijriViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int valueH READ valueH WRITE setValueH NOTIFY valueHChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY valueHChanged)
    Q_PROPERTY(int valueSize READ valueSize NOTIFY valueHChanged)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY valueHChanged)
public:
    using QObject::QObject;

    int valueH() const { return m_value; }
    void setValueH(int value);
    // "+1", "0", "-2"; the view keeps the gap to the words, so it survives mirroring.
    QString valueText() const;
    // The number of days the words speak of (the sign is in valueText).
    int dayCount() const { return m_value < 0 ? -m_value : m_value; }
    // 14 points with a plus sign, 13 otherwise.
    int valueSize() const { return m_value >= 1 ? 14 : 13; }

signals:
    void valueHChanged();

private:
    int m_value = 0;
};
