#include "shell/PresentationStack.h"

#include "platform/UrlOpener.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QJSEngine>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QThread>
#include <QWheelEvent>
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

// Every pointer handler of the window outside one item takes no device while an event is
// delivered, and its own devices again afterwards. Handlers are muted through the devices
// they accept rather than their `enabled`, which screens bind and watch.
class HandlersMuted
{
public:
    HandlersMuted(QQuickItem *root, const QQuickItem *scope) { mute(root, scope); }
    ~HandlersMuted()
    {
        for (const auto &[handler, devices] : std::as_const(m_muted)) {
            if (handler)
                handler->setProperty("acceptedDevices", devices);
        }
    }
    HandlersMuted(const HandlersMuted &) = delete;
    HandlersMuted &operator=(const HandlersMuted &) = delete;

private:
    void mute(QQuickItem *item, const QQuickItem *scope)
    {
        if (item == scope)
            return;
        for (QObject *child : item->children()) {
            // A hover handler only shows a cursor, and leaving it be keeps its hover.
            if (!child->inherits("QQuickPointerHandler") || child->inherits("QQuickHoverHandler"))
                continue;
            const QVariant devices = child->property("acceptedDevices");
            if (!devices.isValid())
                continue;
            m_muted.append({QPointer<QObject>(child), devices});
            child->setProperty("acceptedDevices", QVariant(devices.metaType()));
        }
        for (QQuickItem *child : item->childItems())
            mute(child, scope);
    }

    QList<std::pair<QPointer<QObject>, QVariant>> m_muted;
};

} // namespace

bool PresentationStack::deliverWithinScope(QWindow *window, QPointerEvent *event)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow || event->pointCount() == 0)
        return false;
    QQuickItem *const scope = inputScope(window, event->point(0).scenePosition());
    if (!scope)
        return false;
    const HandlersMuted muted(quickWindow->contentItem(), scope);
    const bool outer = std::exchange(m_delivering, true);
    QCoreApplication::sendEvent(window, event);
    m_delivering = outer;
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
    if (m_lastPress.window)
        m_openingPress = m_lastPress;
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

bool PresentationStack::pairsWithOpeningPress(const Press &press) const
{
    if (!m_openingPress || !press.window || press.window != m_openingPress->window)
        return false;
    if (press.button != m_openingPress->button || press.touch != m_openingPress->touch)
        return false;
    // As Qt counts it: a press stamped before the opening one is no second click.
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return press.time >= m_openingPress->time && press.time - m_openingPress->time < interval
        && withinDoubleClickDistance(*m_openingPress, press.globalPosition);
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
    if (m_delivering || !watched->isWindowType())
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
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin: {
        auto *const pointer = static_cast<QPointerEvent *>(event);
        m_pressedScope = pointer->pointCount() > 0 ? inputScope(window, pointer->point(0).scenePosition()) : nullptr;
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
        if (dropGuarded(window, event))
            return true;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
            m_lastPress = pressOf(window, static_cast<QPointerEvent *>(event));
        return deliverWithinScope(window, static_cast<QPointerEvent *>(event));
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::TouchCancel:
        return dropGuarded(window, event);
    default:
        return false;
    }
}

bool PresentationStack::dropGuarded(QWindow *window, QEvent *event)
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
        const bool secondClick = pairsWithOpeningPress(press);
        if (!afterLeaving && !secondClick) {
            // A press Qt would not pair with the opening one ends its run, and one taken
            // ends whatever was left of a dropped one (its release gone elsewhere).
            m_openingPress.reset();
            m_pressDropped = false;
            return false;
        }
        // Each dropped click keeps the guard up: a triple click is dropped whole.
        if (afterLeaving)
            m_guard.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        if (secondClick)
            m_openingPress = press;
        m_pressDropped = true;
        m_droppedWindow = window;
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::TouchUpdate: {
        if (heldInWindow)
            return true;
        // Moved farther than the double-click distance, the pointer makes no double click
        // of the opening press any more, as Qt has it.
        auto *const pointer = static_cast<QPointerEvent *>(event);
        if (m_openingPress && window == m_openingPress->window && pointer->pointCount() > 0
            && !withinDoubleClickDistance(*m_openingPress, pointer->point(0).globalPosition()))
            m_openingPress.reset();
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
