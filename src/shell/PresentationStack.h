#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QWindow;
class QJSEngine;
class QWheelEvent;
class QPointerEvent;
class QKeyEvent;
class QQuickItem;
class QQuickWindow;

// The screens shown over the window (full-screen covers, sheets, alerts, drop-down
// menus), oldest first, and the layers drawn inside them (the side menu, the look
// editor, the home tab's questions). Only the topmost takes the mouse: Qt Quick offers a
// press to the pointer handlers of every item under the point, even after an item above
// took it, so a tap on a side-menu row would also tap the Qibla dial beneath it, and a
// tap that changes the top screen (a city picked in the search, which closes the
// location screen) the menu row beneath it. While a screen or a layer is shown, the
// handlers of everything it lies over see neither the press nor the release; the wheel
// goes to the list under the pointer in the topmost one alone.
//
// QML:  onAboutToShow: PresentationStack.shown(popup)
//       onClosed: PresentationStack.hidden(popup)
//       contentItem: Item { enabled: PresentationStack.top === popup }
//
// A screen or a layer that the user's click closes leaves the rest of a quick click
// sequence behind it: desktop users double-click rows by habit, and the second click of a
// double-click on a row that closes the screen must not land on whatever lay beneath.
// From its departure until the pointer has rested for one double-click interval, every
// new press in its window (and its move and release events) is dropped. A presentation
// counts as closed by the user when it leaves within one double-click interval of a
// press, a release or a key; one that closes by itself (its own timer, a change no input
// made) leaves no click behind, and the first click on what takes its place counts.
// Escape leaves none either. Call hidden() from onAboutToHide as well as onClosed so that
// the closing presentation stops taking input while its exit transition runs.
//
// One press works one control: the one drawn on top under the pointer (a tap handler, a
// button, a field, a list), whatever else lies beneath it there. Qt Quick offers a press
// to the tap handlers of every item under the point, the items around the one on top
// included, so a click on a row's cross would also work the row, and a click on a back
// button drawn over the edge of a page would also work the page. The tap handlers of every
// other item do not see the press, and a control that is only an item with a tap handler
// takes the press as a button does, so that the items beneath it do not see it either
// (the lists it lies in still follow a drag that starts on it). A list's empty space takes
// the press for the list, which only follows a drag: the page that holds the list still
// sees it as a tap, nothing beneath the list does.
//
// The second press of a double click reaches only the control that took the first one,
// and only while that control still lies under the pointer: desktop users double-click
// by habit where one click is enough, and the first click may have moved something else
// there (the next row of a list slides up under a removed one; the calendar icon comes
// back where the back-to-today arrow was). A press that Qt pairs with the press before
// as a double click (the same button, within the double-click interval by the times the
// windowing system stamped on them, and no farther away than the double-click distance)
// that would go to another control, or to a control where there was none, is dropped
// with its move and release events, and a third press of the same run as well. Controls
// that act on every click (a day arrow, a switch, a stepper) still lie there, and take
// both.
//
// A click that does its work leaves the second press nothing to do, even on the control
// that took the first: opening something (a screen, a sheet, a drop-down menu, a layer,
// a page of a stack), opening or closing something in place (a world city's card), or
// handing an address to the desktop (a page to the browser, a mail to the mail program).
// The second click of a double-click on that row would land on whatever the new screen
// has under the pointer (a language row, a prayer of the form), close again what the
// first opened, or hand the address over a second time. A press that Qt pairs with the
// press before that work is dropped, and a third of the same run as well. Any other
// press (after the interval, or elsewhere on the new screen) is taken as usual.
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
    // do not get them either. A layer that a click on it closes drops the clicks that
    // follow as a screen does: the second press of a double click on an alert's button
    // would otherwise land on the clock beneath it.
    Q_INVOKABLE void layerShown(QObject *layer);
    Q_INVOKABLE void layerHidden(QObject *layer);

    // Something drawn in a screen changed where it lies: a page stack has another page on
    // top (pushed, or bared by going back), a world city's card unfolded or folded, the
    // invite sheet says how an action went. What lies under the pointer is new, as when a
    // screen is shown. Addresses handed to the desktop need no call: every one the URL
    // opener hands over is counted the same way.
    Q_INVOKABLE void changedInPlace();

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

    // True while presses are being dropped after a presentation left, and while a press
    // dropped for any reason is still held.
    bool inputGuarded() const;
    // True while an Escape would close nothing, being aimed at a screen that just left.
    bool escapeGuarded() const;

    // The item that alone takes a press at `scenePos` in `window`: the newest layer under
    // the point inside the topmost screen shown, or else that screen. Null when nothing
    // is shown over the window there.
    QQuickItem *inputScope(const QWindow *window, const QPointF &scenePos) const;

