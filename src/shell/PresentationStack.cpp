#include "shell/PresentationStack.h"

#include "platform/UrlOpener.h"

#include <QEvent>
#include <QGuiApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QJSEngine>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The item a presentation is drawn in: a popup's own item, the parent of its content; a
// layer is an item itself.
QQuickItem *drawnItem(QObject *presentation)
{
    if (auto *content = qvariant_cast<QQuickItem *>(presentation->property("contentItem")))
        return content->parentItem();
    return qobject_cast<QQuickItem *>(presentation);
}

// The innermost page stack drawn inside `root` with a page to go back to. A stack hides
// the pages beneath its current one, so only the stacks of pages on screen are seen.
QQuickItem *innermostStackWithHistory(QQuickItem *root)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickStackView") && item->property("depth").toInt() > 1)
            found = item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

// StackView's pop() is a script function, so it is called as a script calls it.
bool popPage(QQuickItem *stack)
{
    QJSEngine *const engine = qjsEngine(stack);
    if (!engine)
        return false;
    QJSValue view = engine->toScriptValue(static_cast<QObject *>(stack));
    QJSValue pop = view.property(QStringLiteral("pop"));
    if (!pop.isCallable())
        return false;
    pop.callWithInstance(view);
    return true;
}

} // namespace

PresentationStack *PresentationStack::instance()
{
    // Lives for the whole process, shared by every engine.
    static PresentationStack *const self = [] {
        auto *stack = new PresentationStack();
        // An address handed to the desktop (the browser, the mail program) is the whole
        // work of the click that asked for it; one handed over off the window's thread
        // came from no click.
        UrlOpener::setHandedOverListener([stack] {
            if (QThread::currentThread() == stack->thread())
                stack->clickDidItsWork();
        });
        return stack;
    }();
    return self;
}

PresentationStack *PresentationStack::create(QQmlEngine *, QJSEngine *)
{
    PresentationStack *self = instance();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

QObject *PresentationStack::top() const
{
    for (auto it = m_shown.crbegin(); it != m_shown.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

void PresentationStack::shown(QObject *presentation)
{
    if (!presentation)
        return;
    m_shown.removeAll(presentation);
    m_shown.append(presentation);
    connect(presentation, &QObject::destroyed, this, &PresentationStack::hidden, Qt::UniqueConnection);
    installFilter();
    clickDidItsWork();
    update();
}

void PresentationStack::installFilter()
{
    if (m_filterInstalled)
        return;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        app->installEventFilter(this);
        m_filterInstalled = true;
    }
}

QQuickItem *PresentationStack::inputScope(const QWindow *window, const QPointF &scenePos) const
{
    // The topmost screen: modal, so it takes the whole window.
    QQuickItem *scope = nullptr;
    if (QObject *const presentation = top()) {
        QQuickItem *const drawn = drawnItem(presentation);
        if (drawn && drawn->window() == window && drawn->isVisible())
            scope = drawn;
    }
    // A layer inside it covers what lies beneath it in that screen.
    for (auto it = m_layers.crbegin(); it != m_layers.crend(); ++it) {
        auto *layer = qobject_cast<QQuickItem *>(it->data());
        if (!layer || layer->window() != window || !layer->isVisible())
            continue;
        if (scope && !scope->isAncestorOf(layer))
            continue;
        if (layer->contains(layer->mapFromScene(scenePos)))
            return layer;
    }
    return scope;
}

bool PresentationStack::deliverWheel(QObject *watched, QWheelEvent *wheel)
{
    const QPointF scenePos = wheel->position();
    QQuickItem *const scope = inputScope(qobject_cast<QWindow *>(watched), scenePos);
    if (!scope)
        return false;
    // The deepest list under the point, the one drawn on top.
    QQuickItem *target = nullptr;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (item->inherits("QQuickFlickable") && item->contains(item->mapFromScene(scenePos)))
            target = item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(scope);
    if (!target) {
        // Over a layer the lists beneath it never move; over a screen, Qt Quick decides.
        return m_layers.contains(scope);
    }
    QWheelEvent local(target->mapFromScene(scenePos), wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                      wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                      wheel->pointingDevice());
    // A list reads the wheel's speed from the events' times: without them every turn
    // after the first one comes at time 0 and moves nothing.
    local.setTimestamp(wheel->timestamp());
    QCoreApplication::sendEvent(target, &local);
    return true;
}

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
// the tap handlers of any item but the control that takes it (or, for a list, of what
// holds it); each gets its own again afterwards. Handlers are muted through the devices
// they accept rather than their `enabled`, which screens bind and watch.
class InputMuted
{
public:
    InputMuted(QQuickItem *root, const QQuickItem *scope, const QQuickItem *control)
        : m_control(control), m_holdsList(control != nullptr && control->inherits("QQuickFlickable"))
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
            const bool otherTap = m_control != nullptr && item != m_control && child->inherits("QQuickTapHandler")
                && !(m_holdsList && item->isAncestorOf(m_control));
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
    // A list takes a press to follow a drag, not as a click: a tap handler over the whole
    // of what holds it (a page that closes a panel at any tap) still sees the press.
    bool m_holdsList;
    QList<std::pair<QPointer<QObject>, QVariant>> m_handlers;
};

} // namespace

QQuickItem *PresentationStack::controlAt(QQuickWindow *window, QPointerEvent *event, const QQuickItem *scope)
{
    if (event->pointCount() == 0)
        return nullptr;
    const QPointF scenePos = event->point(0).scenePosition();
    const bool touch = event->type() == QEvent::TouchBegin;
    const Qt::MouseButton button = touch ? Qt::LeftButton : static_cast<QSinglePointEvent *>(event)->button();
    const QInputDevice::DeviceType device =
        event->device() ? event->device()->type() : QInputDevice::DeviceType::Mouse;
    QList<QQuickItem *> targets;
    collectTargets(window->contentItem(), scenePos, touch, targets);
    for (QQuickItem *item : std::as_const(targets)) {
        if (scope && item != scope && !scope->isAncestorOf(item))
            continue;
        if (takesPress(item, scenePos, touch, button, device))
            return item;
    }
    return nullptr;
}

bool PresentationStack::deliverToOneControl(QWindow *window, QPointerEvent *event, QQuickItem *scope,
                                            QQuickItem *control)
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
    m_recentInput.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return true;
}

