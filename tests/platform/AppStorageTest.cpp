#include "platform/AppStorage.h"
#include "platform/SettingsStore.h"
#include "StoreTestHelpers.h"
#include "TuvalekTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

namespace {

using Kind = SettingsStore::Kind;

class AppStorageTest : public TuvalekTest
{
};

TEST_F(AppStorageTest, WritesWithTheBindingsKind)
{
    struct Case
    {
        const char *name;
        AppStorage::Kind binding;
        QVariant written;
        Kind storedKind;
        QVariant stored;
    };
    const Case cases[] = {
        {"int from int", AppStorage::Int, 3, Kind::Int, qlonglong(3)},
        {"int from fraction truncates", AppStorage::Int, 12.9, Kind::Int, qlonglong(12)},
        {"int from negative fraction", AppStorage::Int, -7.5, Kind::Int, qlonglong(-7)},
        {"int from text", AppStorage::Int, QStringLiteral("42"), Kind::Int, qlonglong(42)},
        {"int from bool", AppStorage::Int, true, Kind::Int, qlonglong(1)},
        {"double from int", AppStorage::Double, 10, Kind::Double, 10.0},
        {"double from double", AppStorage::Double, 2.5, Kind::Double, 2.5},
        {"bool from int", AppStorage::Bool, 1, Kind::Bool, true},
        {"bool from text", AppStorage::Bool, QStringLiteral("false"), Kind::Bool, false},
        {"string from int", AppStorage::String, 5, Kind::String, QStringLiteral("5")},
        {"string from text", AppStorage::String, QStringLiteral("ON"), Kind::String,
         QStringLiteral("ON")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppStorage binding("k", c.binding, QVariant());
        binding.setValue(c.written);
        EXPECT_EQ(store().kind("k"), c.storedKind);
        EXPECT_EQ(store().value("k"), c.stored);
        EXPECT_EQ(store().value("k").metaType(), c.stored.metaType());
    }
}

// The adjustment keys are written as doubles by one screen and bound as integers by
// others; the opacity key is written as an integer and bound as a double.
TEST_F(AppStorageTest, MixedKindKeys)
{
    AppStorage fajr("times_adjustment_Fajr", AppStorage::Int, 0);
    store().setDouble("times_adjustment_Fajr", 2.0);
    EXPECT_EQ(fajr.value(), QVariant(qlonglong(2)));
    EXPECT_EQ(store().intValue("times_adjustment_Fajr"), 2);
    store().setDouble("times_adjustment_Fajr", 2.5);
    EXPECT_EQ(fajr.value(), QVariant(0));
    EXPECT_EQ(store().intValue("times_adjustment_Fajr"), 2);

    AppStorage opacity("adjust_hijiri_display_prayer_list_opacity", AppStorage::Double, 10.0);
    store().setInt("adjust_hijiri_display_prayer_list_opacity", 7);
    EXPECT_EQ(opacity.value(), QVariant(7.0));
    EXPECT_EQ(opacity.toInt(), 7);

    AppStorage utc("utc_offset", AppStorage::Double, 0.0);
    store().setDouble("utc_offset", 5.75);
    EXPECT_EQ(utc.toInt(), 5) << "integer reads truncate, never round";
}

TEST_F(AppStorageTest, FollowsTheStoresChangeSignal)
{
    AppStorage a("permission_auto_refresh_home_value", AppStorage::Int, 0);
    AppStorage b("permission_auto_refresh_home_value", AppStorage::Int, 0);
    AppStorage other("save_alarm_state", AppStorage::Int, 0);
    int aCount = 0, bCount = 0, otherCount = 0;
    QObject::connect(&a, &AppStorage::valueChanged, [&] { ++aCount; });
    QObject::connect(&b, &AppStorage::valueChanged, [&] { ++bCount; });
    QObject::connect(&other, &AppStorage::valueChanged, [&] { ++otherCount; });

    // A counter bump re-evaluates every binding of the key, whoever wrote it.
    store().setInt("permission_auto_refresh_home_value", a.toInt() + 1);
    EXPECT_EQ(aCount, 0);
    processEvents();
    EXPECT_EQ(aCount, 1);
    EXPECT_EQ(bCount, 1);
    EXPECT_EQ(otherCount, 0);
    EXPECT_EQ(b.toInt(), 1);

    b.setValue(2);
    processEvents();
    EXPECT_EQ(aCount, 2);
    EXPECT_EQ(bCount, 2);

    b.setValue(2);
    processEvents();
    EXPECT_EQ(aCount, 2) << "an unchanged value is no change";
}

TEST_F(AppStorageTest, ReattachesWhenKeyOrSuiteChanges)
{
    store().setString("city_world_0", "Mecca");
    store().setString("city_world_1", "Medina");
    suite().setString("city_world_1", "Jakarta");
    processEvents();

    AppStorage binding("city_world_0", AppStorage::String, QStringLiteral("none"));
    int changes = 0;
    QObject::connect(&binding, &AppStorage::valueChanged, [&] { ++changes; });

    binding.setKey("city_world_1");
    EXPECT_EQ(binding.value(), QVariant(QStringLiteral("Medina")));
    EXPECT_EQ(changes, 1);

    store().setString("city_world_0", "Istanbul");
    processEvents();
    EXPECT_EQ(changes, 1) << "still following the old key";
    store().setString("city_world_1", "Paris");
    processEvents();
    EXPECT_EQ(changes, 2);

    binding.setSuite(true);
    EXPECT_EQ(binding.value(), QVariant(QStringLiteral("Jakarta")));
    EXPECT_EQ(changes, 3);
    store().setString("city_world_1", "Rome");
    suite().setString("city_world_1", "Cairo");
    processEvents();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(binding.value(), QVariant(QStringLiteral("Cairo")));

    binding.setDefaultValue(QStringLiteral("other"));
    EXPECT_EQ(changes, 4) << "the default is not in use";
    binding.setKey("never_written");
    EXPECT_EQ(binding.value(), QVariant(QStringLiteral("other")));
    EXPECT_EQ(changes, 5);
}

TEST_F(AppStorageTest, ExplicitStoreOutlivedByTheBinding)
{
    auto own = std::make_unique<SettingsStore>(tempPath("own.sqlite"));
    own->setInt("tag_view", 3);
    store().setInt("tag_view", 1);
    AppStorage binding("tag_view", AppStorage::Int, -1, nullptr, own.get());
    EXPECT_EQ(binding.toInt(), 3);
    own.reset();
    EXPECT_EQ(binding.value(), QVariant(-1));
    binding.setValue(9);
    EXPECT_EQ(store().intValue("tag_view"), 1) << "never falls back to another store";
}

// ---------------------------------------------------------------------------------
// From QML, the way screens use it.

class AppStorageQmlTest : public TuvalekTest
{
protected:
    std::unique_ptr<QObject> create(const QByteArray &qml)
    {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

private:
    QQmlEngine m_engine;
};

TEST_F(AppStorageQmlTest, BindsReadsAndWrites)
{
    auto object = create(R"(
        import Tuvalek
        AppStorage {
            key: "language_index"; kind: AppStorage.Int; defaultValue: 5
            property AppStorage widgetCity: AppStorage {
                key: "widgets_city"; kind: AppStorage.String; defaultValue: ""; suite: true
            }
            property int shown: value
            property string city: widgetCity.value
            function write(v) { value = v }
        }
    )");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->property("shown").toInt(), 5);

    store().setInt("language_index", 3);
    EXPECT_EQ(object->property("shown").toInt(), 5) << "updated only when the signal arrives";
    processEvents();
    EXPECT_EQ(object->property("shown").toInt(), 3);

    QMetaObject::invokeMethod(object.get(), "write", Q_ARG(QVariant, QVariant(2)));
    EXPECT_EQ(store().kind("language_index"), Kind::Int);
    EXPECT_EQ(store().intValue("language_index"), 2);
    processEvents();
    EXPECT_EQ(object->property("shown").toInt(), 2);

    // A fractional stored value has no integer reading: the binding shows its default.
    store().setDouble("language_index", 2.5);
    processEvents();
    EXPECT_EQ(object->property("shown").toInt(), 5);

    suite().setString("widgets_city", "Mecca");
    store().setString("widgets_city", "elsewhere");
    processEvents();
    EXPECT_EQ(object->property("city").toString(), "Mecca");
}

} // namespace
