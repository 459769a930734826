#include "notifications/NotificationTranslation.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "components/AppLanguage.h"
#include "engine/ClockTextFormat.h"
#include "platform/SettingsStore.h"

#include <QDate>

namespace {

// Columns: Arabic, English, French, Indonesian, Turkish.
using Row = std::array<const char *, 5>;

enum Column { Arabic = 0, English = 1, French = 2, Indonesian = 3, Turkish = 4 };

// The kinds of the athan entries, which the scheduler recognises by these names; they
// are never shown (what a notification shows is its title and body).
constexpr std::array<Row, 6> kNames = {{
    {"الفجر", "Fajr", "Fajr", "Subuh", "Sabah"},
    {"الشروق", "Sunrise", "Shorouq", "Syuruq", "Güneş"},
    {"الظهر", "Dhuhr", "Dhuhr", "Zuhur", "Öğle"},
    {"العصر", "Asr", "Asr", "Ashar", "İkindi"},
    {"المغرب", "Maghrib", "Maghrib", "Magrib", "Akşam"},
    {"العشاء", "Ishaa", "Ishaa", "Isya", "Yatsı"},
}};
constexpr Row kFridayName = {"الجمعة", "Jumu'ah", "Jumu'ah", "Jum'at", "Cuma"};

// Athan bodies: "<location> | <word>". Each prayer is named, and the athan called, as
// the screens of its language do (the prayer list, the athan sheet); Sunrise has no
// athan, so its body names the sunrise alone.
constexpr std::array<Row, 6> kBodyWords = {{
    {"أذان صلاة الفجر", "Athan of Fajr", "Adhan du Fajr", "Azan Subuh", "İmsak ezanı"},
    {"الشروق", "Sunrise", "Chourouk", "Terbit", "Güneş"},
    {"أذان صلاة الظهر", "Athan of Dhuhr", "Adhan du Dohr", "Azan Zuhur", "Öğle ezanı"},
    {"أذان صلاة العصر", "Athan of Asr", "Adhan de l’Asr", "Azan Asar", "İkindi ezanı"},
    {"أذان صلاة المغرب", "Athan of Maghrib", "Adhan du Maghrib", "Azan Magrib", "Akşam ezanı"},
    {"أذان صلاة العشاء", "Athan of Isha", "Adhan de l’Icha", "Azan Isya", "Yatsı ezanı"},
}};
constexpr Row kFridayBodyWord = {"أذان صلاة الجمعة", "Athan of Jumu'ah", "Adhan de la Joumou’a",
                                 "Azan Jumat", "Cuma ezanı"};

// The maximum-alarms notice: kind, title, body.
constexpr Row kNoticeKind = {"الحد الأقصى لإشعارات", "Maximum Alarms", "Alarmes maximales",
                             "Alarm Maksimum", "Maksimum Alarmlar"};
constexpr Row kNoticeTitle = {"إنذار", "Alert", "Alerte", "Peringatan", "Uyarı"};
constexpr Row kNoticeBody = {
    "يجب عليك فتح التطبيق؛ خلاف ذلك، ستتوقف الإشعارات.",
    "You must open the application; otherwise, the notifications will cease.",
    "Vous devez ouvrir l’application, sinon les notifications s’arrêtent.",
    "Anda harus membuka aplikasi, jika tidak, pemberitahuan akan berhenti",
    "Uygulamayı açmalısınız; aksi takdirde bildirimler duracaktır."};

// Reminder texts.
constexpr Row kReminderHead = {"تنبيه", "Reminder", "Rappel", "Sisa", "kalanlar"};
// The prayer a reminder names, as the prayer list names it.
constexpr std::array<Row, 6> kReminderPrayerWords = {{
    {"الفجر", "Fajr", "Fajr", "Subuh", "İmsak"},
    {"الشروق", "Sunrise", "Chourouk", "Terbit", "Güneş"},
    {"الظهر", "Dhuhr", "Dohr", "Zuhur", "Öğle"},
    {"العصر", "Asr", "Asr", "Asar", "İkindi"},
    {"المغرب", "Maghrib", "Maghrib", "Magrib", "Akşam"},
    {"العشاء", "Isha", "Icha", "Isya", "Yatsı"},
}};

enum class ReminderCase { After, BeforeSunrise, BeforeAthan };

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString unitWord(int col, qint64 amount, bool hours)
{
    switch (col) {
    case Arabic:
        if (hours)
            return text(amount >= 2 ? "ساعات" : "ساعة");
        if (amount == 2)
            return text("دقيقتان");
        if (amount >= 3 && amount <= 9)
            return text("دقائق");
        return text("دقيقة");
    case French:
        if (hours)
            return text(amount >= 2 ? "heures" : "heure");
        return text(amount >= 2 ? "minutes" : "minute");
    case Indonesian:
        return text(hours ? "jam" : "menit");
    case Turkish:
        return text(hours ? "saat" : "dakika");
    default:
        if (hours)
            return text(amount >= 2 ? "hours" : "hour");
        return text(amount >= 2 ? "minutes" : "minute");
    }
}

QString phraseWords(int col, ReminderCase c, qint64 amount, const QString &englishPhrase)
{
    const int i = c == ReminderCase::After ? 0 : c == ReminderCase::BeforeSunrise ? 1 : 2;
    switch (col) {
    case Arabic: {
        static constexpr std::array<const char *, 3> words = {"مضت منذ", "تبقى ل", "تبقت لآذان"};
        return text(words[i]);
    }
    case French: {
        static constexpr std::array<const char *, 3> singular = {
            "s’est écoulé depuis", "reste pour", "reste pour l’Athan du"};
        static constexpr std::array<const char *, 3> plural = {
            "se sont écoulées depuis", "restent pour", "restent pour l’Athan du"};
        return text(amount >= 2 ? plural[i] : singular[i]);
    }
    case Indonesian: {
        static constexpr std::array<const char *, 3> words = {
            "telah berlalu sejak", "tetap untuk", "tetap untuk adzan"};
        return text(words[i]);
    }
    case Turkish: {
        static constexpr std::array<const char *, 3> words = {"geçen süre", "için kalmak", "Ezan için kal"};
        return text(words[i]);
    }
    default:
        return englishPhrase;
    }
}

} // namespace

