/*
 * Builds shared views from QML text, reads their properties back as C++ values, and puts some of
 * them in a window to check layout and grabbed pixels. The fixture owns the engine, the created
 * objects and the window, and its warning list is what the QML tests expect to find empty at the
 * end. Language, language index and device idiom are process-wide settings, so a test changes them
 * freely and the teardown puts them back for the next one. The remaining tests check fonts, the
 * device kind and the process-wide objects directly from C++.
 */
#include "AppQmlEngine.h"
#include "components/AppLanguage.h"
#include "components/DeviceSetting.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "components/SharedObjects.h"
#include "TuvalekTest.h"

#include "platform/DeviceLocationManager.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QRawFont>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

namespace {

// Creates QML from text in a fresh engine and collects every warning it prints.
class QmlFixture : public TuvalekTest
{
protected:
    // A failed font registration leaves here before the engine exists, and GoogleTest then skips
    // the test body but still runs TearDown, which copes with an empty engine pointer.
    void SetUp() override
    {
        TuvalekTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        // Texts start in English: the language tests below get "World Cities" under 2, Arabic
        // under 1 and Turkish under 5.
        LanguageManager::instance()->apply(2);
        m_engine = makeAppQmlEngine(m_warnings);
    }

    // Takes things down in the reverse of their dependence: created objects first, then the window
    // that showed them, then the engine, which must outlive what it created. The static settings
    // are reset as well, since they would otherwise carry over into later tests in the same
    // process.
    void TearDown() override
    {
        DeviceSetting::setIdiomOverride(std::nullopt);
        AppLanguage::setAppLanguageIndex(0);
        m_objects.clear();
        m_window.reset();
        m_engine.reset();
        LanguageManager::instance()->apply(2);
        TuvalekTest::TearDown();
    }

    // Compiles the text after two imports, so a body may begin with further imports of its own.
    // The returned pointer is borrowed: m_objects owns the item until it is cleared or the test
    // ends. Returns null when creation fails or the root is not a QQuickItem; in that last case
    // the object is deleted on return.
    QQuickItem *create(const QString &body)
    {
        QQmlComponent component(m_engine.get());
        component.setData(("import QtQuick\nimport Tuvalek\n" + body).toUtf8(),
                          QUrl(QStringLiteral("qrc:/shell-tests/Sample.qml")));
        std::unique_ptr<QObject> object(component.create());
        // Errors that stop a component from loading are kept on the component itself, so they are
        // copied out before it goes out of scope.
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        auto *item = qobject_cast<QQuickItem *>(object.get());
        // Ownership moves but the address stays the same, so `item` is still valid afterwards.
        if (item)
            m_objects.push_back(std::move(object));
        // Lets work queued during creation run before the caller looks at the item.
        processEvents();
        return item;
    }

    // Layouts arrange their items only in a window, before a frame is drawn.
    bool showInWindow(QQuickItem *item)
    {
        // A second call destroys the earlier window here.
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(390, 844);
        // This sets the visual parent only; m_objects goes on owning the item, so the window does
        // not delete it.
        item->setParentItem(m_window->contentItem());
        return showAndWaitForFrame(*m_window);
    }

    // Searches the QObject tree at every depth and returns an empty string when there is no text,
    // which then fails the caller's comparison.
    static QString textOf(QQuickItem *root)
    {
        // The first Text item inside the view.
        for (QQuickItem *child : root->findChildren<QQuickItem *>()) {
            // The class behind Text is private to Qt, so it is recognised by its meta-object name,
            // which also matches types derived from it.
            if (child->inherits("QQuickText"))
                return child->property("text").toString();
        }
        return {};
    }

    // Declared before the objects and the window, so plain member destruction would also release
    // the engine after them.
    std::unique_ptr<QQmlEngine> m_engine;
    std::vector<std::unique_ptr<QObject>> m_objects;
    // Null until showInWindow() is called.
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};

} // namespace

