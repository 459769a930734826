#include "StringTableFile.h"
#include "TuvalekTest.h"

#include "calendar_export/CalendarExporter.h"
#include "components/AppLanguage.h"
#include "components/LanguageManager.h"
#include "notifications/NotificationTranslation.h"

#include <QLocale>
#include <QRegularExpression>

// Within one language a prayer has one name wherever the application writes it: the
// name the prayer list shows (the string table's "Fajr" .. "Ishaa" and "Jumu'ah") is the
// one in every other text that names the prayer, on the screens, in the athan and
// reminder notifications and in the exported calendar events; and none of the other
// spellings of those names, nor another word for prayer, is left anywhere in the
// language's texts.
namespace {

// Names of this file alone, out of the way of the other files compiled with it.
namespace prayer_names_agree {

enum NamedPrayer { Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha, Jumuah };
const char *const kPrayerListKeys[] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa", "Jumu'ah"};

// The screens' texts that name prayers, with the prayers each names.
const struct
{
    const char *key;
    std::initializer_list<NamedPrayer> prayers;
} kNamingTexts[] = {
    {"ATHAN_FAJR", {Fajr}},
    {"ATHAN_DHUHR", {Dhuhr}},
    {"ATHAN_ASR", {Asr}},
    {"ATHAN_MAGHRIB", {Maghrib}},
    {"ATHAN_ISHAA", {Isha}},
    {"ATHAN_LAUNCHED_FAJR", {Fajr}},
    {"ATHAN_LAUNCHED_DHUHR", {Dhuhr}},
    {"ATHAN_LAUNCHED_ASR", {Asr}},
    {"ATHAN_LAUNCHED_MAGHRIB", {Maghrib}},
    {"ATHAN_LAUNCHED_ISHAA", {Isha}},
    {"AL_ASR_JURISTIC_METHOD", {Asr}},
    {"FAJR_ISHAA_TIME_ADJUSTMENTS_FOR_LOCATIONS_AT_HIGH_LATITUDES", {Fajr, Isha}},
    {"MAGHRIB_FAJR", {Maghrib, Fajr}},
    {"ISHAA_FAJR", {Isha, Fajr}},
    {"MAGHRIB_SHUROOQ", {Maghrib, Sunrise}},
    {"EXPORT_PRAYER_TIMES_APPLE_CALENDAR", {Fajr, Dhuhr, Asr, Maghrib, Isha}},
};

// Per language: its code, and the spellings of the same names (and words for prayer)
// that the language does not use.
const struct
{
    int index;
    const char *code;
    std::initializer_list<const char *> otherSpellings;
} kNamingLanguages[] = {
    {1, "ar", {}},
    {2, "en", {"Ishaa"}},
    {3, "fr", {"Ishaa", "Ichae", "Isha", "Dhuhr", "Shorouq", "Shurook", "lever du soleil", "Jumu'ah"}},
    {4, "id", {"Ashar", "Syuruq", "Jum'at", "sholat", "shalat"}},
    {5, "tr", {"Sabah", "sabaha"}},
};

} // namespace prayer_names_agree

class PrayerNamesAgreeTest : public TuvalekTest
{
protected:
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    // Whether `text` holds `name` as the start of a word (a Turkish name takes case
    // endings: "Yatsıdan", "imsaka"; an Arabic one may follow a one-letter "and", "to":
    // "والعشاء"), letter case as the language writes it aside.
    static bool names(const QLocale &locale, const QString &text, const QString &name)
    {
        const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\p{M}])(?:\u0648|\u0644|\u0628|\u0641)?")
                                      + QRegularExpression::escape(locale.toLower(name)));
        return word.match(locale.toLower(text)).hasMatch();
    }
    // Whether `text` holds `spelling` as a whole word.
    static bool holdsWord(const QLocale &locale, const QString &text, const QString &spelling)
    {
        const QRegularExpression word(QStringLiteral("(?<![\\p{L}\\p{M}])")
                                      + QRegularExpression::escape(locale.toLower(spelling))
                                      + QStringLiteral("(?![\\p{L}\\p{M}])"));
        return word.match(locale.toLower(text)).hasMatch();
    }
};

} // namespace

