#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class QEvent;
class QQmlEngine;
class QJSEngine;
class QWheelEvent;
class QKeyEvent;
class QQuickItem;

// The screens shown over the window (full-screen covers, sheets, alerts, drop-down
// menus), oldest first, and the layers drawn inside them (the side menu, the look
// editor, the home tab's questions). Only the topmost takes input: while a screen or a
// layer is shown, everything it lies over sees neither the press nor the release (where
// each press goes is PressRouter's), the wheel goes to the list under the pointer in the
// topmost one alone, and Escape goes one step back from it.
//
// QML:  onAboutToShow: PresentationStack.shown(popup)
//       onClosed: PresentationStack.hidden(popup)
//       contentItem: Item { enabled: PresentationStack.top === popup }
//
// Call hidden() from onAboutToHide as well as onClosed so that the closing presentation
// stops taking input while its exit transition runs.
//
// The window's input reaches the stack through PressRouter, the application's one input
// filter: it hands the Escape key and the wheel over here, and follows what opens and
// leaves through the signals below.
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

    // Layers drawn inside a screen rather than over the window (the side menu, the look
    // editor, the home tab's questions), the newest on top of those in the same screen.
    // They take no part in `top`; they answer Escape and take the mouse over the whole of
    // their area, from everything beneath them in their screen. A layer takes its own
    // presses over all its area (a MouseArea beneath its content), so the items under it
    // do not get them either.
    Q_INVOKABLE void layerShown(QObject *layer);
    Q_INVOKABLE void layerHidden(QObject *layer);

    // Escape, the desktop's swipe down: one step back from what lies on top. Within the
    // topmost screen that is its newest layer shown; else the innermost page stack drawn
    // in it that holds more than one page goes back a page, as the page's own Back does;
    // else the screen closes. Layers and screens close through their `dismiss()` function
    // when they have one and `close()` otherwise. A screen whose `escapeDismisses` is
    // false (the main view's cover) is never closed, and nothing beneath it is touched.
    // With no screen shown, the newest layer closes. False when nothing went back.
    //
    // An Escape that comes within a double-click interval after a screen left by other
    // means (an alert that closed itself, a click) was aimed at that screen: it closes
    // nothing, so that it does not take away the screen that lay beneath.
    Q_INVOKABLE bool dismissTop();

    // From now on the Escape key, in every window of the application, goes one step back
    // through dismissTop(), before any item or shortcut sees it: the focused field, a
    // popup or a menu never close anything on their own. One physical press is one step,
    // however long the key is held: the repeats the keyboard sends meanwhile are dropped,
    // also those the windowing system fails to mark as repeats (X stamps the release and
    // the press of a repeat with one time; Qt marks them only when the press has already
    // arrived as the release is read).
    Q_INVOKABLE void takeEscapeKey();

    // True while an Escape would close nothing, being aimed at a screen that just left.
    bool escapeGuarded() const;

    // The item that alone takes a press at `scenePos` in `window`: the newest layer under
    // the point inside the topmost screen shown, or else that screen. Null when nothing
    // is shown over the window there.
    QQuickItem *inputScope(const QWindow *window, const QPointF &scenePos) const;

    // A key event or a window's loss of focus that came to a window: true when the stack
    // took it (the Escape key, once taken).
    bool takeKeyEvent(QEvent *event);
    // The wheel turned over `window`: true when it went to the list under the pointer in
    // the topmost screen, or went nowhere over a layer.
    bool takeWheel(QWindow *window, QWheelEvent *wheel);

signals:
    void topChanged();
    // A screen or a layer came on screen.
    void opened();
    // A screen left by other means than Escape (a click, its own timer), from `window`.
    void screenLeft(QWindow *window);
    // A layer left by other means than Escape. Compare it by address only: it may be
    // half destroyed (a layer unloaded with its host says so from its destruction).
    void layerLeft(QObject *layer);

private:
    explicit PresentationStack(QObject *parent = nullptr) : QObject(parent) {}
    void update();
    static QWindow *windowOf(QObject *presentation);
    bool takeEscapeEvent(QKeyEvent *key);

    QList<QPointer<QObject>> m_shown;
    QList<QPointer<QObject>> m_layers;
    QObject *m_lastTop = nullptr;
    // Escape is taken as aimed at a screen that just left until this expires.
    QDeadlineTimer m_escapeGuard;
    // What the last Escape closed until it has left, compared by address only (it may be
    // gone already): its own leaving is no reason to guard.
    const QObject *m_escaped = nullptr;
    bool m_escapeTaken = false;
    // Escape is down: from its first press until a release not marked as a repeat.
    bool m_escapeDown = false;
    // The time of the last such release, which a repeat's press shares; 0 for none.
    quint64 m_escapeReleasedAt = 0;
};
