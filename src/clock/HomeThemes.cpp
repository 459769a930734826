#include "clock/HomeThemes.h"

#include "clock/ClockKeys.h"
#include "engine/DarkModeManager.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

namespace {

struct Face
{
    const char *dial;
    const char *style;
};

// Dark looks: dial and second-hand style by face (rows 1..4) and clock group (columns 1..3).
constexpr Face kDarkFaces[4][3] = {
    {{"clock_bg_dark_7", "orangeWithoutCirlce"}, {"clock_bg_dark_2", "orangeWithoutCirlce"}, {"clock_bg_dark_4", "goldenrodWithoutCirlce"}},
    {{"clock_bg_dark_1", "orangeWithCirlce"}, {"clock_bg_6", "whiteWithoutCirlce"}, {"clock_bg_dark_9", "orangeWithoutCirlce"}},
    {{"clock_bg_dark_3", "#2EB3E2"}, {"clock_bg_dark_2", "#2EB3E2"}, {"clock_bg_dark_10", "redWithoutCirlce"}},
    {{"clock_bg_8", "#2EB3E2"}, {"clock_bg_8", "#2EB3E2"}, {"clock_bg_dark_7", "goldenrodWithoutCirlce"}},
};
constexpr Face kDarkUnknownFace{"clock_bg_dark_2", "#2EB3E2"};

// The face number 1..4 of a "k_n" code with k 1..3; 0 when the code has another form.
int faceOf(const QString &code)
{
    if (code.size() != 3 || code[1] != QLatin1Char('_'))
        return 0;
    const QChar kind = code[0];
    const QChar face = code[2];
    if (kind < QLatin1Char('1') || kind > QLatin1Char('3') || face < QLatin1Char('1') || face > QLatin1Char('4'))
        return 0;
    return face.digitValue();
}

// A decimal integer with an optional sign; 0 otherwise.
int partValue(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

QString HomeThemes::loadHomeTheme(SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    const QString chosenClock = ClockKeys::ChooseClock.read(store);
    DarkModeManager(store).updateScheduledDarkMode();
    valueLooklookCustomizationSend = Keys::LookCustomization.read(store);
    const int look = valueLooklookCustomizationSend;
    const int group = ClockKeys::TabNumBottomClock.read(store);
    const bool dark = Keys::DarkLight.read(store) == 1;
    const bool knownLook = look >= 1 && look <= 3;

    if (!dark) {
        textColor = QStringLiteral("#000000");
        colorPrayerName = QStringLiteral("#174A5D");
        menuBarColor = QStringLiteral("#000000");
        if (!knownLook)
            return textColor;
        if (look == 1)
            backgroundColor = QStringLiteral("#FFFFFF");
        else
            backgroundImage = look == 2 ? QStringLiteral("home_fragment_3") : QStringLiteral("home_fragment_2");
        clockImageBackground = ClockKeys::SelectClockImageBackground.read(store);
        secondIndicatorStyle = ClockKeys::SelectSecondIndicatorStyle.read(store);
        // Every light look draws dark hands on its light dial.
        hourIndicatorColor = QStringLiteral("#000000");
        minuteIndicatorColor = QStringLiteral("#808080");
        static const char *const arc1[] = {"#bae7f6", "#ffba66", "#FFA07A"};
        static const char *const arc2[] = {"#2EB3E2", "#FF8C00", "#FF0000"};
        clock_rotation1 = QString::fromLatin1(arc1[look - 1]);
        clock_rotation2 = QString::fromLatin1(arc2[look - 1]);
        return textColor;
    }

    textColor = colorPrayerName = menuBarColor = QStringLiteral("#FFFFFF");
    hourIndicatorColor = minuteIndicatorColor = QStringLiteral("#FFFFFF");
    if (!knownLook)
        return textColor;
    if (look == 1)
        backgroundColor = QStringLiteral("#181818");
    else
        backgroundImage = look == 2 ? QStringLiteral("home_fragment_dark_3") : QStringLiteral("home_fragment_dark_2");
    const int face = faceOf(chosenClock);
    if (face == 0) {
        clockImageBackground = QString::fromLatin1(kDarkUnknownFace.dial);
        secondIndicatorStyle = QString::fromLatin1(kDarkUnknownFace.style);
    } else if (group >= 1 && group <= 3) {
        clockImageBackground = QString::fromLatin1(kDarkFaces[face - 1][group - 1].dial);
        secondIndicatorStyle = QString::fromLatin1(kDarkFaces[face - 1][group - 1].style);
    }
    static const char *const arc1[] = {"#6da2b3", "#ffba66", "#FFA07A"};
    static const char *const arc2[] = {"#0f596e", "#FF8C00", "#FF0000"};
    clock_rotation1 = QString::fromLatin1(arc1[look - 1]);
    clock_rotation2 = QString::fromLatin1(arc2[look - 1]);
    return textColor;
}

QString HomeThemes::countdownColor(const QString &remaining, const QString &sign, const QString &colour)
{
    int hours = 0;
    int minutes = 0;
    const qsizetype colon = remaining.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        hours = partValue(QStringView(remaining).left(colon));
        minutes = partValue(QStringView(remaining).mid(colon + 1));
    } else {
        minutes = partValue(remaining);
    }
    if (hours != 0)
        return colour;
    if (sign == QLatin1String("-") && minutes >= 0 && minutes <= 30)
        return QString::fromLatin1(kCrimson);
    if (sign == QLatin1String("+") && minutes >= 0 && minutes <= 39)
        return QString::fromLatin1(kCrimson);
    return colour;
}
