#include "TuvalekTest.h"
#include "components/FontMap.h"
#include "location/CitySearchModel.h"

#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

// A search row's coordinates as they are drawn: a negative number keeps its minus ahead
// of its digits in the line's reading order, whatever locale the process runs in.
namespace {

// The digits, points and minus signs of `line` in the order they are drawn, left to
// right, laid out in the given paragraph direction.
QString drawnNumbers(const QString &line, Qt::LayoutDirection direction)
{
    QTextLayout layout(line, FontMap::font(QStringLiteral("Roboto-Regular"), 13));
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(2000);
    layout.endLayout();
    struct Placed { qreal x; QChar c; };
    QList<Placed> placed;
    const QString wanted = QStringLiteral("0123456789.-");
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphsOfWanted = run.rawFont().glyphIndexesForString(wanted);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            const qsizetype at = glyphsOfWanted.indexOf(glyphs[i]);
            if (at >= 0 && glyphsOfWanted.size() == wanted.size())
                placed.append({positions[i].x(), wanted.at(at)});
        }
    }
    std::sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.x < b.x; });
    QString order;
    for (const Placed &p : placed)
        order += p.c;
    return order;
}

class CoordinateLineTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        TuvalekTest::TearDown();
    }
    QLocale m_locale;
};

} // namespace

// In an Arabic line, read right to left, a number's minus is drawn on the right of its
// digits: the reader meets the sign first, as Arabic number formats write it. A minus on
// the left read "6.21462-" for Jakarta. Each number is drawn whole, the latitude on the
// right of the longitude.
TEST_F(CoordinateLineTest, NegativeNumbersReadFromTheirSignInEveryLocale)
{
    const QString latitude = QString::fromUtf8("خط العرض");
    const QString longitude = QString::fromUtf8("خط الطول");
    const struct
    {
        const char *place;
        const char *latitude;
        const char *longitude;
        const char *drawn; // left to right
    } rows[] = {
        {"Jakarta, south of the equator", "-6.21462", "106.84513", "106.845136.21462-"},
        {"Dayton, west of Greenwich", "39.75895", "-84.20214", "84.20214-39.75895"},
        {"Lima, both", "-12.04318", "-77.02824", "77.02824-12.04318-"},
        {"Makkah, neither", "21.42664", "39.82563", "39.8256321.42664"},
    };
    for (const char *locale : {"ar", "en_US", "fr_FR"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(locale) + ", " + row.place);
            const QString line = CitySearchModel::coordinateLine(latitude, QString::fromLatin1(row.latitude), longitude,
                                                                 QString::fromLatin1(row.longitude));
            EXPECT_EQ(drawnNumbers(line, Qt::RightToLeft), QString::fromLatin1(row.drawn)) << line.toStdString();
            EXPECT_TRUE(line.contains(QString::fromUtf8("، "))) << line.toStdString();
        }
    }
    // English labels: the line as it stands, each minus on the left of its digits.
    QLocale::setDefault(QLocale(QStringLiteral("ar")));
    const QString english = CitySearchModel::coordinateLine(QStringLiteral("Latitude"), QStringLiteral("-6.21462"),
                                                            QStringLiteral("Longitude"), QStringLiteral("-84.20214"));
    EXPECT_EQ(english, QStringLiteral("Latitude: -6.21462, Longitude: -84.20214"));
    EXPECT_EQ(drawnNumbers(english, Qt::LeftToRight), QStringLiteral("-6.21462-84.20214"));
}
