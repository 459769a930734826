#include "shell/PressRouter.h"

#include "platform/UrlOpener.h"
#include "shell/PresentationStack.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThread>
#include <algorithm>
#include <utility>

namespace {

bool isPointerHandler(const QObject *object)
{
    return object->inherits("QQuickPointerHandler");
}

// The item's children as Qt Quick stacks them: by z, and in the order they were made
// where z is the same.
QList<QQuickItem *> paintOrderChildren(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

// Whether a handler of `item` reaches the point: the item's area, widened by the handler's
// margin.
bool handlerReaches(const QObject *handler, const QQuickItem *item, QPointF local)
{
    const qreal margin = handler->property("margin").toReal();
    if (margin > 0)
        return local.x() >= -margin && local.y() >= -margin && local.x() <= item->width() + margin
            && local.y() <= item->height() + margin;
    return item->contains(local);
}

// Whether the tap handler takes this press: on, and made for its button and its device.
bool tapHandlerWants(const QObject *handler, const QQuickItem *item, QPointF local, Qt::MouseButton button,
                     QInputDevice::DeviceType device)
{
    if (!handler->inherits("QQuickTapHandler") || !handler->property("enabled").toBool())
        return false;
    const auto buttons = handler->property("acceptedButtons").value<Qt::MouseButtons>();
    const auto devices = handler->property("acceptedDevices").value<QInputDevice::DeviceTypes>();
    return buttons.testFlag(button) && devices.testFlag(device) && handlerReaches(handler, item, local);
}

// The items Qt Quick offers a press at `scenePos` to, in the order it offers it: the one
// drawn on top first, an item after the children drawn over it.
void collectTargets(QQuickItem *item, QPointF scenePos, bool touch, QList<QQuickItem *> &targets)
{
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !item->clipRect().contains(local))
        return;
    bool relevant = item->contains(local);
    bool hasHandlers = false;
    for (const QObject *child : item->children()) {
        if (!isPointerHandler(child))
            continue;
        hasHandlers = true;
        relevant = relevant || handlerReaches(child, item, local);
    }
    if (relevant && !hasHandlers) {
        relevant = touch ? (item->acceptTouchEvents() || item->acceptedMouseButtons() != Qt::NoButton)
                         : item->acceptedMouseButtons() != Qt::NoButton;
    }
    QList<QQuickItem *> children = paintOrderChildren(item);
    if (relevant) {
        const auto at = std::lower_bound(children.begin(), children.end(), 0.0,
                                         [](const QQuickItem *child, qreal z) { return child->z() < z; });
        children.insert(at, item);
    }
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        QQuickItem *const child = *it;
        if (child == item)
            targets.append(item);
        else if (child->isVisible() && child->isEnabled())
            collectTargets(child, scenePos, touch, targets);
    }
}

// Whether the item's own class acts on a press at `local`, its handlers aside: an area
// or a control (a button, a switch, a slider, a popup's own item, which holds the clicks
// of a sheet), a field, a text only on a link, a read-only text only when it can be
// selected, a list only when it can be flicked. Other items may take a button and still
// pass the press on (a control's parts, the layer of popups), as Qt Quick finds out only
// by offering it.
bool itemActsOnPress(QQuickItem *item, QPointF local)
{
    const auto linkAt = [&] {
        QString link;
        QMetaObject::invokeMethod(item, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, local.x()),
                                  Q_ARG(qreal, local.y()));
        return !link.isEmpty();
    };
    if (item->inherits("QQuickMouseArea") || item->inherits("QQuickControl") || item->inherits("QQuickTextInput"))
        return true;
    if (item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool() || item->property("selectByMouse").toBool() || linkAt();
    if (item->inherits("QQuickText"))
        return linkAt();
    if (item->inherits("QQuickFlickable"))
        return item->property("interactive").toBool();
    return false;
}

// Whether `item` acts on the press itself: a tap handler of its own wants it, or its own
// class takes the button and acts on it.
bool takesPress(QQuickItem *item, QPointF scenePos, bool touch, Qt::MouseButton button,
                QInputDevice::DeviceType device)
{
    const QPointF local = item->mapFromScene(scenePos);
    for (const QObject *child : item->children()) {
        if (isPointerHandler(child) && tapHandlerWants(child, item, local, button, device))
            return true;
    }
    if (!item->contains(local))
        return false;
    const bool takesButton = touch ? item->acceptTouchEvents() || item->acceptedMouseButtons().testFlag(Qt::LeftButton)
                                   : item->acceptedMouseButtons().testFlag(button);
    return takesButton && itemActsOnPress(item, local);
}

