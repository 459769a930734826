#include "components/UIColor.h"

#include <gtest/gtest.h>

namespace {

struct HexCase
{
    const char *text;
    int red, green, blue;
};

// The reading rules of a hexadecimal text scanner: one "#" skipped, whitespace trimmed,
// optional 0x, digits up to the first non-hex character, low 24 bits kept.
const HexCase kHexCases[] = {
    {"#2EB3E2", 46, 179, 226},
    {"2EB3E2", 46, 179, 226},
    {"  #2EB3E2\n", 46, 179, 226},
    {"#2eb3e2", 46, 179, 226},
    {"#808080", 128, 128, 128},
    {"#00BFFF", 0, 191, 255},
    {"#FFB800", 255, 184, 0},
    {"#FFF", 0, 15, 255},          // not expanded: 0x000FFF
    {"#80FF0000", 255, 0, 0},      // only the last six digits count
    {"#12G456", 0, 0, 18},         // digits stop at G: 0x12
    {"#0x2EB3E2", 46, 179, 226},
    {"0X2EB3E2", 46, 179, 226},
    {"# 2EB3E2", 46, 179, 226},    // the scanner skips blanks before the number
    {"", 0, 0, 0},
    {"#", 0, 0, 0},
    {"##2EB3E2", 0, 0, 0},         // only one number sign is skipped
    {"blue", 0, 0, 0xB},           // "b" is a digit, "l" stops the number
    {"zz2EB3E2", 0, 0, 0},
    {"#0x", 0, 0, 0},
    {"#FFFFFFFFFFFFFFFFF", 255, 255, 255},     // 17 digits: saturates, white
    {"#00000000000000000002EB3E2", 46, 179, 226}, // leading zeros are not significant
};

} // namespace

TEST(UIColor, ReadsHexTextLikeAScanner)
{
    for (const HexCase &c : kHexCases) {
        SCOPED_TRACE(c.text);
        const QColor color = UIColor::initWithHex(QString::fromUtf8(c.text), 1.0);
        ASSERT_TRUE(color.isValid());
        EXPECT_EQ(color.red(), c.red);
        EXPECT_EQ(color.green(), c.green);
        EXPECT_EQ(color.blue(), c.blue);
        EXPECT_DOUBLE_EQ(color.alphaF(), 1.0);
    }
}

TEST(UIColor, KeepsTheAlphaAndTheExactFractions)
{
    const QColor half = UIColor::initWithHex(QStringLiteral("#2EB3E2"), 0.5);
    EXPECT_NEAR(half.alphaF(), 0.5, 1e-4);
    EXPECT_NEAR(half.redF(), 46 / 255.0, 1e-4);
    EXPECT_NEAR(half.greenF(), 179 / 255.0, 1e-4);
    EXPECT_NEAR(half.blueF(), 226 / 255.0, 1e-4);

    EXPECT_DOUBLE_EQ(UIColor::initWithHex(QString(), 0.0).alphaF(), 0.0);
    // Out-of-range alphas are clamped rather than giving an invalid colour.
    EXPECT_TRUE(UIColor::initWithHex(QStringLiteral("#000000"), 3.0).isValid());
    EXPECT_DOUBLE_EQ(UIColor::initWithHex(QStringLiteral("#000000"), -1.0).alphaF(), 0.0);
}

TEST(UIColor, ScanSaturatesBeyond64Bits)
{
    EXPECT_EQ(UIColor::scanHex(QStringLiteral("FFFFFFFFFFFFFFFF")), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(UIColor::scanHex(QStringLiteral("10000000000000000")), 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(UIColor::scanHex(QStringLiteral("#80FF0000")), 0x80FF0000ull);
}
