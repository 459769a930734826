#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The place line at the top of the two prayer screens: a mark, the name of the stored
// place and a note on how it was found or why it may be out of date. A tap opens the
// location screen; while no place is known and the device's position was not found, the
// line says so and the tap opens the screen on its city search. Without a place's name it
// shows a spinner only while something is being looked up; otherwise it asks for a city.
class ButtonLocationManuallyAndAutomaticallyViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imagePostion READ imagePostion WRITE setImagePostion NOTIFY inputsChanged)
    Q_PROPERTY(QString yourPositionCity READ yourPositionCity WRITE setYourPositionCity NOTIFY inputsChanged)
    Q_PROPERTY(QString checkMsgLocation READ checkMsgLocation WRITE setCheckMsgLocation NOTIFY inputsChanged)
    Q_PROPERTY(Label label READ label NOTIFY inputsChanged)
    // The image of the place mark.
    Q_PROPERTY(QString markImage READ markImage NOTIFY inputsChanged)
    // The localisation key of the note under the place; empty for none.
    Q_PROPERTY(QString note READ note NOTIFY inputsChanged)
    Q_PROPERTY(bool isClickedInLocationManuallyAndAutomatically READ isClicked WRITE setClicked NOTIFY isClickedChanged)
    // The location screen opened from here starts on its city search.
    Q_PROPERTY(bool searchFirst READ searchFirst NOTIFY isClickedChanged)
public:
    enum Label {
        // The last place could not be refreshed without a network (only when there is
        // a last place).
        NoNetwork,
        // Location access was refused.
        AccessDenied,
        // No place's name yet, and one is being looked up (the device's position asked
        // for, or the name of the stored coordinates of a place that follows the device):
        // a spinner and "LOCATE_AUTOMATICALLY".
        Locating,
        // No place yet, and the lookup found no position: "POSITION_NOT_FOUND" and the way
        // to the city search.
        PositionNotFound,
        // The place, with a note when it was chosen by hand.
        Place,
        // No place's name, and nothing is being looked up (a place chosen by hand, which
        // the device's position never names; the position not asked for, or its fix come
        // without a place being stored): the orange mark and the way to the city search,
        // "SEARCH_YOUR_CITY".
        NoPlace,
    };
    Q_ENUM(Label)

    explicit ButtonLocationManuallyAndAutomaticallyViewModel(QObject *parent = nullptr);

    QString imagePostion() const { return m_imagePostion; }
    void setImagePostion(const QString &value);
    QString yourPositionCity() const { return m_yourPositionCity; }
    void setYourPositionCity(const QString &value);
    QString checkMsgLocation() const { return m_checkMsgLocation; }
    void setCheckMsgLocation(const QString &value);

    Label label() const;
    QString markImage() const;
    QString note() const;

    bool isClicked() const { return m_isClicked; }
    void setClicked(bool clicked);
    bool searchFirst() const { return m_searchFirst; }

    // The tap: the location screen comes up.
    Q_INVOKABLE void open();

signals:
    void inputsChanged();
    void isClickedChanged();

private:
    // A place's name is being looked up (see Locating).
    static bool lookingUp();
    // A place that follows no device position and is to be chosen again.
    static bool manualPlaceToChooseAgain();

    AppStorage *m_valueSaveImagePostion;
    AppStorage *m_placeMode;
    QString m_imagePostion;
    QString m_yourPositionCity;
    QString m_checkMsgLocation;
    bool m_isClicked = false;
    bool m_searchFirst = false;
};