// While a press is delivered: the pointer handlers outside one item take no device, nor
// the tap handlers of any item but the control that takes it; each gets its own again
// afterwards. Handlers are muted through the devices they accept rather than their
// `enabled`, which screens bind and watch.
class InputMuted
{
public:
    InputMuted(QQuickItem *root, const QQuickItem *scope, const QQuickItem *control) : m_control(control)
    {
        mute(root, scope, false);
    }
    ~InputMuted()
    {
        for (const auto &[handler, devices] : std::as_const(m_handlers)) {
            if (handler)
                handler->setProperty("acceptedDevices", devices);
        }
    }
    InputMuted(const InputMuted &) = delete;
    InputMuted &operator=(const InputMuted &) = delete;

private:
    // Within `scope` (or anywhere, without one) only the tap handlers of items other than
    // the control are muted; outside it every handler is.
    void mute(QQuickItem *item, const QQuickItem *scope, bool inside)
    {
        inside = inside || scope == nullptr || item == scope;
        for (QObject *child : item->children()) {
            // A hover handler only shows a cursor, and leaving it be keeps its hover.
            if (!isPointerHandler(child) || child->inherits("QQuickHoverHandler"))
                continue;
            const bool otherTap = m_control != nullptr && item != m_control && child->inherits("QQuickTapHandler");
            if (inside && !otherTap)
                continue;
            const QVariant devices = child->property("acceptedDevices");
            if (!devices.isValid())
                continue;
            m_handlers.append({QPointer<QObject>(child), devices});
            child->setProperty("acceptedDevices", QVariant(devices.metaType()));
        }
        for (QQuickItem *child : item->childItems())
            mute(child, scope, inside);
    }

    const QQuickItem *m_control;
    QList<std::pair<QPointer<QObject>, QVariant>> m_handlers;
};

// A pen's device, whose presses come as tablet events, and as mouse events of Qt's
// making where no handler took them.
bool isPen(const QInputDevice *device)
{
    if (!device)
        return false;
    switch (device->type()) {
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
    case QInputDevice::DeviceType::Puck:
        return true;
    default:
        return false;
    }
}

bool isMouseEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

// Drops the event from the window's delivery. A pen's tablet event is also taken, so that
// Qt makes no mouse event of it. True, for the filter to answer.
bool discard(QEvent *event)
{
    if (event->type() == QEvent::TabletPress || event->type() == QEvent::TabletRelease
        || event->type() == QEvent::TabletMove)
        event->accept();
    return true;
}

int doubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace

PressRouter *PressRouter::instance()
{
    static PressRouter *const self = new PressRouter(*PresentationStack::instance());
    return self;
}

PressRouter *PressRouter::create(QQmlEngine *, QJSEngine *)
{
    PressRouter *self = instance();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

PressRouter::PressRouter(PresentationStack &stack) : m_stack(stack)
{
    // Whatever opens is new under the pointer, as is what a click changed in place.
    connect(&m_stack, &PresentationStack::opened, this, &PressRouter::clickDidItsWork);
    connect(&m_stack, &PresentationStack::screenLeft, this, &PressRouter::screenLeft);
    connect(&m_stack, &PresentationStack::layerLeft, this, &PressRouter::layerLeft);
    // An address handed to the desktop (the browser, the mail program) is the whole work
    // of the click that asked for it; one handed over off the window's thread came from
    // no click.
    UrlOpener::setHandedOverListener([this] {
        if (QThread::currentThread() == thread())
            clickDidItsWork();
    });
    installFilter();
}

void PressRouter::installFilter()
{
    if (m_filterInstalled)
        return;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        m_filterInstalled = true;
    }
}

void PressRouter::clickDidItsWork()
{
    // Something opened, changed in place or was handed out. A press that would make a
    // double click of the last one is not aimed at what now lies under the pointer (the
    // one before was aimed at what lay there, or at nothing new), nor a second request
    // for what was closed or handed out. Judged by the presses' own times, so that a
    // click whose work a loaded machine drew out over seconds still pairs with the press
    // that came within the interval.
    installFilter();
    if (m_run)
        m_run->workDone = true;
}

bool PressRouter::inputGuarded() const
{
    // Only in a window that is still there.
    return (m_pressDropped && m_droppedWindow) || (!m_guard.hasExpired() && m_guardedWindow);
}

