#include "StringTableFile.h"
#include "TuvalekTest.h"

#include "calendar_export/CalendarExporter.h"
#include "components/AppLanguage.h"
#include "components/LanguageManager.h"
#include "notifications/NotificationTranslation.h"

#include <QLocale>

// A language writes a thing one way on the screens and in the texts made in code (the
// notifications, the exported calendar): French its apostrophe, the typographic one, and
// the date-and-time page names daylight saving time in the words of its own row.
namespace {

class TextFormsAgreeTest : public TuvalekTest
{
protected:
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    // The athan notifications in Medina on a day of March 2026 (the 10th a Tuesday, the
    // 13th a Friday), in the application's language.
    static NotificationTranslation athansOn(int day)
    {
        NotificationTranslation athans;
        const DayClockTimes times = {{{5, 7}, {6, 25}, {12, 31}, {15, 52}, {18, 37}, {19, 55}}};
        athans.athanNotificationTexts(QStringLiteral("Medina"), 2026, 3, day, times);
        return athans;
    }

    // Every text the notifications and the calendar export show in the application's
    // language: the athans of a Tuesday and of a Friday, the notice, and reminders of
    // each kind, one and two minutes or hours before or after a prayer.
    static QStringList textsMadeInCode()
    {
        const QString place = QStringLiteral("Medina");
        QStringList texts;
        for (const int day : {10, 13}) {
            const NotificationTranslation athan = athansOn(day);
            texts << athan.msgFajr2 << athan.msgSunrise2 << athan.msgDhuhr2 << athan.msgAsr2 << athan.msgMaghrib2
                  << athan.msgIshaa2 << athan.maxAlarmTitle << athan.msg1maxAlarm << athan.msg2maxAlarm;
        }
        for (const char *relation : {"before", "after"}) {
            for (const char *sunriseToken : {"RemindersFajr", "RemindersSunrise"}) {
                for (const char *unit : {"minutes", "hours"}) {
                    for (const qint64 amount : {1, 2}) {
                        NotificationTranslation reminder;
                        reminder.reminderNotificationTexts(
                            place, amount, QLatin1String(unit), QLatin1String(relation),
                            NotificationTranslation::reminderPhrase(QLatin1String(relation), QLatin1String(sunriseToken)));
                        texts << reminder.messageFajrR << reminder.messageSunriseR << reminder.messageDhuhrR
                              << reminder.messageAsrR << reminder.messageMaghribR << reminder.messageIshaaR;
                    }
                }
            }
        }
        for (int prayer = 0; prayer < 5; ++prayer)
            texts << CalendarExporter::eventTitle(AppLanguage::appLanguageIndex(), prayer, place);
        return texts;
    }
};

} // namespace

TEST_F(TextFormsAgreeTest, FrenchWritesOnlyTheTypographicApostrophe)
{
    LanguageManager::instance()->apply(3);
    QStringList texts = textsMadeInCode();
    for (const StringTableMessage &message : readStringTableFile(QStringLiteral(TUVALEK_RESOURCE_DIR "/i18n/tuvalek_fr.ts")))
        texts << message.translation;
    ASSERT_GT(texts.size(), 300);
    for (const QString &text : std::as_const(texts))
        EXPECT_FALSE(text.contains(u'\'')) << "\"" << text.toStdString() << "\"";
}

// As the athan sheet names each athan ("Adhan de l’Icha"), so does its notification.
TEST_F(TextFormsAgreeTest, TheFrenchAthanNotificationNamesTheAthanAsTheAthanSheetDoes)
{
    LanguageManager::instance()->apply(3);
    const NotificationTranslation tuesday = athansOn(10);
    const NotificationTranslation friday = athansOn(13);
    const struct
    {
        const char *sheetKey;
        QString body;
    } athans[] = {
        {"ATHAN_FAJR", tuesday.msgFajr2},
        {"ATHAN_DHUHR", tuesday.msgDhuhr2},
        {"ATHAN_ASR", tuesday.msgAsr2},
        {"ATHAN_MAGHRIB", tuesday.msgMaghrib2},
        {"ATHAN_ISHAA", tuesday.msgIshaa2},
    };
    for (const auto &athan : athans)
        EXPECT_EQ(athan.body, QStringLiteral("Medina | ") + qtTrId(athan.sheetKey)) << athan.sheetKey;
    // Friday's athan names Jumu'ah as the prayer list does.
    EXPECT_TRUE(friday.msgDhuhr2.endsWith(qtTrId("Jumu'ah"))) << friday.msgDhuhr2.toStdString();
}

TEST_F(TextFormsAgreeTest, TheDateAndTimeTitleNamesDaylightSavingTimeAsItsRowDoes)
{
    // English alone writes the abbreviation, "Time zone and DST".
    const struct
    {
        int index;
        const char *code;
    } languages[] = {{1, "ar"}, {3, "fr"}, {4, "id"}, {5, "tr"}};
    for (const auto &language : languages) {
        SCOPED_TRACE(language.code);
        LanguageManager::instance()->apply(language.index);
        const QLocale locale(QLatin1String(language.code));
        const QString title = qtTrId("TIMEZONE_AND_DST_SETTINGS");
        const QString row = qtTrId("DAYLIGHT_SAVING_TIME");
        EXPECT_TRUE(locale.toLower(title).contains(locale.toLower(row))) << title.toStdString();
        EXPECT_FALSE(title.contains(QLatin1String("DST"))) << title.toStdString();
    }
}
