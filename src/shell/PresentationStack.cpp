#include "shell/PresentationStack.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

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
    update();
}

void PresentationStack::hidden(QObject *presentation)
{
    const bool wasShown = presentation && m_shown.contains(presentation);
    m_shown.removeIf([presentation](const QPointer<QObject> &p) { return p.isNull() || p == presentation; });
    if (wasShown)
        guardInput(presentation);
    update();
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
    if (!m_filterInstalled) {
        app->installEventFilter(this);
        m_filterInstalled = true;
    }
    m_guard.setRemainingTime(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool PresentationStack::eventFilter(QObject *watched, QEvent *event)
{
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