void PressRouter::screenLeft(QWindow *window)
{
    if (!m_recentInput.hasExpired() || m_delivering)
        guardInput(window);
}

void PressRouter::layerLeft(QObject *layer)
{
    // Only the layer the last press went to (compared by address: a layer unloaded with
    // its host may be half destroyed here).
    if ((m_recentInput.hasExpired() && !m_delivering) || layer != m_pressedScope)
        return;
    // A layer its host unloads is often out of its window already (a loader takes the
    // item out before deleting it); the input that closed it came to that window.
    auto *item = qobject_cast<QQuickItem *>(layer);
    guardInput(item && item->window() ? item->window() : m_recentInputWindow.data());
}

void PressRouter::guardInput(QWindow *window)
{
    if (!window || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    m_guardedWindow = window;
    installFilter();
    m_guard.setRemainingTime(doubleClickInterval());
}

PressRouter::Press PressRouter::pressOf(QWindow *window, QPointerEvent *event)
{
    Press press;
    press.window = window;
    press.time = event->timestamp();
    press.pointer = event->type() == QEvent::TouchBegin ? Pointer::Finger
        : event->type() == QEvent::TabletPress          ? Pointer::Pen
                                                        : Pointer::Mouse;
    if (event->pointCount() > 0) {
        press.scenePosition = event->point(0).scenePosition();
        press.globalPosition = event->point(0).globalPosition();
    }
    press.button = press.pointer == Pointer::Finger ? Qt::LeftButton : static_cast<QSinglePointEvent *>(event)->button();
    if (event->device())
        press.device = event->device()->type();
    return press;
}

bool PressRouter::withinDoubleClickDistance(const Press &press, QPointF globalPosition)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const qreal distance =
        press.pointer == Pointer::Mouse ? hints->mouseDoubleClickDistance() : hints->touchDoubleTapDistance();
    return qAbs(globalPosition.x() - press.globalPosition.x()) <= distance
        && qAbs(globalPosition.y() - press.globalPosition.y()) <= distance;
}

QQuickItem *PressRouter::controlAt(QQuickWindow *window, const Press &press, const QQuickItem *scope)
{
    const bool touch = press.pointer == Pointer::Finger;
    QList<QQuickItem *> targets;
    collectTargets(window->contentItem(), press.scenePosition, touch, targets);
    for (QQuickItem *item : std::as_const(targets)) {
        if (scope && item != scope && !scope->isAncestorOf(item))
            continue;
        if (takesPress(item, press.scenePosition, touch, press.button, press.device))
            return item;
    }
    return nullptr;
}

bool PressRouter::pairsWithRun(const Press &press) const
{
    if (!m_run || !press.window || press.window != m_run->last.window)
        return false;
    const Press &before = m_run->last;
    if (press.button != before.button || press.pointer != before.pointer)
        return false;
    // As Qt counts it: a press stamped before the one before is no second click.
    const auto interval = quint64(doubleClickInterval());
    return press.time >= before.time && press.time - before.time < interval
        && withinDoubleClickDistance(before, press.globalPosition);
}

bool PressRouter::reachesRunControl(const QQuickItem *control) const
{
    // A control gone since counts as another: whatever lies there now is new.
    if (!m_run->tookByControl)
        return control == nullptr;
    return m_run->control && m_run->control == control;
}

