#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The screens shown over the window (full-screen covers, sheets, alerts), oldest first.
// Only the newest takes input: Qt Quick still offers a press to the tap handlers under a
// modal popup, so without this a tap that changes the top screen (a city picked in the
// search, which closes the location screen) would also tap the menu row beneath it.
//
// QML:  onAboutToShow: PresentationStack.shown(popup)
//       onClosed: PresentationStack.hidden(popup)
//       contentItem: Item { enabled: PresentationStack.top === popup }
class PresentationStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject *top READ top NOTIFY topChanged)
public:
    static PresentationStack *instance();
    static PresentationStack *create(QQmlEngine *, QJSEngine *);

    // The presentation came on screen: it becomes the newest.
    Q_INVOKABLE void shown(QObject *presentation);
    // It left the screen (or is destroyed): the one before it is the newest again.
    Q_INVOKABLE void hidden(QObject *presentation);

    QObject *top() const;

signals:
    void topChanged();

private:
    explicit PresentationStack(QObject *parent = nullptr) : QObject(parent) {}
    void update();

    QList<QPointer<QObject>> m_shown;
    QObject *m_lastTop = nullptr;
};
