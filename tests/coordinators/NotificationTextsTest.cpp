/*
 * Checks the wording that NotificationTranslation produces for athans, reminders and the
 * maximum-alarms notice, and that NotificationScheduler can read a prayer's index back from that
 * wording. Most tests walk a table of rows: they set the application's language index, have a
 * fresh translation object fill in its texts, and compare its fields with the row. The language
 * index and the time format are shared state read while the texts are built, so they have to be
 * set before the call. The last test looks at the lists of sound files instead.
 */
#include "PrintedLines.h"
#include "coordinators/NotificationScheduler.h"
#include "notifications/NotificationTranslation.h"
#include "SaveTestSupport.h"
#include "notifications/SoundFileLists.h"

#include <QLocale>

// The texts of the athan, notice and reminder notifications in the five languages, and
// the scheduler's recognition of each athan's prayer by its name.
namespace {

class NotificationTextsTest : public SaveTest
{
protected:
    // Returns the texts by value, so a test can hold the results for several dates or languages
    // side by side. The language index it sets stays in force after it returns, and later calls in
    // the same test build on that.
    NotificationTranslation athanTexts(int language, const QDate &date)
    {
        AppLanguage::setAppLanguageIndex(language);
        NotificationTranslation t;
        // Hour and minute pairs on the 24-hour clock, in the order Fajr, Sunrise, Dhuhr, Asr,
        // Maghrib, Ishaa. The expected titles come from these: {5, 7} gives "05:07" or "5:07 AM",
        // and {19, 55} gives "7:55 PM".
        DayClockTimes times = {{{5, 7}, {6, 25}, {12, 31}, {15, 52}, {18, 37}, {19, 55}}};
        t.athanNotificationTexts("Medina", date.year(), date.month(), date.day(), times);
        return t;
    }
};

// The weekdays matter: on a Friday the Dhuhr texts switch to Jumu'ah, on a Tuesday they don't.
// Another date put here has to fall on the same weekday.
const QDate kTuesday(2026, 3, 10);
const QDate kFriday(2026, 3, 13);

// The prayer names double as notification kinds, so a name changed in the translations has to be
// known to athanPrayerOfKind as well. This test ties the two together for each language index from
// 1 to 5.
TEST_F(NotificationTextsTest, PrayerNamesAreTheKindsTheSchedulerRecognises)
{
    // Rows: the names table of the notification texts, per language index; Dhuhr's
    // Friday name in the last column.
    const struct
    {
        int language;
        std::array<const char *, 6> names;
        const char *friday;
    } cases[] = {
        {1, {"الفجر", "الشروق", "الظهر", "العصر", "المغرب", "العشاء"}, "الجمعة"},
        {2, {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"}, "Jumu'ah"},
        {3, {"Fajr", "Shorouq", "Dhuhr", "Asr", "Maghrib", "Ishaa"}, "Jumu'ah"},
        {4, {"Subuh", "Syuruq", "Zuhur", "Ashar", "Magrib", "Isya"}, "Jum'at"},
        {5, {"Sabah", "Güneş", "Öğle", "İkindi", "Akşam", "Yatsı"}, "Cuma"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const NotificationTranslation weekday = athanTexts(c.language, kTuesday);
        const NotificationTranslation friday = athanTexts(c.language, kFriday);
        // The position in this array is the prayer's index that the scheduler must return: 0 for
        // Fajr, 1 for Sunrise, up to 5 for Ishaa.
        const QString names[6] = {weekday.prayerFajr, weekday.prayerSunrise, weekday.prayerDhuhr,
                                  weekday.prayerAsr, weekday.prayerMaghrib, weekday.prayerIshaa};
        for (int p = 0; p < 6; ++p) {
            EXPECT_EQ(names[p], QString::fromUtf8(c.names[p]));
            // An unrecognised name gives an empty result, which equals no index, so it fails here
            // too.
            EXPECT_EQ(NotificationScheduler::athanPrayerOfKind(names[p]), p);
        }
        EXPECT_EQ(friday.prayerDhuhr, QString::fromUtf8(c.friday));
        // The Friday name has no index of its own: it must lead to 2, the same as Dhuhr.
        EXPECT_EQ(NotificationScheduler::athanPrayerOfKind(friday.prayerDhuhr), 2);
        EXPECT_TRUE(NotificationScheduler::isNoticeKind(weekday.maxAlarmTitle));
    }
    // A name that no row above produces, yet it still has to be recognised as Sunrise.
    EXPECT_EQ(NotificationScheduler::athanPrayerOfKind("Lever du soleil"), 1);
    // The match is case-sensitive: "Fajr" is a kind, "fajr" is not.
    EXPECT_FALSE(NotificationScheduler::athanPrayerOfKind("fajr").has_value());
    // Reminder kinds carry a "Reminders" prefix and have their own lookup. The athan lookup must
    // turn them down, while the reminder lookup gives the same index as for athans, 4 for Maghrib.
    EXPECT_FALSE(NotificationScheduler::athanPrayerOfKind("RemindersFajr").has_value());
    EXPECT_EQ(NotificationScheduler::reminderPrayerOfKind("RemindersMaghrib"), 4);
}

TEST_F(NotificationTextsTest, TitlesAndBodiesPerLanguage)
{
    // Rows: Fajr's title and body and the Friday Dhuhr body, with "TIME_24" (the hour with
    // its leading zero, as on the screens).
    store().setString("time_format_value", "TIME_24");
    const struct
    {
        int language;
        const char *fajrTitle;
        // The bodies have their own wording and can't be derived from the prayer names. In French,
        // Sunrise is "Shorouq" as a name but "Chourouk" in the body; in Turkish, Fajr is "Sabah"
        // as a name but "İmsak" in the body.
        const char *fajrBody;
        const char *sunriseBody;
        const char *jumuahBody;
    } cases[] = {
        {1, "(05:07)توفالك", "Medina | أذان صلاة الفجر", "Medina | الشروق", "Medina | أذان صلاة الجمعة"},
        {2, "Tuvalek(05:07)", "Medina | Athan of Fajr", "Medina | Sunrise", "Medina | Athan of Jumu'ah"},
        {3, "Tuvalek(05:07)", "Medina | Adhan du Fajr", "Medina | Chourouk", "Medina | Adhan de la Joumou’a"},
        {4, "Tuvalek(05:07)", "Medina | Azan Subuh", "Medina | Terbit", "Medina | Azan Jumat"},
        {5, "Tuvalek(05:07)", "Medina | İmsak ezanı", "Medina | Güneş", "Medina | Cuma ezanı"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const NotificationTranslation t = athanTexts(c.language, kFriday);
        EXPECT_EQ(t.msgFajr1, QString::fromUtf8(c.fajrTitle));
        EXPECT_EQ(t.msgFajr2, QString::fromUtf8(c.fajrBody));
        EXPECT_EQ(t.msgSunrise2, QString::fromUtf8(c.sunriseBody));
        EXPECT_EQ(t.msgDhuhr2, QString::fromUtf8(c.jumuahBody));
    }
    const NotificationTranslation english = athanTexts(2, kTuesday);
    EXPECT_EQ(english.msgDhuhr1, "Tuvalek(12:31)");
    EXPECT_EQ(english.msgDhuhr2, "Medina | Athan of Dhuhr");

    // The format is read when the texts are built, so a new translation object is needed to see
    // the change. The hour then loses its leading zero: 5:07 becomes "5:07 AM", not "05:07 AM".
    store().setString("time_format_value", "TIME_12");
    const NotificationTranslation twelve = athanTexts(2, kTuesday);
    EXPECT_EQ(twelve.msgFajr1, "Tuvalek(5:07 AM)");
    EXPECT_EQ(twelve.msgIshaa1, "Tuvalek(7:55 PM)");
}

TEST_F(NotificationTextsTest, MaximumAlarmsNoticePerLanguage)
{
    // Rows: kind, title, body; the Turkish body in Turkish.
    const struct
    {
        int language;
        // This is compared with maxAlarmTitle, which holds the notification's kind, the text
        // isNoticeKind recognises. The title proper is in msg1maxAlarm.
        const char *kind;
        const char *title;
        const char *body;
    } cases[] = {
        {1, "الحد الأقصى لإشعارات", "إنذار", "يجب عليك فتح التطبيق؛ خلاف ذلك، ستتوقف الإشعارات."},
        {2, "Maximum Alarms", "Alert", "You must open the application; otherwise, the notifications will cease."},
        {3, "Alarmes maximales", "Alerte", "Vous devez ouvrir l’application, sinon les notifications s’arrêtent."},
        {4, "Alarm Maksimum", "Peringatan", "Anda harus membuka aplikasi, jika tidak, pemberitahuan akan berhenti"},
        {5, "Maksimum Alarmlar", "Uyarı", "Uygulamayı açmalısınız; aksi takdirde bildirimler duracaktır."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        const NotificationTranslation t = athanTexts(c.language, kTuesday);
        EXPECT_EQ(t.maxAlarmTitle, QString::fromUtf8(c.kind));
        EXPECT_EQ(t.msg1maxAlarm, QString::fromUtf8(c.title));
        EXPECT_EQ(t.msg2maxAlarm, QString::fromUtf8(c.body));
    }
}

TEST_F(NotificationTextsTest, ReminderBodiesPerLanguage)
{
    // Rows: the Fajr and Sunrise bodies of one reminder per language and case.
    const struct
    {
        int language;
        // The amount picks the form of the unit. In English 0 and 1 take "minute" and 2 takes
        // "hours"; in Arabic the word for minutes differs between 2, 5 and 10.
        qint64 amount;
        const char *unit;
        const char *relation;
        // An English phrase passed in whatever the language, and translated in the body: "elapsed
        // since" becomes "geçen süre" in Turkish.
        const char *phrase;
        const char *fajr;
        const char *sunrise;
    } cases[] = {
        {2, 10, "minutes", "before", "remain for the Athan",
         "Medina | Reminder 10 minutes remain for the Athan Fajr",
         "Medina | Reminder 10 minutes remain for the Athan Sunrise"},
        {2, 1, "minutes", "before", "remain for", "Medina | Reminder 1 minute remain for Fajr",
         "Medina | Reminder 1 minute remain for Sunrise"},
        {2, 0, "minutes", "after", "elapsed since", "Medina | Reminder 0 minute elapsed since Fajr",
         "Medina | Reminder 0 minute elapsed since Sunrise"},
        {2, 2, "hours", "after", "elapsed since", "Medina | Reminder 2 hours elapsed since Fajr",
         "Medina | Reminder 2 hours elapsed since Sunrise"},
        {2, 5, "", "before", "remain for the Athan", "Medina | Reminder 5 minutes remain for the Athan Fajr",
         "Medina | Reminder 5 minutes remain for the Athan Sunrise"},
        {3, 5, "minutes", "after", "elapsed since", "Medina | Rappel 5 minutes se sont écoulées depuis Fajr",
         "Medina | Rappel 5 minutes se sont écoulées depuis Chourouk"},
        {3, 1, "hours", "before", "remain for the Athan", "Medina | Rappel 1 heure reste pour l’Athan du Fajr",
         "Medina | Rappel 1 heure reste pour l’Athan du Chourouk"},
        {1, 2, "minutes", "before", "remain for the Athan", "Medina | تنبيه 2 دقيقتان تبقت لآذان الفجر",
         "Medina | تنبيه 2 دقيقتان تبقت لآذان الشروق"},
        {1, 5, "minutes", "before", "remain for", "Medina | تنبيه 5 دقائق تبقى ل الفجر",
         "Medina | تنبيه 5 دقائق تبقى ل الشروق"},
        {1, 10, "minutes", "after", "elapsed since", "Medina | تنبيه 10 دقيقة مضت منذ الفجر",
         "Medina | تنبيه 10 دقيقة مضت منذ الشروق"},
        {1, 2, "hours", "after", "elapsed since", "Medina | تنبيه 2 ساعات مضت منذ الفجر",
         "Medina | تنبيه 2 ساعات مضت منذ الشروق"},
        {4, 15, "minutes", "before", "remain for", "Medina | Sisa 15 menit tetap untuk Subuh",
         "Medina | Sisa 15 menit tetap untuk Terbit"},
        {5, 2, "hours", "after", "elapsed since", "Medina | kalanlar 2 saat geçen süre İmsak",
         "Medina | kalanlar 2 saat geçen süre Güneş"},
    };
    for (const auto &c : cases) {
        // Several rows share a language, so the expected Fajr body is added to tell them apart in
        // a failure.
        SCOPED_TRACE(std::to_string(c.language) + " " + c.fajr);
        AppLanguage::setAppLanguageIndex(c.language);
        NotificationTranslation t;
        t.reminderNotificationTexts("Medina", c.amount, c.unit, c.relation, c.phrase);
        EXPECT_EQ(t.messageFajrR, QString::fromUtf8(c.fajr));
        EXPECT_EQ(t.messageSunriseR, QString::fromUtf8(c.sunrise));
    }
}

TEST_F(NotificationTextsTest, AnyOtherLanguageIndexGivesEnglishEverywhere)
{
    // The known indexes run from 1 to 5; 0 and 6 are the nearest values outside them.
    for (int language : {0, 6, -1, 99}) {
        SCOPED_TRACE(language);
        const NotificationTranslation athan = athanTexts(language, kFriday);
        EXPECT_EQ(athan.prayerDhuhr, "Jumu'ah");
        EXPECT_EQ(athan.msgFajr2, "Medina | Athan of Fajr");
        EXPECT_EQ(athan.maxAlarmTitle, "Maximum Alarms");

        // Minutes as well as hours.
        for (const char *unit : {"minutes", "hours"}) {
            // The language isn't set again here: the index that athanTexts set for this round
            // still applies.
            NotificationTranslation t;
            t.reminderNotificationTexts("Medina", 3, unit, "before", "remain for the Athan");
            EXPECT_EQ(t.messageDhuhrR, QStringLiteral("Medina | Reminder 3 %1 remain for the Athan Dhuhr")
                                           .arg(QLatin1String(unit)));
        }
    }
}

TEST_F(NotificationTextsTest, WeekdayIsEnglishWhateverTheDeviceLanguage)
{
    // The default locale belongs to the whole process, so it is kept here and put back below. The
    // checks in between are EXPECTs, which don't leave the test early and skip that step.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    EXPECT_EQ(NotificationTranslation::weekdayName(2026, 3, 13), "Friday");
    EXPECT_EQ(NotificationTranslation::weekdayName(2026, 3, 10), "Tuesday");
    // A date that doesn't exist, such as 30 February, gives no name at all.
    EXPECT_FALSE(NotificationTranslation::weekdayName(2026, 2, 30).has_value());
    QLocale::setDefault(saved);

    PrintedLines printed(QtWarningMsg);
    // A null QDate returns 0 for year, month and day, hence "0 0 0" in the warning. The texts are
    // still filled in, with the ordinary Dhuhr name.
    const NotificationTranslation t = athanTexts(2, QDate());
    EXPECT_EQ(printed.lines(), QStringList{"Invalid date 0 0 0 for the athan texts"});
    EXPECT_EQ(t.prayerDhuhr, "Dhuhr");
}

TEST_F(NotificationTextsTest, ShippedSoundLists)
{
    // The shipped sounds: the defaults are there, "vibration.m4a" is in neither list.
    const QStringList athan = athanSoundFiles();
    const QStringList reminder = reminderSoundFiles();
    EXPECT_TRUE(athan.contains("1_Athan Makkah.m4a"));
    EXPECT_TRUE(reminder.contains("10Alarm clock.m4a"));
    EXPECT_GE(athan.size(), 3);
    EXPECT_GE(reminder.size(), 3);
    for (const QString &name : athan + reminder) {
        EXPECT_TRUE(name.endsWith(".m4a"));
        EXPECT_FALSE(name.contains("vibration"));
    }
    QStringList sorted = athan;
    // QString's order compares character codes, not numbers: a name starting with "10" comes
    // before one starting with "1_". Only the athan list is held to this order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(athan, sorted);
}

} // namespace