bool PressRouter::eventFilter(QObject *watched, QEvent *event)
{
    // Input reaches a window first and its items after; deciding at the window keeps
    // one decision per event.
    if (m_delivering) {
        if (watched != m_pressTaker
            || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
            return false;
        event->accept();
        return true;
    }
    if (!watched->isWindowType())
        return false;
    auto *const window = static_cast<QWindow *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_recentInput.setRemainingTime(doubleClickInterval());
        m_recentInputWindow = window;
        break;
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        return m_stack.takeKeyEvent(event);
    case QEvent::Wheel:
        return m_stack.takeWheel(window, static_cast<QWheelEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        return routePress(window, static_cast<QPointerEvent *>(event));
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TabletRelease: {
        if (dropFollowing(window, event))
            return discard(event);
        // A release goes to what took its press: only the handlers outside the scope
        // are kept from it, as from the press.
        auto *const pointer = static_cast<QPointerEvent *>(event);
        if (pointer->pointCount() == 0)
            return false;
        QQuickItem *const scope = m_stack.inputScope(window, pointer->point(0).scenePosition());
        return deliverToOneControl(window, pointer, scope, nullptr);
    }
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel:
    case QEvent::TabletMove:
        return dropFollowing(window, event) && discard(event);
    default:
        return false;
    }
}

bool PressRouter::routePress(QWindow *window, QPointerEvent *event)
{
    if (isMouseEvent(event) && isPen(event->device()) && window == m_penPressWindow
        && event->timestamp() == m_penPressTime) {
        // Qt's mouse event (a press, and its double click) for the pen's press that no
        // handler took: the same press, dropped or delivered as it was decided at the
        // tablet event.
        if (!m_penPressTaken)
            return true;
        return deliverToOneControl(window, event, m_penPressScope, m_penPressControl);
    }
    const Press press = pressOf(window, event);
    // What the press lands on, found once: the screen or layer that takes it, and the
    // control within it.
    QQuickItem *scope = nullptr;
    QQuickItem *control = nullptr;
    if (event->pointCount() > 0) {
        scope = m_stack.inputScope(window, press.scenePosition);
        m_pressedScope = scope;
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
            control = controlAt(quickWindow, press, scope);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Qt makes it of the press just before, and it goes where that press went.
        if (m_pressDropped && window == m_droppedWindow)
            return true;
    } else {
        const bool drop = dropPress(press, control);
        if (press.pointer == Pointer::Pen) {
            m_penPressWindow = window;
            m_penPressTime = press.time;
            m_penPressTaken = !drop;
            m_penPressScope = scope;
            m_penPressControl = control;
        }
        if (drop)
            return discard(event);
    }
    return deliverToOneControl(window, event, scope, control);
}

bool PressRouter::dropPress(const Press &press, QQuickItem *control)
{
    QWindow *const window = press.window;
    const bool afterLeaving = window == m_guardedWindow && !m_guard.hasExpired();
    const bool paired = pairsWithRun(press);
    const bool secondClick = paired && (m_run->workDone || !reachesRunControl(control));
    if (!afterLeaving && !secondClick) {
        // A press Qt would not pair with the one before starts a run of its own, and
        // one taken ends whatever was left of a dropped one (its release gone
        // elsewhere).
        if (paired)
            m_run->last = press;
        else
            m_run = Run{press, control, control != nullptr, false};
        m_pressDropped = false;
        return false;
    }
    // Each dropped click keeps the guard up: a triple click is dropped whole.
    if (afterLeaving)
        m_guard.setRemainingTime(doubleClickInterval());
    if (paired)
        m_run->last = press;
    m_pressDropped = true;
    m_droppedWindow = window;
    return true;
}

bool PressRouter::dropFollowing(QWindow *window, QEvent *event)
{
    const bool heldInWindow = m_pressDropped && window == m_droppedWindow;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TabletMove: {
        if (heldInWindow)
            return true;
        // Moved farther than the double-click distance, the pointer makes no double click
        // of the press before any more, as Qt has it.
        auto *const pointer = static_cast<QPointerEvent *>(event);
        if (m_run && window == m_run->last.window && pointer->pointCount() > 0
            && !withinDoubleClickDistance(m_run->last, pointer->point(0).globalPosition()))
            m_run.reset();
        return false;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletRelease:
        if (!heldInWindow)
            return false;
        m_pressDropped = false;
        return true;
    default:
        return false;
    }
}

bool PressRouter::deliverToOneControl(QWindow *window, QPointerEvent *event, QQuickItem *scope, QQuickItem *control)
{
    // A release goes to what took its press (`control` is null): only the handlers
    // outside the scope are kept from it, as from the press.
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow || event->pointCount() == 0)
        return false;
    if (!scope && !control)
        return false;
    const InputMuted muted(quickWindow->contentItem(), scope, control);
    // A control that is only an item with a tap handler (a picture, a row) leaves the
    // press to the items beneath it, which Qt Quick offers it to next: it is taken for it
    // instead. Buttons, fields and lists take it themselves.
    const bool takenForControl =
        control && !itemActsOnPress(control, control->mapFromScene(event->point(0).scenePosition()));
    const QQuickItem *const outerTaker = std::exchange(m_pressTaker, takenForControl ? control : nullptr);
    const bool outer = std::exchange(m_delivering, true);
    QCoreApplication::sendEvent(window, event);
    m_delivering = outer;
    m_pressTaker = outerTaker;
    // Counted from the end of the click's own work, however long a slow or loaded machine
    // made it: what leaves soon after may still be leaving because of it.
    m_recentInput.setRemainingTime(doubleClickInterval());
    return true;
}