signals:
    void topChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PresentationStack(QObject *parent = nullptr) : QObject(parent) {}
    void update();
    static QWindow *windowOf(QObject *presentation);
    // A press as the windowing system stamped it: enough to tell whether Qt would make a
    // double click of it and a later one.
    struct Press
    {
        QPointer<QWindow> window;
        quint64 time = 0;
        QPointF globalPosition;
        Qt::MouseButton button = Qt::NoButton;
        bool touch = false;
    };
    static Press pressOf(QWindow *window, QPointerEvent *event);
    static bool withinDoubleClickDistance(const Press &press, QPointF globalPosition);
    // The control that takes a press at the event's point: the first item Qt Quick would
    // offer it to, within `scope` when there is one, that acts on a press (a tap handler
    // that wants it, or an item that takes the button itself, a list included); null
    // when nothing under the point does.
    static QQuickItem *controlAt(QQuickWindow *window, QPointerEvent *event, const QQuickItem *scope);
    // The presses of one click sequence, as far as Qt would pair each with the one before.
    struct Run
    {
        // The newest press of the run, taken or dropped.
        Press last;
        // What took the run's first press: a control (while it exists), or nothing.
        QPointer<QQuickItem> control;
        bool tookByControl = false;
        // A click of the run did its work: opened something, handed an address out.
        bool workDone = false;
    };
    bool pairsWithRun(const Press &press) const;
    bool reachesRunControl(const QQuickItem *control) const;
    void clickDidItsWork();

    void guardInput(QWindow *window);
    void installFilter();
    bool deliverWheel(QObject *watched, QWheelEvent *wheel);
    // `control`: what a press lands on (controlAt), null for other events.
    bool dropGuarded(QWindow *window, QEvent *event, QQuickItem *control = nullptr);
    bool deliverToOneControl(QWindow *window, QPointerEvent *event, QQuickItem *scope, QQuickItem *control);
    bool takeEscapeEvent(QKeyEvent *key);

    QList<QPointer<QObject>> m_shown;
    QList<QPointer<QObject>> m_layers;
    QObject *m_lastTop = nullptr;
    QDeadlineTimer m_guard;
    // Running for one double-click interval after each press, release or key, and again
    // after the press or release has been handled: a presentation that leaves meanwhile,
    // or while one is handled, may be leaving because of it.
    QDeadlineTimer m_recentInput;
    QPointer<QWindow> m_recentInputWindow;
    // What the last press went to (a layer, a screen or nothing), compared by address only.
    const QObject *m_pressedScope = nullptr;
    // Escape is taken as aimed at a screen that just left until this expires.
    QDeadlineTimer m_escapeGuard;
    // What the last Escape closed until it has left, compared by address only (it may be
    // gone already): its own leaving is no reason to guard.
    const QObject *m_escaped = nullptr;
    QPointer<QWindow> m_guardedWindow;
    // The newest click sequence, while another press may still make a double click of it.
    std::optional<Run> m_run;
    bool m_filterInstalled = false;
    // A dropped press: its moves and release are dropped too, whenever they come, as is
    // the double click Qt makes of it.
    bool m_pressDropped = false;
    QPointer<QWindow> m_droppedWindow;
    // An event being delivered again, with the handlers beneath the scope muted.
    bool m_delivering = false;
    // The control whose press is being delivered, while the press is taken for it (see
    // deliverToOneControl), compared by address only.
    const QQuickItem *m_pressTaker = nullptr;
    bool m_escapeTaken = false;
    // Escape is down: from its first press until a release not marked as a repeat.
    bool m_escapeDown = false;
    // The time of the last such release, which a repeat's press shares; 0 for none.
    quint64 m_escapeReleasedAt = 0;
};