int NotificationTranslation::column(int languageIndex)
{
    switch (languageIndex) {
    case 1: return Arabic;
    case 3: return French;
    case 4: return Indonesian;
    case 5: return Turkish;
    default: return English;
    }
}

std::array<QString, 6> NotificationTranslation::prayerNames(int languageIndex, bool friday)
{
    const int col = column(languageIndex);
    std::array<QString, 6> names;
    for (int p = 0; p < 6; ++p)
        names[p] = text(kNames[p][col]);
    if (friday)
        names[2] = text(kFridayName[col]);
    return names;
}

std::optional<QString> NotificationTranslation::weekdayName(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    static constexpr std::array<const char *, 7> names = {
        "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return QString::fromLatin1(names[date.dayOfWeek() - 1]);
}

QString NotificationTranslation::notificationTimeText(int hour, int minute)
{
    const bool twentyFour = SettingsStore::standard()->string(Keys::TimeFormatValue.key) == QLatin1String("TIME_24");
    return ClockTextFormat::clockText(hour, minute, !twentyFour);
}

void NotificationTranslation::athanNotificationTexts(const QString &location, int year, int month, int day,
                                                     const DayClockTimes &times)
{
    const int col = column(AppLanguage::appLanguageIndex());

    const std::optional<QString> weekday = weekdayName(year, month, day);
    if (!weekday)
        qCWarning(lcNotifications) << "Invalid date" << year << month << day << "for the athan texts";
    const bool friday = weekday && *weekday == QLatin1String("Friday");

    const std::array<QString, 6> names = prayerNames(AppLanguage::appLanguageIndex(), friday);
    QString *const nameFields[6] = {&prayerFajr, &prayerSunrise, &prayerDhuhr,
                                    &prayerAsr, &prayerMaghrib, &prayerIshaa};
    QString *const titleFields[6] = {&msgFajr1, &msgSunrise1, &msgDhuhr1, &msgAsr1, &msgMaghrib1, &msgIshaa1};
    QString *const bodyFields[6] = {&msgFajr2, &msgSunrise2, &msgDhuhr2, &msgAsr2, &msgMaghrib2, &msgIshaa2};

    for (int p = 0; p < 6; ++p) {
        const QString clock = notificationTimeText(times[p].hour, times[p].minute);
        *nameFields[p] = names[p];
        *titleFields[p] = col == Arabic ? u'(' + clock + text(")توفالك")
                                        : QStringLiteral("Tuvalek(") + clock + u')';
        const char *word = (p == 2 && friday) ? kFridayBodyWord[col] : kBodyWords[p][col];
        *bodyFields[p] = location + QStringLiteral(" | ") + text(word);
    }

    maxAlarmTitle = text(kNoticeKind[col]);
    msg1maxAlarm = text(kNoticeTitle[col]);
    msg2maxAlarm = text(kNoticeBody[col]);
}

QString NotificationTranslation::reminderPhrase(const QString &beforeOrAfter, const QString &sunriseToken)
{
    if (beforeOrAfter == QLatin1String("after"))
        return QStringLiteral("elapsed since");
    if (sunriseToken == QLatin1String("RemindersSunrise"))
        return QStringLiteral("remain for");
    return QStringLiteral("remain for the Athan");
}

void NotificationTranslation::reminderNotificationTexts(const QString &location, qint64 amount,
                                                        const QString &unit, const QString &beforeOrAfter,
                                                        const QString &phrase)
{
    const int col = column(AppLanguage::appLanguageIndex());
    const bool hours = unit == QLatin1String("hours");
    const ReminderCase c = beforeOrAfter == QLatin1String("after") ? ReminderCase::After
        : phrase == QLatin1String("remain for")                     ? ReminderCase::BeforeSunrise
                                                                    : ReminderCase::BeforeAthan;

    const QString middle = QString::number(amount) + u' ' + unitWord(col, amount, hours) + u' '
        + phraseWords(col, c, amount, phrase) + u' ';
    QString *const fields[6] = {&messageFajrR, &messageSunriseR, &messageDhuhrR,
                                &messageAsrR, &messageMaghribR, &messageIshaaR};
    for (int p = 0; p < 6; ++p) {
        *fields[p] = location + QStringLiteral(" | ") + text(kReminderHead[col]) + u' ' + middle
            + text(kReminderPrayerWords[p][col]);
    }
}
