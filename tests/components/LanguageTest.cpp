/*
 * Checks that one language index brings its locale, layout direction and translated strings along
 * together, and that a stored index is followed when it changes. The fixture's tests share a
 * single manager and go through it by applying an index and then reading both its answers and the
 * application's, such as qtTrId. Because that state outlasts a test, English is put back after
 * each one. The last test exercises a separate shared index without the fixture and so restores it
 * by itself.
 */
#include "components/AppLanguage.h"
#include "components/LanguageManager.h"
#include "TuvalekTest.h"

#include <QCoreApplication>
#include <QSignalSpy>

namespace {

// One row of expected results. The code serves both as locale name and as file suffix, so "ar"
// must lead to :/i18n/tuvalek_ar.qm.
struct LanguageCase
{
    int index;
    const char *code;
    Qt::LayoutDirection direction;
    const char *worldCities;  // the translated "WORLD_CITIES"
    const char *dhuhr;        // the translated "Dhuhr"
};

const LanguageCase kLanguages[] = {
    {1, "ar", Qt::RightToLeft, "مدن العالم", "الظهر"},
    {2, "en", Qt::LeftToRight, "World Cities", "Dhuhr"},
    {3, "fr", Qt::LeftToRight, "Villes du monde", "Dohr"},
    {4, "id", Qt::LeftToRight, "Kota Dunia", "Zuhur"},
    {5, "tr", Qt::LeftToRight, "Dünya Şehirleri", "Öğle"},
};

class LanguageTest : public TuvalekTest
{
protected:
    void TearDown() override
    {
        // Index 2 is English. Without this, a test that ends in Arabic would leave its strings and
        // direction to the next one.
        LanguageManager::instance()->apply(2);
        TuvalekTest::TearDown();
    }
};

} // namespace

TEST_F(LanguageTest, EachIndexGivesItsLocaleDirectionAndStrings)
{
    LanguageManager *manager = LanguageManager::instance();
    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(c.code);
        manager->apply(c.index);
        EXPECT_EQ(LanguageManager::localeCode(c.index), QLatin1String(c.code));
        EXPECT_EQ(manager->locale().language(), QLocale(QLatin1String(c.code)).language());
        // A default-constructed QLocale is the application's default, so this shows that apply()
        // changed that too, not only the manager's own locale.
        EXPECT_EQ(QLocale().language(), QLocale(QLatin1String(c.code)).language());
        EXPECT_EQ(manager->layoutDirection(), c.direction);
        EXPECT_EQ(manager->rightToLeft(), c.direction == Qt::RightToLeft);
        EXPECT_EQ(manager->translationFile(), QStringLiteral(":/i18n/tuvalek_%1.qm").arg(QLatin1String(c.code)));
        EXPECT_EQ(qtTrId("WORLD_CITIES"), QString::fromUtf8(c.worldCities));
        EXPECT_EQ(qtTrId("Dhuhr"), QString::fromUtf8(c.dhuhr));
        // A key without entry, and a text the application composes, show unchanged.
        EXPECT_EQ(qtTrId("NO_ENTRY_FOR_THIS_KEY"), QStringLiteral("NO_ENTRY_FOR_THIS_KEY"));
        EXPECT_EQ(qtTrId("05:12"), QStringLiteral("05:12"));
    }
}

TEST_F(LanguageTest, OtherIndexesKeepTheSystemLocale)
{
    // 0 and 6 lie just outside the valid range of 1 to 5.
    for (int index : {0, 6, -1, 42}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(LanguageManager::localeCode(index).isEmpty());
        EXPECT_EQ(LanguageManager::localeFor(index), QLocale::system());
        EXPECT_EQ(LanguageManager::directionFor(index), QLocale::system().textDirection());
        LanguageManager::instance()->apply(index);
        EXPECT_EQ(LanguageManager::instance()->locale(), QLocale::system());
        // Some string table is always loaded: the system's language or English.
        EXPECT_FALSE(LanguageManager::instance()->translationFile().isEmpty());
    }
}

TEST_F(LanguageTest, EveryStringTableHasTheSameKeys)
{
    // Every language has its own text for each key the shared views are shown with.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("tuvalek_en"), QStringLiteral(":/i18n")));
    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(c.code);
        QTranslator table;
        ASSERT_TRUE(table.load(QStringLiteral("tuvalek_%1").arg(QLatin1String(c.code)), QStringLiteral(":/i18n")));
        for (const char *key : {"WORLD_CITIES", "ATHAN_AND_REMINDERS", "HIJRI_CALENDAR", "SETTINGS",
                                "Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa",
                                "AUTOMATIC_BASED_ON_PHONE_SETTINGS", "USE_12_HOUR_FORMAT_1_PM",
                                "USE_24_HOUR_FORMAT_13_00"}) {
            SCOPED_TRACE(key);
            // Asked directly, a table gives an empty string for a key it lacks, whereas qtTrId
            // would give back the key and hide the gap.
            EXPECT_FALSE(table.translate(nullptr, key).isEmpty());
            EXPECT_FALSE(english.translate(nullptr, key).isEmpty()) << "no English text";
        }
    }
}

TEST_F(LanguageTest, FollowsTheStoredLanguageIndex)
{
    LanguageManager *manager = LanguageManager::instance();
    store().setInt(QStringLiteral("language_index"), 3);
    manager->followStoredLanguage();
    EXPECT_EQ(manager->languageIndex(), 3);
    EXPECT_EQ(qtTrId("WORLD_CITIES"), QStringLiteral("Villes du monde"));

    // Created after the switch to 3, so that it counts only the change from 3 to 1.
    QSignalSpy changed(manager, &LanguageManager::languageChanged);
    store().setInt(QStringLiteral("language_index"), 1);
    // Gives queued notifications their turn before the manager is read.
    processEvents();
    EXPECT_EQ(manager->languageIndex(), 1);
    EXPECT_TRUE(manager->rightToLeft());
    EXPECT_EQ(changed.count(), 1);
}

TEST(AppLanguage, IsAPlainSharedValue)
{
    // Starting from 0 makes the first set to 1 a real change, whatever value was there before.
    AppLanguage::setAppLanguageIndex(0);
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 0);
    EXPECT_FALSE(AppLanguage::isArabic());
    QSignalSpy changed(AppLanguage::instance(), &AppLanguage::appLanguageIndexChanged);
    AppLanguage::setAppLanguageIndex(1);
    // Setting the same value again must not signal, hence a count of 1 after two calls.
    AppLanguage::setAppLanguageIndex(1);
    EXPECT_EQ(AppLanguage::appLanguageIndex(), 1);
    EXPECT_TRUE(AppLanguage::isArabic());
    EXPECT_EQ(changed.count(), 1);
    AppLanguage::setAppLanguageIndex(0);
}
