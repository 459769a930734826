#include "shell/PresentationStack.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJSValue>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWheelEvent>

namespace {

// The item a presentation is drawn in: a popup's own item, the parent of its content; a
// layer is an item itself.
QQuickItem *drawnItem(QObject *presentation)
{
    if (auto *content = qvariant_cast<QQuickItem *>(presentation->property("contentItem")))
        return content->parentItem();
    return qobject_cast<QQuickItem *>(presentation);
}

// The innermost page stack drawn inside `item` with a page to go back to, or `found`. A
// stack hides the pages beneath its current one, so only the stacks of pages on screen
// are seen.
QQuickItem *innermostStackWithHistory(QQuickItem *item, QQuickItem *found = nullptr)
{
    if (!item->isVisible())
        return found;
    if (item->inherits("QQuickStackView") && item->property("depth").toInt() > 1)
        found = item;
    for (QQuickItem *child : item->childItems())
        found = innermostStackWithHistory(child, found);
    return found;
}

// The deepest list drawn inside `item` under `scenePos`, the one on top, or `found`.
QQuickItem *listUnder(QQuickItem *item, QPointF scenePos, QQuickItem *found = nullptr)
{
    if (!item->isVisible() || !item->isEnabled())
        return found;
    if (item->inherits("QQuickFlickable") && item->contains(item->mapFromScene(scenePos)))
        found = item;
    for (QQuickItem *child : item->childItems())
        found = listUnder(child, scenePos, found);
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
    static PresentationStack *const self = new PresentationStack();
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
    emit opened();
    update();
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

bool PresentationStack::takeWheel(QWindow *window, QWheelEvent *wheel)
{
    // Qt Quick's popup layer drops wheel events over a modal popup whose point has a
    // target in the screens beneath, so the lists in sheets and covers would never move
    // with the wheel or the touchpad: they get them from here.
    const QPointF scenePos = wheel->position();
    QQuickItem *const scope = inputScope(window, scenePos);
    if (!scope)
        return false;
    QQuickItem *const target = listUnder(scope, scenePos);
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

void PresentationStack::hidden(QObject *presentation)
{
    const bool wasShown = presentation && m_shown.contains(presentation);
    m_shown.removeIf([presentation](const QPointer<QObject> &p) { return p.isNull() || p == presentation; });
    if (wasShown) {
        if (presentation == m_escaped) {
            // Closed by Escape: no click is under way, nor an Escape meant for it to come.
            m_escaped = nullptr;
        } else {
            emit screenLeft(windowOf(presentation));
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
    emit opened();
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
    emit layerLeft(layer);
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
}

bool PresentationStack::takeKeyEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return m_escapeTaken && takeEscapeEvent(static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut:
        // The key's release goes wherever the keyboard went.
        m_escapeDown = false;
        return false;
    default:
        return false;
    }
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

void PresentationStack::update()
{
    // Compared by address only: the last top may be gone already.
    QObject *const now = top();
    if (now == m_lastTop)
        return;
    m_lastTop = now;
    emit topChanged();
}