void PresentationStack::hidden(QObject *presentation)
{
    const bool wasShown = presentation && m_shown.contains(presentation);
    m_shown.removeIf([presentation](const QPointer<QObject> &p) { return p.isNull() || p == presentation; });
    if (wasShown) {
        if (presentation == m_escaped) {
            // Closed by Escape: no click is under way, nor an Escape meant for it to come.
            m_escaped = nullptr;
        } else {
            if (!m_recentInput.hasExpired() || m_delivering)
                guardInput(windowOf(presentation));
            m_escapeGuard.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        }
    }
    update();
}

void PresentationStack::layerShown(QObject *layer)
{
    if (!layer)
        return;
    m_layers.removeAll(layer);
    m_layers.append(layer);
    installFilter();
    clickDidItsWork();
}

void PresentationStack::changedInPlace()
{
    installFilter();
    clickDidItsWork();
}

void PresentationStack::clickDidItsWork()
{
    // Something opened, closed in place or was handed out. A press that would make a
    // double click of the last one is not aimed at what now lies under the pointer (the
    // one before was aimed at what lay there, or at nothing new), nor a second request
    // for what was closed or handed out. Judged by the presses' own times, so that a
    // click whose work a loaded machine drew out over seconds still pairs with the press
    // that came within the interval.
    if (m_run)
        m_run->workDone = true;
}

PresentationStack::Press PresentationStack::pressOf(QWindow *window, QPointerEvent *event)
{
    Press press;
    press.window = window;
    press.time = event->timestamp();
    press.touch = event->type() == QEvent::TouchBegin;
    if (event->pointCount() > 0)
        press.globalPosition = event->point(0).globalPosition();
    press.button = press.touch ? Qt::LeftButton : static_cast<QSinglePointEvent *>(event)->button();
    return press;
}

bool PresentationStack::withinDoubleClickDistance(const Press &press, QPointF globalPosition)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const qreal distance = press.touch ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
    return qAbs(globalPosition.x() - press.globalPosition.x()) <= distance
        && qAbs(globalPosition.y() - press.globalPosition.y()) <= distance;
}

bool PresentationStack::pairsWithRun(const Press &press) const
{
    if (!m_run || !press.window || press.window != m_run->last.window)
        return false;
    const Press &before = m_run->last;
    if (press.button != before.button || press.touch != before.touch)
        return false;
    // As Qt counts it: a press stamped before the one before is no second click.
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return press.time >= before.time && press.time - before.time < interval
        && withinDoubleClickDistance(before, press.globalPosition);
}

bool PresentationStack::reachesRunControl(const QQuickItem *control) const
{
    // A control gone since counts as another: whatever lies there now is new.
    if (!m_run->tookByControl)
        return control == nullptr;
    return m_run->control && m_run->control == control;
}

void PresentationStack::layerHidden(QObject *layer)
{
    m_layers.removeIf([layer](const QPointer<QObject> &p) { return p.isNull() || p == layer; });
    if (!layer)
        return;
    if (layer == m_escaped) {
        m_escaped = nullptr;
        return;
    }
    // Only the layer the last press went to (compared by address: a layer unloaded with
    // its host may be half destroyed here). One that leaves beneath the screen the user
    // clicks (a question ended by a switch on the page over it) had no click on it.
    if ((m_recentInput.hasExpired() && !m_delivering) || layer != m_pressedScope)
        return;
    // A layer its host unloads is often out of its window already (a loader takes the
    // item out before deleting it); the input that closed it came to that window.
    auto *item = qobject_cast<QQuickItem *>(layer);
    guardInput(item && item->window() ? item->window() : m_recentInputWindow.data());
}

