#include "engine/ClockTextFormat.h"
#include "engine/TimeFormatManager.h"
#include "TuvalekTest.h"

namespace {

const QString kSad = QStringLiteral(" \u0635");
const QString kMeem = QStringLiteral(" \u0645");

class ClockTextsTest : public TuvalekTest
{
protected:
    // nullptr format leaves the suite without one.
    void setSuite(const char *format, int language)
    {
        if (format)
            suite().setString("widgets_time_format", format);
        else
            suite().remove("widgets_time_format");
        suite().setInt("widgets_language_index", language);
    }
};

// The 12-hour form with the suffixes of the suite's language, as the notifications
// write it.
TEST_F(ClockTextsTest, TwelveHourTime)
{
    const struct
    {
        int language;
        int hour;
        int minute;
        QString expected;
    } cases[] = {
        {2, 0, 5, "12:05 AM"},
        {1, 0, 5, "12:05" + kSad},
        {2, 9, 0, "9:00 AM"},
        {2, 10, 30, "10:30 AM"},
        {2, 11, 59, "11:59 AM"},
        {2, 12, 0, "12:00 PM"},
        {2, 13, 30, "1:30 PM"},
        {1, 13, 30, "1:30" + kMeem},
        {5, 22, 9, "10:09 PM"},
        {2, 23, 45, "11:45 PM"},
        {2, 24, 5, "24:5"}, // no clock hour: plain text
        {1, -1, 7, "-1:7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "lang " << c.language << " " << c.hour << ":" << c.minute);
        setSuite("TIME_12", c.language);
        EXPECT_EQ(ClockTextFormat::clockText(c.hour, c.minute, true), c.expected);
    }
}

// The one rule of every clock text: 24-hour with a leading zero, 12-hour without, in
// each language.
TEST_F(ClockTextsTest, ClockTextOneRuleInBothForms)
{
    const struct
    {
        int language;
        int hour;
        int minute;
        bool twelveHour;
        QString expected;
    } cases[] = {
        {2, 0, 10, false, "00:10"},
        {1, 0, 10, false, "00:10"},
        {2, 5, 7, false, "05:07"},
        {1, 5, 7, false, "05:07"},
        {2, 23, 59, false, "23:59"},
        {2, 0, 10, true, "12:10 AM"},
        {1, 0, 10, true, "12:10" + kSad},
        {1, 5, 7, true, "5:07" + kSad},
        {3, 12, 0, true, "12:00 PM"},
        {1, 12, 0, true, "12:00" + kMeem},
        {2, 24, 0, false, "24:0"},
        {2, 7, 60, true, "7:60"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "lang " << c.language << " " << c.hour << ":" << c.minute
                                        << (c.twelveHour ? " 12h" : " 24h"));
        setSuite(c.twelveHour ? "TIME_12" : "TIME_24", c.language);
        EXPECT_EQ(ClockTextFormat::clockText(c.hour, c.minute, c.twelveHour), c.expected);
    }
}

// The screens follow the user's choice at once, in the application's language, whatever
// the widget's copies in the suite still say: here they say the opposite of the choice.
TEST_F(ClockTextsTest, ShownClockTextsFollowTheChoiceNotTheSuitesCopy)
{
    const struct
    {
        const char *format; // "time_format_value"; nullptr for none
        int language;       // "language_index"
        const char *time;
        QString expected;
    } cases[] = {
        {"TIME_24", 1, "05:07", "05:07"},
        {"TIME_24", 2, "17:40", "17:40"},
        {"time_24", 1, "00:10", "00:10"},
        {"TIME_12", 1, "05:07", "5:07" + kSad},
        {"TIME_12", 1, "17:40", "5:40" + kMeem},
        {"TIME_12", 1, "00:10", "12:10" + kSad},
        {"TIME_12", 1, "12:00", "12:00" + kMeem},
        {"TIME_12", 2, "05:07", "5:07 AM"},
        {"time_12", 3, "17:40", "5:40 PM"},
        {nullptr, 1, "17:40", "17:40"}, // no choice yet: the calculation's own text
        {"TIME_12", 1, "--:--", "--:--"},  // not a clock text: left as it is
        {"TIME_12", 2, "25:10", "25:10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.format ? c.format : "(none)") << " lang " << c.language << " "
                                        << c.time);
        if (c.format)
            store().setString("time_format_value", c.format);
        else
            store().remove("time_format_value");
        store().setInt("language_index", c.language);
        const bool twelveHour = c.format && QByteArray(c.format).toUpper() == "TIME_12";
        setSuite(twelveHour ? "TIME_24" : "TIME_12", c.language == 1 ? 2 : 1);
        EXPECT_EQ(ClockTextFormat::twelveHourShown(), twelveHour);
        EXPECT_EQ(ClockTextFormat::shownClockText(QString::fromLatin1(c.time)), c.expected);
        EXPECT_EQ(ClockTextFormat::shownClockText(QString::fromLatin1(c.time), &store()), c.expected);
        EXPECT_EQ(ClockTextFormat::shownClockText(QString::fromLatin1(c.time), twelveHour, c.language == 1),
                  c.expected);
    }
}

TEST_F(ClockTextsTest, DeviceTwentyFourHourFollowsTheClock)
{
    clock().set24Hour(false);
    EXPECT_FALSE(TimeFormatManager::isDevice24Hour());
    clock().set24Hour(true);
    EXPECT_TRUE(TimeFormatManager::isDevice24Hour());
}

} // namespace
