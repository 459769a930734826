#pragma once

#include <QDeadlineTimer>
#include <QInputDevice>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>
#include <QtQml/qqmlregistration.h>

class PresentationStack;
class QEvent;
class QJSEngine;
class QPointerEvent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QWindow;

// Where each press in the application's windows goes: a mouse's, a finger's or a pen's.
// The application's one input filter: it decides every press, with its moves and its
// release, before Qt Quick delivers it, and hands the keys and the wheel on to the stack
// of what is shown (Escape, the list on top).
//
// Only the topmost screen or layer takes a press (PresentationStack::inputScope): Qt
// Quick offers a press to the pointer handlers of every item under the point, even after
// an item above took it, so a tap on a side-menu row would also tap the Qibla dial beneath
// it. While a press is delivered, the handlers of everything the topmost screen or layer
// lies over do not see it.
//
// One press works one control: the one drawn on top under the pointer (a tap handler, a
// button, a field, a list), whatever else lies beneath it there. Qt Quick offers a press
// to the tap handlers of every item under the point, the items around the one on top
// included, so a click on a row's cross would also work the row, and a click on a back
// button drawn over the edge of a page would also work the page. The tap handlers of every
// other item do not see the press, and a control that is only an item with a tap handler
// takes the press as a button does, so that the items beneath it do not see it either
// (the lists it lies in still follow a drag that starts on it). A list's empty space takes
// the press for the list, which only follows a drag, and nothing beneath or around the list
// sees it: Qt Quick offers a press to the handlers of what holds a list only after the list
// has taken it. A page whose own tap covers its list has a tap handler in the list as well,
// which lies in the list's content (the list follows a drag over it without taking the
// press) and is then the control that takes it.
//
// The second press of a double click reaches only the control that took the first one,
// and only while that control still lies under the pointer: desktop users double-click
// by habit where one click is enough, and the first click may have moved something else
// there (the next row of a list slides up under a removed one; the calendar icon comes
// back where the back-to-today arrow was). A press that Qt pairs with the press before
// as a double click (the same button of the same kind of pointer, within the double-click
// interval by the times the windowing system stamped on them, and no farther away than
// the double-click distance, a finger's or a pen's the double-tap distance, as Qt has it)
// that would go to another control, or to a control where there was none, is dropped with
// its move and release events, and a third press of the same run as well. Controls that
// act on every click (a day arrow, a switch, a stepper) still lie there, and take both.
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
//
// A screen or a layer that the user's click closes leaves the rest of a quick click
// sequence behind it: the second click of a double-click on a row that closes the screen
// must not land on whatever lay beneath. From its departure until the pointer has rested
// for one double-click interval, every new press in its window (and its move and release
// events) is dropped. A presentation counts as closed by the user when it leaves within
// one double-click interval of a press, a release or a key; one that closes by itself
// (its own timer, a change no input made) leaves no click behind, and the first click on
// what takes its place counts. Escape leaves none either. A layer counts only when the
// last press went to it: one that leaves beneath the screen the user clicks (a question
// ended by a switch on the page over it) had no click on it.
//
// A pen is held to the same rules as a mouse and a finger. Qt hands a pen's press to the
// pointer handlers as a tablet event, and makes a mouse event of one that no handler took
// for the areas and the controls (a button, a switch): both are the one press, decided
// once, at the tablet event, and the mouse event goes where the tablet event went. A
// pen's press that is dropped is taken here, so that no mouse event is made of it.
class PressRouter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // Lives for the whole process, shared by every engine. It filters the application's
    // input from its making on; made before the application, from the first thing that
    // opens after it. The application makes it before its window.
    static PressRouter *instance();
    static PressRouter *create(QQmlEngine *, QJSEngine *);

    // The click being handled did its work where it lies: a page pushed in a stack or
    // bared by going back, a world city's card folded or unfolded, a line that says how
    // an action went. The second press of a double click is not aimed at what it left
    // under the pointer. What opens over the window, and addresses handed to the desktop,
    // need no call: the stack and the URL opener say so themselves.
    Q_INVOKABLE void clickDidItsWork();

    // True while presses are being dropped after a presentation left, and while a press
    // dropped for any reason is still held.
    bool inputGuarded() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PressRouter(PresentationStack &stack);

    // The kinds of pointer Qt pairs presses of, each with its own distance.
    enum class Pointer { Mouse, Finger, Pen };
    // A press as the windowing system stamped it, worked out once: what decides the
    // control it goes to and whether Qt would make a double click of it and a later one.
    struct Press
    {
        QPointer<QWindow> window;
        quint64 time = 0;
        QPointF scenePosition;
        QPointF globalPosition;
        Qt::MouseButton button = Qt::NoButton;
        Pointer pointer = Pointer::Mouse;
        // What the tap handlers' accepted devices are checked against.
        QInputDevice::DeviceType device = QInputDevice::DeviceType::Mouse;
    };
    static Press pressOf(QWindow *window, QPointerEvent *event);
    static bool withinDoubleClickDistance(const Press &press, QPointF globalPosition);
    // The control that takes `press`: the first item Qt Quick would offer it to, within
    // `scope` when there is one, that acts on a press (a tap handler that wants it, or an
    // item that takes the button itself, a list included); null when nothing under the
    // point does.
    static QQuickItem *controlAt(QQuickWindow *window, const Press &press, const QQuickItem *scope);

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

    void screenLeft(QWindow *window);
    void layerLeft(QObject *layer);
    void guardInput(QWindow *window);
    void installFilter();

    bool routePress(QWindow *window, QPointerEvent *event);
    // Whether the press is dropped; `control` is what it lands on (controlAt).
    bool dropPress(const Press &press, QQuickItem *control);
    bool dropFollowing(QWindow *window, QEvent *event);
    bool deliverToOneControl(QWindow *window, QPointerEvent *event, QQuickItem *scope, QQuickItem *control);

    PresentationStack &m_stack;
    QDeadlineTimer m_guard;
    QPointer<QWindow> m_guardedWindow;
    // Running for one double-click interval after each press, release or key, and again
    // after the press or release has been handled: a presentation that leaves meanwhile,
    // or while one is handled, may be leaving because of it.
    QDeadlineTimer m_recentInput;
    QPointer<QWindow> m_recentInputWindow;
    // What the last press went to (a layer, a screen or nothing), compared by address only.
    const QObject *m_pressedScope = nullptr;
    // The newest click sequence, while another press may still make a double click of it.
    std::optional<Run> m_run;
    bool m_filterInstalled = false;
    // A dropped press: its moves and release are dropped too, whenever they come, as is
    // the double click Qt makes of it.
    bool m_pressDropped = false;
    QPointer<QWindow> m_droppedWindow;
    // The pen's last press, whether it was let through, and where to: the mouse events Qt
    // makes of it go its way.
    QPointer<QWindow> m_penPressWindow;
    quint64 m_penPressTime = 0;
    bool m_penPressTaken = false;
    QPointer<QQuickItem> m_penPressScope;
    QPointer<QQuickItem> m_penPressControl;
    // An event being delivered again, with the handlers beneath the scope muted.
    bool m_delivering = false;
    // The control whose press is being delivered, while the press is taken for it (see
    // deliverToOneControl), compared by address only.
    const QQuickItem *m_pressTaker = nullptr;
};
