#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The kind of device the application runs on, for the few layouts that differ between
// phones and tablets. Callers compare the answer with "iPhone".
class DeviceSetting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Idiom { Phone, Tablet, Other };

    explicit DeviceSetting(QObject *parent = nullptr) : QObject(parent) {}

    // "iPad" for a tablet, "iPhone" for a phone and for anything else (a desktop, a TV).
    Q_INVOKABLE static QString deviceKind();
    static QString deviceKindFor(Idiom idiom);

    // A touch screen whose diagonal is 7 inches or more is a tablet, a smaller one a
    // phone; without a touch screen the device is neither.
    static Idiom currentIdiom();
    // Pins the answer (tests and screenshots); std::nullopt asks the device again.
    static void setIdiomOverride(std::optional<Idiom> idiom);
};
