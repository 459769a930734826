#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The one table of pages the application navigates to: a page's name gives the QML
// address of its screen. Menus and screens open pages by name (Routes.url("dateAndTime")
// in QML, Routes::pageUrl() in C++) instead of spelling resource paths.
//
// The table names each page's QML type; its file is found in the module wherever it
// lives, so moving a screen to another folder needs no change here. A page whose screen is not built into the application yet has the empty address,
// so a menu can show its entry as not available. A new screen registers its page with
// one line in Routes.cpp.
class Routes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit Routes(QObject *parent = nullptr);
    static Routes *create(QQmlEngine *, QJSEngine *) { return new Routes; }

    // "qrc:/qt/qml/Tuvalek/..." for a page built in; empty for an unknown page or one
    // whose screen is missing.
    Q_INVOKABLE QString url(const QString &name) const { return pageUrl(name); }
    Q_INVOKABLE bool available(const QString &name) const { return !pageUrl(name).isEmpty(); }

    static QString pageUrl(const QString &name);
    // The screen's path inside the QML module (empty for an unknown page or one not
    // built in).
    static QString modulePath(const QString &name);
    // Whether the table names this page (built in or not).
    static bool isPage(const QString &name);
    // Every page name in the table.
    static QStringList pageNames();
};
