#pragma once

#include <QColor>
#include <QQuickItem>

#include <QtQml/qqmlregistration.h>

// A divider one device pixel thick wherever the layout puts it, at any desktop scale, or
// `points` thick: the whole number of device pixels nearest to that many points, one at
// least (a 1-point line is 1 pixel at 1 and 1.25, 2 at 1.5 and 2), so that every line of a
// list has the same thickness wherever it falls. Horizontal unless `vertical`; set the
// other dimension (width, or height when vertical) as for any item.
//
//   HairLine { width: parent.width; color: "#C6C6C8" }
//   HairLine { width: parent.width; points: 1; color: "#8E8E93" }
//
// A Rectangle cannot be one: Qt Quick's software renderer, used where there is no GPU,
// widens every rectangle to whole logical pixels (two device pixels on a desktop scaled
// twice, one or two at 1.25 and 1.5), and smooths any other fill over two pixel rows; the
// OpenGL renderer draws a one-point rectangle one or two pixels thick at 1.25 and 1.5, as
// its fractional position falls.
class HairLine : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY verticalChanged)
    // The line's thickness in points; 0 (the default) for one device pixel. The item
    // takes that many points in a layout, and the line is drawn centred on them.
    Q_PROPERTY(qreal points READ points WRITE setPoints NOTIFY pointsChanged)
    // The drawn thickness in the item's units: whole device pixels over the device pixels
    // per point that the window's renderer maps across the line (a GPU renderer spreads
    // the window's points over its whole pixels: a shade more or less than the device
    // pixel ratio where those points make no whole number of pixels).
    Q_PROPERTY(qreal thickness READ thickness NOTIFY thicknessChanged)
public:
    explicit HairLine(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical);
    qreal points() const { return m_points; }
    void setPoints(qreal points);
    qreal thickness() const;
    // Device pixels of a line `points` thick (0: a hairline) at `ratio` device pixels per
    // point.
    static int devicePixels(qreal points, qreal ratio);
    // `rect`, in the scene's points, moved and sized to the nearest whole device pixels as
    // the window's renderer maps points onto them, the mapping the line itself is drawn
    // by: a box placed there, with a border as thick as a one-point line, has every edge
    // of its border on an edge of a pixel. Unchanged while the line is in no window.
    Q_INVOKABLE QRectF onWholePixels(const QRectF &rect) const;

signals:
    void colorChanged();
    void verticalChanged();
    void pointsChanged();
    void thicknessChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void updateImplicitSize();
    // Device pixels per point along x and along y as the window's renderer maps them.
    QSizeF pixelsPerPoint() const;
    QRectF lineRect() const;

    QColor m_color = Qt::black;
    bool m_vertical = false;
    qreal m_points = 0;
    // The window's size sets how a GPU renderer maps points onto its pixels.
    QMetaObject::Connection m_windowWidthChanged;
    QMetaObject::Connection m_windowHeightChanged;
};