TEST_F(QmlFixture, EverySharedViewLoadsWithoutWarnings)
{
    const char *views[] = {
        R"(TextView { text: "WORLD_CITIES"; font: "Rubik-Medium"; size: 17; foregroundColor: "#2EB3E2" })",
        R"(LabelView { text: "Fajr"; font: "Roboto-Regular"; size: 20; foreground_Color: "#000000" })",
        R"(LabelView { width: 40; text: "ATHAN_AND_REMINDERS"; font: "Roboto-Regular"; size: 20; foreground_Color: "" })",
        R"(LabelPrayerList { spacing: 26; prayerTime: "05:12"; fontPrayerTime: "Rubik-Medium"; sizePrayerTime: 17;
             foregroundColorPrayerTime: "#000000"; prayerName: "Fajr"; fontPrayerName: "Rubik-Medium";
             sizePrayerName: 17; foregroundColorPrayerName: "#000000" })",
        R"(ButtonToggle { circleColor: "#2EB3E2"; isONorOFF: true; foregroundColor: "#FFFFFF" })",
        R"(CircleNextToLabel { spacing: 10; circleColor: "#2EB3E2"; widthBigCircle: 24; heightBigCircle: 24;
             widthSmallCircle: 10; heightSmallCircle: 10; circleONOrOFF: true; text: "USE_24_HOUR_FORMAT_13_00";
             font: "Roboto-Regular"; size: 17; foreground_Color: "#000000"; background_Color: "#FFFFFF" })",
        R"(ShowingIconPlayerCom {})",
    };
    // Warnings pile up over all the views and are checked once after the loop, so a message
    // printed for one view may include those of the views before it.
    for (const char *view : views) {
        SCOPED_TRACE(view);
        QQuickItem *item = create(QString::fromUtf8(view));
        ASSERT_NE(item, nullptr) << m_warnings.join('\n').toStdString();
        EXPECT_GT(item->implicitWidth(), 0.0);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

TEST_F(QmlFixture, SharedObjectsAreReachableFromQml)
{
    // Both settings are made before the item exists, because its bindings read them while it is
    // being created.
    DeviceSetting::setIdiomOverride(DeviceSetting::Idiom::Tablet);
    AppLanguage::setAppLanguageIndex(4);
    QQuickItem *item = create(R"(Item {
        property color c: UIColor.initWithHex("#2EB3E2", 1.0)
        property color black: UIColor.initWithHex("")
        property string k: DeviceSetting.deviceKind()
        property int i: AppLanguage.appLanguageIndex
        property bool r: LanguageManager.rightToLeft
        property font f: FontMap.font("Rubik-Medium", 17)
    })");
    ASSERT_NE(item, nullptr) << m_warnings.join('\n').toStdString();
    // The hex pairs read as 2E = 46, B3 = 179 and E2 = 226.
    EXPECT_EQ(item->property("c").value<QColor>(), QColor(46, 179, 226));
    EXPECT_EQ(item->property("black").value<QColor>(), QColor(0, 0, 0));
    EXPECT_EQ(item->property("k").toString(), QStringLiteral("iPad"));
    EXPECT_EQ(item->property("i").toInt(), 4);
    EXPECT_FALSE(item->property("r").toBool());
    const QFont font = item->property("f").value<QFont>();
    EXPECT_EQ(font.family(), QStringLiteral("Rubik"));
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_EQ(font.pixelSize(), 17);
    // Only the index changes here. `i` is bound to it and goes from 4 to 1, while rightToLeft
    // stays false because the language applied in SetUp is still 2.
    AppLanguage::setAppLanguageIndex(1);
    EXPECT_TRUE(item->property("r").toBool() == false) << "the window's direction follows the setting, not the copy";
    EXPECT_EQ(item->property("i").toInt(), 1);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

TEST_F(QmlFixture, TextsAreLookedUpAndFollowTheLanguage)
{
    QQuickItem *text = create(R"(TextView { text: "WORLD_CITIES"; font: "Roboto-Regular"; size: 17 })");
    // This text is no key in the catalogue, so it has to come through unchanged, as does the
    // made-up key on the next line.
    QQuickItem *label = create(R"(LabelView { text: "Makkah, Saudi Arabia"; font: "Roboto-Regular"; size: 17 })");
    QQuickItem *missing = create(R"(LabelView { text: "NO_ENTRY_FOR_THIS_KEY"; font: "Roboto-Regular"; size: 17 })");
    ASSERT_TRUE(text && label && missing);
    EXPECT_EQ(textOf(text), QStringLiteral("World Cities"));
    EXPECT_EQ(textOf(label), QStringLiteral("Makkah, Saudi Arabia"));
    EXPECT_EQ(textOf(missing), QStringLiteral("NO_ENTRY_FOR_THIS_KEY"));

    // The engine is registered before the language changes. The same item is then read again
    // without being recreated, so its text has to change in place.
    LanguageManager::instance()->addEngine(m_engine.get());
    LanguageManager::instance()->apply(1);
    processEvents();
    EXPECT_EQ(textOf(text), QStringLiteral("مدن العالم"));
    LanguageManager::instance()->apply(5);
    processEvents();
    EXPECT_EQ(textOf(text), QStringLiteral("Dünya Şehirleri"));
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

TEST_F(QmlFixture, LabelIconNeverTakesRoom)
{
    QQuickItem *label = create(R"(LabelView { text: "Fajr"; font: "Roboto-Regular"; size: 20 })");
    ASSERT_NE(label, nullptr);
    // No icon is given, so an image inside the label must have no size; otherwise it would widen
    // the label beside its text.
    for (QQuickItem *child : label->findChildren<QQuickItem *>()) {
        if (child->inherits("QQuickImage")) {
            EXPECT_EQ(child->width(), 0.0);
            EXPECT_EQ(child->height(), 0.0);
        }
    }
    for (QQuickItem *child : label->findChildren<QQuickItem *>()) {
        if (child->inherits("QQuickText")) {
            // The label rounds its text's width up to a whole number: a text 30.2 wide makes a
            // label 31 wide, so the text always fits.
            EXPECT_EQ(label->implicitWidth(), std::ceil(child->implicitWidth()));
        }
    }
}

TEST_F(QmlFixture, ToggleShowsTheDotOnlyWhileOn)
{
    QQuickItem *toggle = create(R"(ButtonToggle { circleColor: "#2EB3E2"; isONorOFF: false; foregroundColor: "#FFFFFF" })");
    ASSERT_NE(toggle, nullptr);
    // Counts only direct children, so rectangles nested deeper would not be seen. isVisible()
    // gives the effective state, which takes hidden parents into account.
    const auto dots = [toggle] {
        int visible = 0;
        for (QQuickItem *child : toggle->childItems()) {
            if (child->inherits("QQuickRectangle") && child->isVisible())
                ++visible;
        }
        return visible;
    };
    EXPECT_EQ(dots(), 1) << "only the ring";
    // Bindings on the property are evaluated during this call, so the count can be read at once
    // without processing events.
    toggle->setProperty("isONorOFF", true);
    EXPECT_EQ(dots(), 2) << "ring and dot";
    EXPECT_EQ(toggle->implicitWidth(), 24.0);
    toggle->setProperty("isONorOFF", false);
    EXPECT_EQ(dots(), 1);
}

TEST_F(QmlFixture, FontNamesResolveToTheShippedFiles)
{
    struct FontCase
    {
        const char *name;
        const char *family;
        int weight;
    };
    const FontCase cases[] = {
        {"Roboto-Regular", "Roboto", QFont::Normal},
        {"Roboto-Medium", "Roboto", QFont::Medium},
        {"Rubik-Regular", "Rubik", QFont::Normal},
        {"Rubik-Medium", "Rubik", QFont::Medium},
    };
    for (const FontCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QFont font = FontMap::font(QString::fromLatin1(c.name), 17);
        EXPECT_EQ(font.pixelSize(), 17);
        // QFont holds only what was asked for, while QFontInfo tells what was matched. A font file
        // that failed to register would show up here as another family.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QLatin1String(c.family));
        EXPECT_EQ(info.weight(), c.weight);
        EXPECT_EQ(FontMap::family(QString::fromLatin1(c.name)), QLatin1String(c.family));
    }
    EXPECT_TRUE(QFontDatabase::families().contains(FontMap::arabicFallbackFamily()));
    // An unknown name gives an empty family, and a size of 0 is raised to 1, since QFont accepts
    // only pixel sizes above zero.
    EXPECT_TRUE(FontMap::family(QStringLiteral("Helvetica-Bold")).isEmpty());
    EXPECT_EQ(FontMap::font(QStringLiteral("Helvetica-Bold"), 0).pixelSize(), 1);

    // Rubik carries Arabic and Turkish letters itself.
    const QRawFont rubik = QRawFont::fromFont(FontMap::font(QStringLiteral("Rubik-Medium"), 17));
    // A raw font answers for its own file alone, without the fallback fonts that normal text
    // drawing would use. The letters are alef, lam, ğ, ı and ş.
    for (char16_t ch : {u'\u0627', u'\u0644', u'\u011F', u'\u0131', u'\u015F'})
        EXPECT_TRUE(rubik.supportsCharacter(QChar(ch))) << int(ch);
}

TEST(DeviceSetting, OnlyATabletIsAnIPad)
{
    const std::pair<DeviceSetting::Idiom, const char *> cases[] = {
        {DeviceSetting::Idiom::Phone, "iPhone"},
        {DeviceSetting::Idiom::Tablet, "iPad"},
        {DeviceSetting::Idiom::Other, "iPhone"},
    };
    // The plain mapping and the one that goes through the override must agree for each idiom.
    for (const auto &[idiom, kind] : cases) {
        EXPECT_EQ(DeviceSetting::deviceKindFor(idiom), QLatin1String(kind));
        DeviceSetting::setIdiomOverride(idiom);
        EXPECT_EQ(DeviceSetting::deviceKind(), QLatin1String(kind));
    }
    // This test has no fixture to drop the override, and the checks below need the idiom that is
    // really detected.
    DeviceSetting::setIdiomOverride(std::nullopt);
    // Offscreen there is no touch screen: neither phone nor tablet.
    EXPECT_EQ(DeviceSetting::currentIdiom(), DeviceSetting::Idiom::Other);
    EXPECT_EQ(DeviceSetting::deviceKind(), QStringLiteral("iPhone"));
}

namespace {
// Private to this file, so the test below is the only user of its shared instance and can expect
// exactly one construction. The counter is atomic because either thread may run the constructor.
struct Counted
{
    Counted() { ++made; }
    static inline std::atomic<int> made{0};
};
} // namespace

TEST(SharedObjects, MadeOnceOnFirstUseEvenFromTwoThreads)
{
    Counted *a = nullptr;
    Counted *b = nullptr;
    std::thread first([&a] { a = &processWide<Counted>(); });
    std::thread second([&b] { b = &processWide<Counted>(); });
    // Both joins come before the pointers are read: they are plain variables written by the
    // threads, and the lambdas refer to them on this stack.
    first.join();
    second.join();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Counted::made.load(), 1);
    EXPECT_EQ(&processWide<Counted>(), a);
}

TEST_F(QmlFixture, SharedLocationManagerIsOneObject)
{
    // Set before the first request, so that a manager created by it takes the fake source instead
    // of the platform's.
    PositionSource::setFactory([](QObject *parent) { return std::make_unique<FakePositionSource>(parent); });
    DeviceLocationManager *first = &sharedLocationManager();
    EXPECT_EQ(&sharedLocationManager(), first);
    // Clears the factory, which is static and would otherwise stay in force for later tests.
    PositionSource::setFactory({});
}

TEST_F(QmlFixture, LabelsKeepOneLineAtTheirOwnWidthAndWrapWhenNarrower)
{
    // Layouts round widths to whole pixels; a label laid out at its own width must not
    // lose its last word to a second line.
    QQuickItem *page = create(R"QML(
        import QtQuick.Layouts
        Item {
            width: 358
            ColumnLayout {
                width: 358
                CircleNextToLabel {
                    objectName: "wide"; Layout.fillWidth: true; spacing: 10; circleColor: "#2EB3E2"
                    text: "Format 12 heures (1:00 PM)"; font: "Roboto-Regular"; size: 17
                }
            }
            CircleNextToLabel {
                objectName: "narrow"; y: 100; width: 120; spacing: 10; circleColor: "#2EB3E2"
                text: "Format 12 heures (1:00 PM)"; font: "Roboto-Regular"; size: 17
            }
        })QML");
    ASSERT_NE(page, nullptr) << m_warnings.join('\n').toStdString();
    // Each name must match an objectName in the page, since the row is used without a null check.
    // A row without text gives 0, which fails both expectations below.
    const auto lines = [page](const char *name) {
        auto *row = page->findChild<QQuickItem *>(QString::fromLatin1(name));
        for (QQuickItem *child : row->findChildren<QQuickItem *>()) {
            if (child->inherits("QQuickText"))
                return child->property("lineCount").toInt();
        }
        return 0;
    };
    ASSERT_TRUE(showInWindow(page));
    EXPECT_EQ(lines("wide"), 1);
    EXPECT_GT(lines("narrow"), 1);
    auto *wide = page->findChild<QQuickItem *>(QStringLiteral("wide"));
    auto *narrow = page->findChild<QQuickItem *>(QStringLiteral("narrow"));
    // The extra lines must also reach the row's own height, or whatever is placed below it would
    // overlap the text.
    EXPECT_GT(narrow->height(), wide->height());
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// A half-point divider shows wherever the layout puts it: at least one whole device
// pixel, whatever fraction its position carries.
TEST_F(QmlFixture, HairLinesShowAtFractionalPositions)
{
    QQuickItem *root = create(R"(
Item {
    width: 200; height: 120
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    HairLine { y: 10.3; width: 200; color: "#000000" }
    HairLine { y: 20.5; width: 200; color: "#000000" }
    HairLine { y: 30.75; width: 200; color: "#000000" }
    HairLine { y: 40.25; width: 200; color: "#000000" }
    HairLine { vertical: true; x: 100.5; y: 60; height: 50; color: "#000000" }
    HairLine { vertical: true; x: 150.7; y: 60; height: 50; color: "#000000" }
})");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(showInWindow(root));
    // The picture is measured in device pixels and the QML positions in points, hence the factor
    // `ratio` in the lookups below.
    const QImage frame = m_window->grabWindow();
    ASSERT_FALSE(frame.isNull());
    const qreal ratio = m_window->effectiveDevicePixelRatio();
    const auto dark = [&frame](int x, int y) { return qGray(frame.pixel(x, y)) < 128; };
    for (qreal y : {10.3, 20.5, 30.75, 40.25}) {
        SCOPED_TRACE(y);
        bool seen = false;
        // Looks at four rows around the expected place, as the line may be rounded either way. For
        // 10.3 at ratio 1 these are rows 9 to 12, well short of the next line at 20.5. Column 50
        // is clear of the upright lines.
        for (int row = int(y * ratio) - 1; row <= int(y * ratio) + 2; ++row)
            seen = seen || dark(int(50 * ratio), row);
        EXPECT_TRUE(seen);
    }
    for (qreal x : {100.5, 150.7}) {
        SCOPED_TRACE(x);
        bool seen = false;
        // Height 80 lies within the upright lines, which run from 60 to 110, and below all the
        // level ones.
        for (int column = int(x * ratio) - 1; column <= int(x * ratio) + 2; ++column)
            seen = seen || dark(column, int(80 * ratio));
        EXPECT_TRUE(seen);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// The line over an alert's "Dismiss" button runs from one side of the alert to the
// other, a whole device pixel thick and not smoothed: half a pixel showed broken
// wherever the centred alert happened to put it. In English and Arabic.
TEST_F(QmlFixture, TheLineOverDismissIsAWholePixelAcrossTheAlert)
{
    for (const int language : {2, 1}) {
        SCOPED_TRACE(language);
        // Texts and the language index are separate settings, and setting the index does not
        // change the applied language, so each round sets both.
        LanguageManager::instance()->apply(language);
        AppLanguage::setAppLanguageIndex(language);
        // Drops the previous round's page before its window, in the same order as TearDown; in the
        // first round both are empty.
        m_objects.clear();
        m_window.reset();
        QQuickItem *root = create(R"(
Item {
    width: 390; height: 843
    DismissAlert {
        shown: true
        titleKey: "SETTINGS_CANNOT_BE_SAVED"
        message: qsTrId("SETTINGS_READ_ONLY")
    }
})");
        ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
        ASSERT_TRUE(showInWindow(root));
        QQuickItem *line = nullptr;
        // Follows visual children rather than QObject children, since a popup is shown in the
        // window's item tree and not beneath the item that declares it. It is a std::function so
        // that it can call itself.
        std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String("dismissAlertLine"))
                line = item;
            for (QQuickItem *child : item->childItems())
                find(child);
        };
        // Starts one level above the content item when there is one, so that its siblings are
        // searched too.
        find(m_window->contentItem()->parentItem() ? m_window->contentItem()->parentItem() : m_window->contentItem());
        ASSERT_NE(line, nullptr);
        const QRectF box = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
        QQuickItem *alert = line->parentItem();
        // Climbs to the popup's own item, whose edges the line must reach. The test on
        // parentItem() keeps the pointer from becoming null at the top of the tree.
        while (alert && alert->parentItem() && !alert->inherits("QQuickPopupItem"))
            alert = alert->parentItem();
        ASSERT_NE(alert, nullptr);
        const QRectF alertBox = alert->mapRectToScene(QRectF(0, 0, alert->width(), alert->height()));
        EXPECT_NEAR(box.left(), alertBox.left(), 0.5);
        EXPECT_NEAR(box.right(), alertBox.right(), 0.5);
        // Drawn over whole device pixels.
        EXPECT_GE(line->height() * m_window->effectiveDevicePixelRatio(), 1.0 - 1e-6);
        EXPECT_FALSE(line->antialiasing());
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}
