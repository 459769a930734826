#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

// Every item drawn in `window` (visible and not transparent up to the window, the popup
// layer included), depth first: what a user can see, in the order it is stacked.
inline QList<QQuickItem *> drawnItems(const QQuickWindow &window)
{
    QList<QQuickItem *> items;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        items.append(item);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    QQuickItem *content = window.contentItem();
    walk(content->parentItem() ? content->parentItem() : content);
    return items;
}

// The drawn item whose QML type name begins with `type` that is stacked on top of the
// others, or none.
inline QQuickItem *topmostDrawnOfType(const QQuickWindow &window, const char *type)
{
    QQuickItem *found = nullptr;
    for (QQuickItem *item : drawnItems(window)) {
        if (QByteArray(item->metaObject()->className()).startsWith(type))
            found = item;
    }
    return found;
}

// The first item drawn in `window` named `name`; null when none is drawn.
inline QQuickItem *drawnItemNamed(const QQuickWindow &window, const QString &name)
{
    for (QQuickItem *item : drawnItems(window)) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}
