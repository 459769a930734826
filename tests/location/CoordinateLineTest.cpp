#include "TuvalekTest.h"
#include "components/FontMap.h"
#include "location/CitySearchModel.h"

#include <QGlyphRun>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

// A search row's coordinates as they are drawn: a negative number keeps its minus
// ahead of its digits in an Arabic line, whatever locale the process runs in.
namespace {

// The minus and the first digit of `number` in the drawn order, left to right, of
// `line` laid out in the given paragraph direction.
QString drawnOrderOfSign(const QString &line, Qt::LayoutDirection direction)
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
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> minus = run.rawFont().glyphIndexesForString(QStringLiteral("-"));
        const QList<quint32> eight = run.rawFont().glyphIndexesForString(QStringLiteral("8"));
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            if (!minus.isEmpty() && glyphs[i] == minus.first())
                placed.append({positions[i].x(), u'-'});
            if (!eight.isEmpty() && glyphs[i] == eight.first())
                placed.append({positions[i].x(), u'8'});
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

TEST_F(CoordinateLineTest, NegativeNumbersReadFromTheirSignInEveryLocale)
{
    const QString latitude = QString::fromUtf8("خط العرض");
    const QString longitude = QString::fromUtf8("خط الطول");
    for (const char *locale : {"ar", "en_US", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const QString line = CitySearchModel::coordinateLine(latitude, QStringLiteral("39.75895"), longitude,
                                                             QStringLiteral("-84.20214"));
        // Drawn right to left, as a label in Arabic letters makes the line: "-84.20214".
        EXPECT_EQ(drawnOrderOfSign(line, Qt::RightToLeft), QStringLiteral("-88")) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromUtf8("، "))) << line.toStdString();
    }
    // English labels: the line as it stands.
    QLocale::setDefault(QLocale(QStringLiteral("ar")));
    EXPECT_EQ(CitySearchModel::coordinateLine(QStringLiteral("Latitude"), QStringLiteral("39.75895"),
                                              QStringLiteral("Longitude"), QStringLiteral("-84.20214")),
              QStringLiteral("Latitude: 39.75895, Longitude: -84.20214"));
}
