#include "TuvalekTest.h"

#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"

#include <QVariant>

namespace {

class PlaceCalculationMethodTest : public TuvalekTest
{
};

// The method the week is computed with for Paris (its own: the Grand Mosque of Paris's,
// "paris"), by what the switch and the index hold. Only a switch at 0 beside an index of
// the list is a choice by hand: an index that is not there reads 0 (the Egyptian method)
// and one outside the list names nothing, so either is the place's own.
TEST_F(PlaceCalculationMethodTest, OnlyAnIndexOfTheListBesideTheSwitchAtZeroIsAChoiceByHand)
{
    const QString switchKey = QStringLiteral("default_settings_on_off");
    const QString indexKey = QStringLiteral("prayer_times_calculation_method_value_Integer");
    const struct
    {
        const char *name;
        QVariant switchValue;  // invalid: not stored
        QVariant index;
        const char *code;
        bool followsPlace;
    } rows[] = {
        {"chosen by hand", qint64(0), qint64(2), "mwl", false},
        {"chosen by hand, the Egyptian method", qint64(0), qint64(0), "egypt", false},
        {"the index not stored", qint64(0), QVariant(), "paris", true},
        {"the index outside the list", qint64(0), qint64(77), "paris", true},
        {"the index below the list", qint64(0), qint64(-1), "paris", true},
        {"the index as text", qint64(0), QStringLiteral("2"), "paris", true},
        {"the place's own", qint64(1), qint64(2), "paris", true},
        {"the switch not stored", QVariant(), qint64(2), "paris", true},
        {"the switch neither 0 nor 1", qint64(7), qint64(2), "paris", true},
    };
    CitiesController cities;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setString(QStringLiteral("city_country"), QStringLiteral("Paris"));
        store().setString(QStringLiteral("code_country"), QStringLiteral("FR"));
        store().setDouble(QStringLiteral("latitude"), 48.85341);
        store().setDouble(QStringLiteral("longitude"), 2.3488);
        store().remove(switchKey);
        store().remove(indexKey);
        if (row.switchValue.isValid())
            store().setValue(switchKey, row.switchValue);
        if (row.index.isValid())
            store().setValue(indexKey, row.index);
        const PlaceMethod method = PlaceCalculationMethod::choose(store(), cities);
        EXPECT_EQ(method.code, QString::fromLatin1(row.code));
        EXPECT_EQ(method.followsPlace, row.followsPlace);
        EXPECT_FALSE(method.lookupFailed);
    }
}

// The method last used counts as one when the list has its code (in any case), or when it
// is empty (the place's country has none: the library's default); any other text, or a
// value of another kind, is no method.
TEST_F(PlaceCalculationMethodTest, TheMethodLastUsedIsOneTheListHas)
{
    const QString key = QStringLiteral("method_calcul_used_db");
    const struct
    {
        QVariant stored;
        bool held;
    } rows[] = {
        {QStringLiteral("mwl"), true},   {QStringLiteral("MWL"), true},      {QStringLiteral("omanMuscat"), true},
        {QStringLiteral(""), true},      {QStringLiteral("mwk"), false},     {QStringLiteral("kemenag"), false},
        {qint64(2), false},              {QVariant(), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored.toString().toStdString());
        store().remove(key);
        if (row.stored.isValid())
            store().setValue(key, row.stored);
        EXPECT_EQ(PlaceCalculationMethod::holdsMethodCode(store()), row.held);
    }
}

} // namespace
