#pragma once

#include "Settle.h"

#include <QByteArray>
#include <QEventLoop>
#include <QQmlComponent>
#include <QSize>
#include <QUrl>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>

#include <functional>
#include <memory>

// A QML engine that finds the application's module and appends every warning it prints
// to `warnings`, so a test can fail on any of them.
inline std::unique_ptr<QQmlEngine> makeAppQmlEngine(QStringList &warnings)
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(engine.get(), &QQmlEngine::warnings, [&warnings](const QList<QQmlError> &list) {
        for (const QQmlError &e : list)
            warnings << e.toString();
    });
    return engine;
}

// Shows the window and waits for its first frame (layouts arrange their items only then),
// as long as a loaded machine may take; whether a frame was drawn.
inline bool showAndWaitForFrame(QQuickWindow &window)
{
    QEventLoop loop;
    bool drawn = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(Settle::kMsecs, &loop, &QEventLoop::quit);
    window.show();
    if (!drawn)
        loop.exec();
    return drawn;
}

// Objects of type T held by the window's items (the screens' view models), wherever the
// items came from (covers, loaders, repeaters).
template <typename T>
QList<T *> findAllInWindow(const QQuickWindow &window)
{
    QList<T *> found;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (T *object : item->findChildren<T *>(Qt::FindDirectChildrenOnly))
            found.append(object);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(window.contentItem());
    return found;
}

// Makes the item that `qml` describes (a document importing QtQuick and Tuvalek, read as
// if it were the file `url`), puts it in a new window of `size` held by `window` and
// waits for the window's first frame. Null when the item cannot be made (its errors are
// appended to `warnings`) or nothing was drawn.
inline QQuickItem *showQmlInWindow(QQmlEngine &engine, const QByteArray &qml, const QUrl &url, QSize size,
                                   std::unique_ptr<QQuickWindow> &window, QStringList &warnings)
{
    window.reset();
    QQmlComponent component(&engine);
    component.setData(qml, url);
    auto *root = qobject_cast<QQuickItem *>(component.create());
    for (const QQmlError &e : component.errors())
        warnings << e.toString();
    if (!root)
        return nullptr;
    window = std::make_unique<QQuickWindow>();
    window->resize(size);
    root->setParent(window.get());
    root->setParentItem(window->contentItem());
    return showAndWaitForFrame(*window) ? root : nullptr;
}
