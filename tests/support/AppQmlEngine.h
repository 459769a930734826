#pragma once

#include <QList>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>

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
