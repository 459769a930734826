#pragma once

#include <QColor>
#include <QQuickItem>

#include <QtQml/qqmlregistration.h>

// A divider one device pixel thick wherever the layout puts it, at any desktop scale.
// Horizontal unless `vertical`; set the other dimension (width, or height when vertical)
// as for any item.
//
//   HairLine { width: parent.width; color: "#C6C6C8" }
//
// A Rectangle cannot be one: Qt Quick's software renderer, used where there is no GPU,
// widens every rectangle to whole logical pixels (two device pixels on a desktop scaled
// twice, one or two at 1.25 and 1.5), and smooths any other fill over two pixel rows.
class HairLine : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool vertical READ vertical WRITE setVertical NOTIFY verticalChanged)
    // One device pixel in the item's units: 1 / the window's device pixel ratio.
    Q_PROPERTY(qreal thickness READ thickness NOTIFY thicknessChanged)
public:
    explicit HairLine(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool vertical() const { return m_vertical; }
    void setVertical(bool vertical);
    qreal thickness() const;

signals:
    void colorChanged();
    void verticalChanged();
    void thicknessChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void updateImplicitSize();
    QRectF lineRect() const;

    QColor m_color = Qt::black;
    bool m_vertical = false;
};
