#include "shell/PresentationStack.h"

#include <QJSEngine>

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
    m_shown.removeIf([presentation](const QPointer<QObject> &p) { return p.isNull() || p == presentation; });
    update();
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
