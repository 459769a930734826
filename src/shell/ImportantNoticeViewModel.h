#pragma once

#include "components/Theme.h"
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The first-launch notice: the proceed button works only once the agreement switch is
// on. Proceeding ends the notice for good, stores the first location fix and its place,
// and asks for the coming days to be armed again.
class ImportantNoticeViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY colorsChanged)
    // The proceed text's colour.
    Q_PROPERTY(QString color READ color NOTIFY colorsChanged)
    Q_PROPERTY(double opacityButton READ opacityButton NOTIFY agreementChanged)
    Q_PROPERTY(bool isAgreed READ isAgreed WRITE setIsAgreed NOTIFY agreementChanged)
    Q_PROPERTY(bool disabledButton READ disabledButton NOTIFY agreementChanged)
public:
    explicit ImportantNoticeViewModel(QObject *parent = nullptr);

    QString backgroundColor() const { return m_backgroundColor; }
    QString textColor() const { return m_textColor; }
    QString color() const { return m_color; }
    double opacityButton() const { return m_opacityButton; }
    bool isAgreed() const { return m_isAgreed; }
    void setIsAgreed(bool agreed);
    bool disabledButton() const { return m_disabledButton; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void proceed();
    Q_INVOKABLE void openPrivacyPage();

signals:
    void colorsChanged();
    void agreementChanged();

private:
    AppStorage *m_darkLight;
    AppStorage *m_lookCustomization;
    QString m_backgroundColor = Theme::palette(0, 1).deepBackgroundColor;
    QString m_textColor = Theme::palette(0, 1).textColor;
    QString m_color;
    double m_opacityButton = 0.4;
    bool m_isAgreed = false;
    bool m_disabledButton = true;
};
