#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The program-wide language index that screens read while they draw and compose texts:
// 1 Arabic (right to left), 2 English, 3 French, 4 Indonesian, 5 Turkish, 0 until a
// language is chosen. It is a copy of the "language_index" setting that the splash
// screen refreshes on every tick; nothing else writes it. Main thread only.
//
// C++:  AppLanguage::appLanguageIndex()
// QML:  AppLanguage.appLanguageIndex
class AppLanguage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int appLanguageIndex READ appLanguageIndex WRITE setAppLanguageIndex NOTIFY appLanguageIndexChanged)
    Q_PROPERTY(bool isArabic READ isArabic NOTIFY appLanguageIndexChanged)
public:
    static AppLanguage *instance();
    static AppLanguage *create(QQmlEngine *, QJSEngine *);

    static int appLanguageIndex();
    static void setAppLanguageIndex(int index);
    // True when the index is 1: the screens that follow the index lay out right to left.
    static bool isArabic();

signals:
    void appLanguageIndexChanged();

private:
    explicit AppLanguage(QObject *parent = nullptr) : QObject(parent) {}
    int m_index = 0;
};