bool PresentationStack::dismissTop()
{
    if (!m_escapeGuard.hasExpired())
        return false;
    QObject *const screen = top();
    QQuickItem *const screenItem = screen ? drawnItem(screen) : nullptr;

    QObject *target = nullptr;
    for (auto it = m_layers.crbegin(); !target && it != m_layers.crend(); ++it) {
        auto *layer = qobject_cast<QQuickItem *>(it->data());
        if (!layer || !layer->isVisible())
            continue;
        if (screen && !(screenItem && screenItem->isAncestorOf(layer)))
            continue;
        target = layer;
    }
    if (!target && screenItem) {
        if (QQuickItem *const stack = innermostStackWithHistory(screenItem))
            return popPage(stack);
    }
    if (!target && screen) {
        // A screen Escape never closes (the main view): the layers lie inside it.
        const QVariant dismissable = screen->property("escapeDismisses");
        if (dismissable.isValid() && !dismissable.toBool())
            return false;
        target = screen;
    }
    if (!target)
        return false;
    m_escaped = target;
    const QMetaObject *meta = target->metaObject();
    const char *const method = meta->indexOfMethod("dismiss()") >= 0 ? "dismiss" : "close";
    QMetaObject::invokeMethod(target, method);
    return true;
}

void PresentationStack::takeEscapeKey()
{
    m_escapeTaken = true;
    installFilter();
}

bool PresentationStack::takeEscapeEvent(QKeyEvent *key)
{
    if (key->key() != Qt::Key_Escape)
        return false;
    switch (key->type()) {
    case QEvent::ShortcutOverride:
        // Taken here, the press comes to the window as a key event rather than as a shortcut.
        key->accept();
        return true;
    case QEvent::KeyPress: {
        const bool repeat = key->isAutoRepeat() || m_escapeDown
            || (m_escapeReleasedAt != 0 && key->timestamp() == m_escapeReleasedAt);
        m_escapeDown = true;
        if (!repeat && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            dismissTop();
        return true;
    }
    case QEvent::KeyRelease:
        if (!key->isAutoRepeat()) {
            m_escapeDown = false;
            m_escapeReleasedAt = key->timestamp();
        }
        return true;
    default:
        return false;
    }
}

bool PresentationStack::inputGuarded() const
{
    // Only in a window that is still there.
    return (m_pressDropped && m_droppedWindow) || (!m_guard.hasExpired() && m_guardedWindow);
}

bool PresentationStack::escapeGuarded() const
{
    return !m_escapeGuard.hasExpired();
}

QWindow *PresentationStack::windowOf(QObject *presentation)
{
    // An item's own window, or a popup's through the item it is parented to.
    auto *item = qobject_cast<QQuickItem *>(presentation);
    if (!item)
        item = qvariant_cast<QQuickItem *>(presentation->property("parent"));
    return item ? item->window() : nullptr;
}

void PresentationStack::guardInput(QWindow *window)
{
    if (!window || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    m_guardedWindow = window;
    installFilter();
    m_guard.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool PresentationStack::eventFilter(QObject *watched, QEvent *event)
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
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_recentInput.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        m_recentInputWindow = window;
        break;
    default:
        break;
    }
    // What a press lands on, found once: the screen or layer that takes it, and the
    // control within it.
    QQuickItem *scope = nullptr;
    QQuickItem *control = nullptr;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd: {
        auto *const pointer = static_cast<QPointerEvent *>(event);
        if (pointer->pointCount() == 0)
            break;
        scope = inputScope(window, pointer->point(0).scenePosition());
        if (pointer->isEndEvent())
            break;
        m_pressedScope = scope;
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(window))
            control = controlAt(quickWindow, pointer, scope);
        break;
    }
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return m_escapeTaken && takeEscapeEvent(static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
        // The key's release goes wherever the keyboard went.
        m_escapeDown = false;
        return false;
    case QEvent::Wheel:
        // Qt Quick's popup layer drops wheel events over a modal popup whose point has a
        // target in the screens beneath, so the lists in sheets and covers would never
        // move with the wheel or the touchpad: they get them from here.
        return deliverWheel(watched, static_cast<QWheelEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
        if (dropGuarded(window, event, control))
            return true;
        return deliverToOneControl(window, static_cast<QPointerEvent *>(event), scope, control);
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel:
        return dropGuarded(window, event);
    default:
        return false;
    }
}

bool PresentationStack::dropGuarded(QWindow *window, QEvent *event, QQuickItem *control)
{
    const bool heldInWindow = m_pressDropped && window == m_droppedWindow;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Qt makes it of the press just before, and it goes where that press went.
        return heldInWindow;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
        const Press press = pressOf(window, static_cast<QPointerEvent *>(event));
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
            m_guard.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (paired)
            m_run->last = press;
        m_pressDropped = true;
        m_droppedWindow = window;
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::TouchUpdate: {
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
        if (!heldInWindow)
            return false;
        m_pressDropped = false;
        return true;
    default:
        return false;
    }
}

void PresentationStack::update()
{
    // Compared by address only: the last top may be gone already.
    QObject *const now = top();
    if (now == m_lastTop)
        return;
    m_lastTop = now;
    emit topChanged();
}
