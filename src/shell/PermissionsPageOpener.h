#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Opens the application's page of its permissions over the whole window, where a phone
// opens the system's page of the application. The features ask for it through
// HomeFunctions::openAppSettings, which the application points here at start-up
// (install()); the window shows the page while `shown` is true.
//
// QML:  FullScreenCover {
//           shown: PermissionsPageOpener.shown
//           source: Routes.url(PermissionsPageOpener.page)
//           onDismissed: PermissionsPageOpener.close()
//       }
class PermissionsPageOpener : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString page READ page CONSTANT)
public:
    static PermissionsPageOpener *instance();
    static PermissionsPageOpener *create(QQmlEngine *, QJSEngine *);

    // Makes HomeFunctions::openAppSettings open the page.
    static void install();

    bool shown() const { return m_shown; }
    // The page's name in the route table.
    static QString page();

    // Asks the window to show the page; false when the page is not built in.
    bool open();
    // The page was closed.
    Q_INVOKABLE void close();

signals:
    void shownChanged();

private:
    explicit PermissionsPageOpener(QObject *parent = nullptr) : QObject(parent) {}

    bool m_shown = false;
};
