#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// A preview card of one home look in the look editor: the look's background and hand
// colours, the chosen clock face, and the home tab's snapshot (prayer, time, countdown
// or count-up) taken when its clock was tapped. The card turns the face chosen in the
// picker into a dial and a second-hand style and only shows them: the editor stores
// those of the look applied ("select_clock_image_background",
// "select_second_indicator_style"), so opening and browsing leave the home clock as it is.
//
// The count-up ticks once a second while the card is shown with a prayer that has
// begun, and stops when the card goes.
class LookCustomizationCompViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int kindBackground READ kindBackground WRITE setKindBackground NOTIFY kindBackgroundChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QString imageBackground READ imageBackground NOTIFY lookChanged)
    Q_PROPERTY(QString clockImageBackground READ clockImageBackground NOTIFY lookChanged)
    Q_PROPERTY(QString hourIndicatorColor READ hourIndicatorColor NOTIFY lookChanged)
    Q_PROPERTY(QString minuteIndicatorColor READ minuteIndicatorColor NOTIFY lookChanged)
    Q_PROPERTY(QString secondIndicatorStyle READ secondIndicatorStyle NOTIFY lookChanged)
    Q_PROPERTY(QString prayerName READ prayerName NOTIFY snapshotChanged)
    Q_PROPERTY(QString prayerTime READ prayerTime NOTIFY snapshotChanged)
    Q_PROPERTY(QString sign READ sign NOTIFY snapshotChanged)
    Q_PROPERTY(QString remainingPrayerString READ remainingPrayerString NOTIFY snapshotChanged)
    Q_PROPERTY(QString countUpText READ countUpText NOTIFY countUpChanged)
    Q_PROPERTY(QString placeText READ placeText NOTIFY snapshotChanged)
    Q_PROPERTY(QString imagePosition READ imagePosition NOTIFY snapshotChanged)
public:
    explicit LookCustomizationCompViewModel(QObject *parent = nullptr);

    int kindBackground() const { return m_kind; }
    void setKindBackground(int kind);
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    QString imageBackground() const { return m_imageBackground; }
    QString clockImageBackground() const { return m_clockImageBackground; }
    QString hourIndicatorColor() const { return m_hourColor; }
    QString minuteIndicatorColor() const { return m_minuteColor; }
    QString secondIndicatorStyle() const { return m_secondStyle; }
    QString prayerName() const { return m_prayerName; }
    QString prayerTime() const { return m_prayerTime; }
    QString sign() const { return m_sign; }
    QString remainingPrayerString() const { return m_remaining; }
    QString countUpText() const;
    QString placeText() const;
    QString imagePosition() const;
    bool countUpRunning() const { return m_countUp.isActive(); }

    // The face of "choose_clock_value" (1..12): dial and second-hand style.
    struct Face
    {
        const char *dial;
        const char *style;
    };
    static Face face(int value);
    // The face a card of `look` shows for "choose_clock_value" `value`; no dial (nullptr)
    // when it keeps the stored one.
    static Face faceOfLook(int look, int value);

    void loadStoredPreview();
    void applyClockFace(bool reset);
    void applyLookKind();
    void countUpTick();

signals:
    void kindBackgroundChanged();
    void shownChanged();
    void lookChanged();
    void snapshotChanged();
    void countUpChanged();

private:
    void applyLookColours();
    void applyChosenFace();
    void updateCountUp();

    int m_kind = 0;
    bool m_shown = false;
    QString m_imageBackground;
    QString m_clockImageBackground = QStringLiteral("clock_bg_1");
    QString m_hourColor = QStringLiteral("#000000");
    QString m_minuteColor = QStringLiteral("#808080");
    QString m_secondStyle;
    QString m_prayerName;
    QString m_prayerTime;
    QString m_sign;
    QString m_remaining;
    int m_minutes = 0;
    int m_seconds = 0;
    QTimer m_countUp;
    AppStorage *m_refreshCounter;
    AppStorage *m_refreshFlag;
    AppStorage *m_place;
    AppStorage *m_imagePosition;
};
