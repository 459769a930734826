/*
 * Turns a stored language index into the application's locale, string table and layout direction.
 * followStoredLanguage() passes the stored value, and later changes to it, to apply(), which does
 * all the switching. The object is shared by the whole process, and each QML engine that asks for
 * it through create() joins the list to retranslate. apply() emits languageChanged() last, when
 * the table, the locale and the engines are already up to date.
 */
#include "components/LanguageManager.h"
#include "platform/LogCategories.h"

#include "components/AppLanguage.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlEngine>
#include <array>

namespace {

// The order is part of the stored setting: the index minus one is the position, so 3 gives "fr".
// directionFor() also counts on Arabic being index 1.
constexpr std::array<const char *, 5> kLocaleCodes{"ar", "en", "fr", "id", "tr"};
constexpr const char *kTranslationDir = ":/i18n";
constexpr const char *kTranslationPrefix = "tuvalek";

bool isChosen(int languageIndex)
{
    return languageIndex >= 1 && languageIndex <= int(kLocaleCodes.size());
}

} // namespace

LanguageManager::LanguageManager(QObject *parent) : QObject(parent) {}

LanguageManager *LanguageManager::instance()
{
    // Lives for the whole process, shared by every engine.
    static LanguageManager *const self = new LanguageManager();
    return self;
}

LanguageManager *LanguageManager::create(QQmlEngine *engine, QJSEngine *)
{
    LanguageManager *self = instance();
    // The object outlives any single engine, so QML must not take ownership and delete it while
    // another engine uses it.
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    self->addEngine(engine);
    return self;
}

QString LanguageManager::localeCode(int languageIndex)
{
    // The check comes first because index 0 would otherwise read element -1.
    return isChosen(languageIndex) ? QString::fromLatin1(kLocaleCodes[languageIndex - 1]) : QString();
}

QLocale LanguageManager::localeFor(int languageIndex)
{
    return isChosen(languageIndex) ? QLocale(localeCode(languageIndex)) : QLocale::system();
}

Qt::LayoutDirection LanguageManager::directionFor(int languageIndex)
{
    if (isChosen(languageIndex))
        return languageIndex == 1 ? Qt::RightToLeft : Qt::LeftToRight;
    return QLocale::system().textDirection();
}

void LanguageManager::followStoredLanguage()
{
    // Made anew on each call, so it listens to the store installed now.
    delete m_stored;
    m_stored = new AppStorage(Keys::LanguageIndex, this);
    connect(m_stored, &AppStorage::valueChanged, this, [this] { apply(int(m_stored->toInt())); });
    // The signal covers later changes only, so the value already stored is applied here.
    apply(int(m_stored->toInt()));
}

void LanguageManager::addEngine(QQmlEngine *engine)
{
    // Engines destroyed since the last call have left null pointers behind, which are dropped
    // here.
    m_engines.removeAll(nullptr);
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
}

void LanguageManager::apply(int languageIndex)
{
    const QLocale locale = localeFor(languageIndex);
    const Qt::LayoutDirection direction = directionFor(languageIndex);

    auto translator = std::make_unique<QTranslator>();
    bool loaded = false;
    if (isChosen(languageIndex)) {
        loaded = translator->load(QStringLiteral("%1_%2").arg(QLatin1String(kTranslationPrefix), localeCode(languageIndex)),
                                  QString::fromLatin1(kTranslationDir));
    } else {
        // The system's language when the application has its strings, else English.
        loaded = translator->load(locale, QString::fromLatin1(kTranslationPrefix), QStringLiteral("_"),
                                  QString::fromLatin1(kTranslationDir))
                 || translator->load(QStringLiteral("%1_en").arg(QLatin1String(kTranslationPrefix)),
                                     QString::fromLatin1(kTranslationDir));
    }
    if (!loaded)
        qCWarning(lcApp).noquote() << "No string table for language index" << languageIndex;

    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    // The old table goes even when the new one failed to load, so texts do not stay in the
    // previous language.
    m_translator.reset();
    if (loaded) {
        m_translator = std::move(translator);
        QCoreApplication::installTranslator(m_translator.get());
    }

    QLocale::setDefault(locale);
    // The notification texts and the mirrored screens read the language from here.
    AppLanguage::setAppLanguageIndex(languageIndex);
    // Compared before the members are overwritten. The index starts at -1, so a first apply(0)
    // counts as a change.
    const bool changed = m_index != languageIndex || m_locale != locale || m_direction != direction;
    m_index = languageIndex;
    m_locale = locale;
    m_direction = direction;

    // Runs even when nothing changed; only the signal depends on the comparison.
    for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines)) {
        if (engine)
            engine->retranslate();
    }
    if (changed)
        emit languageChanged();
}
