#include "AppQmlEngine.h"
#include "components/FontMap.h"
#include "TuvalekTest.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The look editor stands on a page of its own: nothing of the screen it is laid over (the
// side menu's rows, the home tab's picture) shows around its cards, in light or dark mode.
namespace {

using LookEditorBackdropTest = TuvalekTest;

TEST_F(LookEditorBackdropTest, NothingOfTheHostShowsThrough)
{
    ASSERT_TRUE(registerApplicationFonts());
    for (int dark : {0, 1}) {
        SCOPED_TRACE(dark);
        store().setInt(QStringLiteral("dark_light"), dark);
        QStringList warnings;
        std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
        QQmlComponent component(engine.get());
        // A host of loud stripes under the editor.
        component.setData(R"(
import QtQuick
import Tuvalek
Item {
    width: 390; height: 844
    Column {
        Repeater {
            model: 40
            Rectangle { width: 390; height: 21; color: index % 2 ? "#FF0000" : "#00FF00" }
        }
    }
    LookCustomization { anchors.fill: parent }
}
)", QUrl(QStringLiteral("qrc:/clock-tests/Backdrop.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto *root = qobject_cast<QQuickItem *>(object.get());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        QQuickWindow window;
        window.resize(390, 844);
        root->setParentItem(window.contentItem());
        ASSERT_TRUE(showAndWaitForFrame(window));
        const QImage frame = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = window.effectiveDevicePixelRatio();
        // Beside the top bar, between the cards and the frame, and at the foot of the page.
        for (const QPoint point : {QPoint(200, 20), QPoint(21, 300), QPoint(21, 500), QPoint(100, 820), QPoint(300, 790)}) {
            const QColor pixel = frame.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
            EXPECT_EQ(pixel.red(), pixel.green()) << point.x() << "," << point.y() << " " << pixel.name().toStdString();
            EXPECT_EQ(pixel.green(), pixel.blue()) << point.x() << "," << point.y() << " " << pixel.name().toStdString();
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    }
}

} // namespace
