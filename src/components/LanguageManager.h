#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>
#include <memory>

class AppStorage;
class QJSEngine;
class QQmlEngine;

// The language of the window, from the "language_index" setting: 1 "ar" (right to
// left), 2 "en", 3 "fr", 4 "id", 5 "tr"; any other value keeps the system's locale and
// direction. It loads the matching compiled string table (:/i18n/tuvalek_<code>.qm),
// makes that locale the default one and retranslates every QML engine that uses it.
//
// The window mirrors itself from `rightToLeft`:
//   LayoutMirroring.enabled: LanguageManager.rightToLeft
//   LayoutMirroring.childrenInherit: true
class LanguageManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
public:
    static LanguageManager *instance();
    static LanguageManager *create(QQmlEngine *engine, QJSEngine *);

    // "ar", "en", "fr", "id", "tr" for 1 to 5; empty for any other value.
    static QString localeCode(int languageIndex);
    // The locale a language index gives the window: the system's for any other value.
    static QLocale localeFor(int languageIndex);
    static Qt::LayoutDirection directionFor(int languageIndex);

    // Applies the stored "language_index" now and again whenever it changes in the
    // store installed at the time of the call.
    void followStoredLanguage();
    // Applies one language index (tests and screenshots call it directly).
    void apply(int languageIndex);
    // Engines to retranslate on a change; the QML singleton adds its own engine.
    void addEngine(QQmlEngine *engine);

    int languageIndex() const { return m_index; }
    QString localeName() const { return m_locale.name(); }
    QLocale locale() const { return m_locale; }
    Qt::LayoutDirection layoutDirection() const { return m_direction; }
    bool rightToLeft() const { return m_direction == Qt::RightToLeft; }
    // The file the current string table came from; empty when none loaded.
    QString translationFile() const { return m_translator ? m_translator->filePath() : QString(); }

signals:
    void languageChanged();

private:
    explicit LanguageManager(QObject *parent = nullptr);

    int m_index = -1;
    QLocale m_locale;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    std::unique_ptr<QTranslator> m_translator;
    QList<QPointer<QQmlEngine>> m_engines;
    AppStorage *m_stored = nullptr;
};