TEST_F(PrayerNamesAgreeTest, EachPrayerHasTheListsNameEverywhere)
{
    using namespace prayer_names_agree;
    const QString place = QStringLiteral("Medina");
    for (const auto &language : kNamingLanguages) {
        SCOPED_TRACE(language.code);
        LanguageManager::instance()->apply(language.index);
        const QLocale locale(QLatin1String(language.code));
        QString listNames[7];
        for (int p = 0; p < 7; ++p)
            listNames[p] = qtTrId(kPrayerListKeys[p]);
        const auto expectNames = [&](const QString &what, const QString &text, std::initializer_list<NamedPrayer> prayers) {
            for (NamedPrayer p : prayers)
                EXPECT_TRUE(names(locale, text, listNames[int(p)])) << what.toStdString() << ": \"" << text.toStdString()
                                                               << "\" does not name " << listNames[int(p)].toStdString();
        };
        QStringList written;  // every text checked, for the other spellings below

        for (const auto &naming : kNamingTexts) {
            const QString text = qtTrId(naming.key);
            expectNames(QString::fromLatin1(naming.key), text, naming.prayers);
            written << text;
        }

        // The notifications of a Tuesday and of a Friday.
        NotificationTranslation weekday;
        NotificationTranslation friday;
        const DayClockTimes times = {{{5, 7}, {6, 25}, {12, 31}, {15, 52}, {18, 37}, {19, 55}}};
        weekday.athanNotificationTexts(place, 2026, 3, 10, times);
        friday.athanNotificationTexts(place, 2026, 3, 13, times);
        const QString bodies[6] = {weekday.msgFajr2, weekday.msgSunrise2, weekday.msgDhuhr2,
                                   weekday.msgAsr2, weekday.msgMaghrib2, weekday.msgIshaa2};
        for (int p = 0; p < 6; ++p) {
            expectNames(QStringLiteral("athan body"), bodies[p], {NamedPrayer(p)});
            written << bodies[p];
        }
        // No athan sounds at sunrise: its notification names the sunrise alone.
        EXPECT_EQ(weekday.msgSunrise2, place + QStringLiteral(" | ") + listNames[int(Sunrise)]);
        expectNames(QStringLiteral("Friday's athan body"), friday.msgDhuhr2, {Jumuah});
        written << friday.msgDhuhr2;

        for (const char *relation : {"before", "after"}) {
            NotificationTranslation reminder;
            reminder.reminderNotificationTexts(place, 10, QStringLiteral("minutes"), QLatin1String(relation),
                                               NotificationTranslation::reminderPhrase(QLatin1String(relation), {}));
            const QString reminders[6] = {reminder.messageFajrR, reminder.messageSunriseR, reminder.messageDhuhrR,
                                          reminder.messageAsrR, reminder.messageMaghribR, reminder.messageIshaaR};
            for (int p = 0; p < 6; ++p) {
                EXPECT_TRUE(reminders[p].endsWith(listNames[p])) << reminders[p].toStdString();
                written << reminders[p];
            }
        }

        const NamedPrayer exported[5] = {Fajr, Dhuhr, Asr, Maghrib, Isha};
        for (int i = 0; i < 5; ++i) {
            const QString title = CalendarExporter::eventTitle(language.index, i, place);
            expectNames(QStringLiteral("calendar event"), title, {exported[i]});
            written << title;
        }

        const QString table = QStringLiteral(TUVALEK_RESOURCE_DIR "/i18n/tuvalek_%1.ts").arg(QLatin1String(language.code));
        for (const StringTableMessage &message : readStringTableFile(table))
            written << message.translation;
        for (const char *spelling : language.otherSpellings) {
            for (const QString &text : std::as_const(written))
                EXPECT_FALSE(holdsWord(locale, text, QString::fromUtf8(spelling))) << "\"" << text.toStdString() << "\"";
        }
    }
}
