#pragma once

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Loads every font file compiled in under :/fonts into the application's font database.
// Call once at start-up, before the first window. Prints one line for each file that
// does not load; returns false when any failed or none was found. Repeated calls do
// nothing and return the first answer.
bool registerApplicationFonts();

// Fonts are chosen by the name of their file, as the views write them ("Roboto-Regular",
// "Roboto-Medium", "Rubik-Regular", "Rubik-Medium"); sizes are points, and a point is
// one logical pixel, as on the phone. Text in a script the font lacks (Arabic in
// Roboto) falls back to Noto Sans Arabic. An unknown name gives the default family.
//
// QML:  font: FontMap.font("Rubik-Medium", 17)
class FontMap : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit FontMap(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QFont font(const QString &name, double size);
    // The family and weight a name stands for; the empty family for an unknown name.
    Q_INVOKABLE static QString family(const QString &name);
    Q_INVOKABLE static int weight(const QString &name);
    // What the text's letters cover when drawn on one line in the named font, its fallback
    // included, from the start of its baseline (y negative above it): a script drawn in the
    // fallback font may reach beyond the line the named font sets.
    Q_INVOKABLE static QRectF inkBounds(const QString &name, double size, const QString &text);

    static QString arabicFallbackFamily();
};
