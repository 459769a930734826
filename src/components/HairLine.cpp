#include "components/HairLine.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <cmath>

namespace {

// The line as the software renderer's painter draws it: unsmoothed, so a fill one device
// pixel high covers exactly one row of pixels whatever fraction its position carries.
class HairLinePainterNode : public QSGRenderNode
{
public:
    explicit HairLinePainterNode(QQuickWindow *window) : m_window(window) {}

    void set(const QRectF &rect, const QColor &color)
    {
        m_rect = rect;
        m_color = color;
        markDirty(DirtyMaterial);
    }

    void render(const RenderState *state) override
    {
        // What the clips around the line and the frame's changes leave of it, in the
        // window's coordinates. The renderer calls even for a line wholly outside a clip
        // (a list's last divider scrolled below its edge), with an empty region.
        const QRegion *clip = state->clipRegion();
        if (clip && clip->isEmpty())
            return;
        QSGRendererInterface *renderer = m_window->rendererInterface();
        auto *painter = static_cast<QPainter *>(
            renderer->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The painter goes on to draw the rest of the scene, smoothed.
        painter->save();
        if (clip) {
            // Set before the line's own transform, as the region is in the window's
            // coordinates; only the world transform is reset, as a layer's painter maps its
            // window onto the layer's image.
            painter->setWorldTransform(QTransform());
            painter->setClipRegion(*clip, Qt::IntersectClip);
        }
        painter->setWorldTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(m_rect, m_color);
        painter->restore();
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

private:
    QQuickWindow *m_window;
    QRectF m_rect;
    QColor m_color;
};

bool paintedBySoftware(const QQuickWindow *window)
{
    return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

HairLine::HairLine(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    updateImplicitSize();
}

void HairLine::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void HairLine::setVertical(bool vertical)
{
    if (m_vertical == vertical)
        return;
    m_vertical = vertical;
    updateImplicitSize();
    update();
    emit verticalChanged();
}

void HairLine::setPoints(qreal points)
{
    points = qMax(points, qreal(0));
    if (m_points == points)
        return;
    m_points = points;
    updateImplicitSize();
    update();
    emit pointsChanged();
    emit thicknessChanged();
}

int HairLine::devicePixels(qreal points, qreal ratio)
{
    // Halves round up; the tolerance keeps a product that is a half in decimals from
    // rounding down for its binary error.
    return qMax(1, int(std::floor(points * ratio + 0.5 + 1e-6)));
}

qreal HairLine::thickness() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSizeF perPoint = pixelsPerPoint();
    return devicePixels(m_points, ratio) / (m_vertical ? perPoint.width() : perPoint.height());
}

QRectF HairLine::onWholePixels(const QRectF &rect) const
{
    if (!window())
        return rect;
    const QSizeF perPoint = pixelsPerPoint();
    const auto whole = [](qreal points, qreal pixelsPerPoint) {
        return std::round(points * pixelsPerPoint) / pixelsPerPoint;
    };
    return QRectF(whole(rect.x(), perPoint.width()), whole(rect.y(), perPoint.height()),
                  whole(rect.width(), perPoint.width()), whole(rect.height(), perPoint.height()));
}

void HairLine::updateImplicitSize()
{
    // A hairline takes one pixel at the device pixel ratio in a layout, whatever the
    // window's size, so that resizing the window moves nothing laid out below it.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal across = m_points > 0 ? m_points : devicePixels(0, ratio) / ratio;
    setImplicitSize(m_vertical ? across : 0, m_vertical ? 0 : across);
}

QSizeF HairLine::pixelsPerPoint() const
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    if (!window() || paintedBySoftware(window()))
        return {ratio, ratio};
    // A GPU renderer spreads the window's points, taken whole, over its whole device
    // pixels: 393 points wide are 590 pixels at 1.5, not 589.5, and a line two pixels
    // thick at the ratio came out a shade wider, three where its edges fell on the
    // centres of pixels.
    const QSize pixels = window()->size() * ratio;
    const QSize points = pixels / ratio;
    return {points.width() > 0 ? qreal(pixels.width()) / points.width() : ratio,
            points.height() > 0 ? qreal(pixels.height()) / points.height() : ratio};
}

QRectF HairLine::lineRect() const
{
    // Centred on the points the layout gave: what the whole pixels take over or short of
    // those points is shared between both sides (a quarter of a pixel each at most), so
    // that a line just above a list's clipped edge is not cut.
    const qreal across = thickness();
    const qreal offset = m_points > 0 ? (m_points - across) / 2 : 0;
    return m_vertical ? QRectF(offset, 0, across, height()) : QRectF(0, offset, width(), across);
}

void HairLine::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemSceneChange) {
        disconnect(m_windowWidthChanged);
        disconnect(m_windowHeightChanged);
        if (data.window) {
            const auto remap = [this] {
                update();
                emit thicknessChanged();
            };
            m_windowWidthChanged = connect(data.window, &QWindow::widthChanged, this, remap);
            m_windowHeightChanged = connect(data.window, &QWindow::heightChanged, this, remap);
        }
    }
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        updateImplicitSize();
        update();
        emit thicknessChanged();
    }
    QQuickItem::itemChange(change, data);
}

QSGNode *HairLine::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    const QRectF rect = lineRect();
    if (rect.isEmpty()) {
        delete old;
        return nullptr;
    }
    if (paintedBySoftware(window())) {
        auto *node = static_cast<HairLinePainterNode *>(old);
        if (!node)
            node = new HairLinePainterNode(window());
        node->set(rect, m_color);
        return node;
    }
    // A GPU fills the pixels whose centres the quad covers: one row for one pixel's height.
    auto *node = static_cast<QSGRectangleNode *>(old);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(rect);
    node->setColor(m_color);
    return node;
}
