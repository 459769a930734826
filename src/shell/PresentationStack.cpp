#include "shell/PresentationStack.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWheelEvent>
#include <functional>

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
    installFilter();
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

bool PresentationStack::deliverWheel(QObject *watched, QWheelEvent *wheel)
{
    QObject *const presentation = top();
    auto *content = presentation ? qvariant_cast<QQuickItem *>(presentation->property("contentItem")) : nullptr;
    if (!content || content->window() != watched)
        return false;
    // The deepest list under the point, the one drawn on top.
    const QPointF scenePos = wheel->position();
    QQuickItem *target = nullptr;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || !item->isEnabled())
            return;
        if (item->inherits("QQuickFlickable") && item->contains(item->mapFromScene(scenePos)))
            target = item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(content);
    if (!target)
        return false;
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
    if (wasShown)
        guardInput(presentation);
    update();
}

void PresentationStack::layerShown(QObject *layer)
{
    if (!layer)
        return;
    m_layers.removeAll(layer);
    m_layers.append(layer);
}

void PresentationStack::layerHidden(QObject *layer)
{
    m_layers.removeIf([layer](const QPointer<QObject> &p) { return p.isNull() || p == layer; });
}

bool PresentationStack::dismissTop()
{
    QObject *target = nullptr;
    for (auto it = m_shown.crbegin(); !target && it != m_shown.crend(); ++it) {
        if (!*it)
            continue;
        // A screen Escape never closes (the main view): the layers lie inside it.
        const QVariant dismissable = (*it)->property("escapeDismisses");
        if (dismissable.isValid() && !dismissable.toBool())
            break;
        target = *it;
    }
    for (auto it = m_layers.crbegin(); !target && it != m_layers.crend(); ++it)
        target = *it;
    if (!target)
        return false;
    const QMetaObject *meta = target->metaObject();
    const char *const method = meta->indexOfMethod("dismiss()") >= 0 ? "dismiss" : "close";
    QMetaObject::invokeMethod(target, method);
    return true;
}

bool PresentationStack::inputGuarded() const
{
    return m_pressDropped || !m_guard.hasExpired();
}

void PresentationStack::guardInput(QObject *presentation)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    // The window the presentation was drawn in: an item's own, or a popup's through
    // the item it is parented to.
    auto *item = qobject_cast<QQuickItem *>(presentation);
    if (!item)
        item = qvariant_cast<QQuickItem *>(presentation->property("parent"));
    QWindow *window = item ? item->window() : nullptr;
    if (!window)
        return;
    if (m_guardedWindow != window)
        m_pressDropped = false;
    m_guardedWindow = window;
    installFilter();
    m_guard.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool PresentationStack::eventFilter(QObject *watched, QEvent *event)
{
    // Qt Quick's popup layer drops wheel events over a modal popup whose point has a
    // target in the screens beneath, so the lists in sheets and covers would never move
    // with the wheel or the touchpad: they get them from here.
    if (event->type() == QEvent::Wheel && watched->isWindowType())
        return deliverWheel(watched, static_cast<QWheelEvent *>(event));
    // Input reaches a window first and its items after; deciding at the window keeps
    // one decision per event.
    if (!watched->isWindowType() || watched != m_guardedWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        if (m_guard.hasExpired())
            return false;
        // Each dropped click keeps the guard up: a triple click is dropped whole.
        m_pressDropped = true;
        m_guard.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return true;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        return m_pressDropped;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!m_pressDropped)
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
