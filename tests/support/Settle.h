#pragma once

#include "shell/PresentationStack.h"
#include "shell/PressRouter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

// Waits for the state the next step of a test needs rather than for a fixed time: on a
// machine loaded by other work a sheet may take seconds to rise and a queued answer
// seconds to come, and a test that slept for the usual time would act on what is not
// there yet. Every wait ends as soon as its state holds, so an idle machine runs no slower.
namespace Settle {

// Far past what any of these states takes on a machine running several times more work
// than it has cores: only a fault, never load, runs it out.
inline constexpr int kMsecs = 30000;

// Runs the event loop until `done` holds; whether it did within `msecs`.
inline bool until(const std::function<bool()> &done, int msecs = kMsecs)
{
    return QTest::qWaitFor(done, msecs);
}

// Counts the events the main thread delivers while it is installed.
class DeliveredEvents : public QObject
{
public:
    DeliveredEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~DeliveredEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    int take()
    {
        const int delivered = m_count;
        m_count = 0;
        return delivered;
    }

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// Runs the work queued in this thread (queued signals, zero-interval timers, and whatever
// that work queues in turn) until a pass delivers nothing. Timers with an interval are not
// waited for: a test that needs one waits for what it does. Objects given to deleteLater()
// stay, as they do outside an event loop, for a test may still hold them.
inline void events()
{
    DeliveredEvents delivered;
    // A loop that queues itself for ever still ends: far more passes than any chain of
    // answers in this application takes.
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (delivered.take() == 0)
            return;
    }
}

// Asks `window` for a frame and waits until it is drawn (animations advance with each
// frame); whether one was drawn within `msecs`.
inline bool nextFrame(QQuickWindow &window, int msecs = kMsecs)
{
    // A window that is not shown draws nothing; its timers still run a moment.
    if (!window.isExposed()) {
        QTest::qWait(20);
        return false;
    }
    QEventLoop loop;
    bool drawn = false;
    const QMetaObject::Connection swapped = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        drawn = true;
        loop.quit();
    });
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
    QObject::disconnect(swapped);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drawn;
}

// Where an item stands and how it shows: what a slide, a fade, a flick or a layout changes
// (a turning spinner's rotation is left out, so that it does not count as movement).
struct Pose
{
    QQuickItem *item;
    QRectF box;
    qreal opacity;
    qreal scale;
    qreal contentX;
    qreal contentY;
    bool operator==(const Pose &) const = default;
};

inline Pose poseOf(QQuickItem *item)
{
    return {item,
            QRectF(item->x(), item->y(), item->width(), item->height()),
            item->opacity(),
            item->scale(),
            item->property("contentX").toReal(),
            item->property("contentY").toReal()};
}

// Whether a list that keeps its current item within a range (a pager, a row of looks)
// is still bringing that item there. The swing to a page chosen by its index (a key, a
// page dot, a test) is no flick: the list's `moving` stays false meanwhile, and a few
// frames alike in the swing's slow end or its turn past the last page can look still.
inline bool swingingToItsCurrentItem(const QQuickItem *list)
{
    constexpr int kStrictlyEnforceRange = 2;
    if (!list->inherits("QQuickListView") || list->property("highlightRangeMode").toInt() != kStrictlyEnforceRange)
        return false;
    const auto *current = qvariant_cast<QQuickItem *>(list->property("currentItem"));
    if (!current || list->width() <= 0 || list->height() <= 0)
        return false;
    const QPointF at = list->mapFromItem(current, QPointF(0, 0));
    const bool across = list->property("orientation").toInt() == Qt::Horizontal;
    const qreal length = across ? list->width() : list->height();
    const qreal size = across ? current->width() : current->height();
    const bool fromTheEnd = across ? list->property("effectiveLayoutDirection").toInt() == Qt::RightToLeft
                                   : list->property("verticalLayoutDirection").toInt() == 1; // BottomToTop
    const qreal start = fromTheEnd ? length - (across ? at.x() : at.y()) - size : (across ? at.x() : at.y());
    const qreal begin = list->property("preferredHighlightBegin").toReal();
    const qreal end = list->property("preferredHighlightEnd").toReal();
    // An item longer than its range starts where the range begins; a shorter one lies within it.
    if (size >= end - begin)
        return qAbs(start - begin) >= 0.5;
    return start < begin - 0.5 || start + size > end + 0.5;
}

// Whether an item is in a state that an animation or a page change is carrying on: a page
// stack changing pages, a list moving or swinging to its current item, a popup (a sheet,
// a drawer, a menu) shown but not yet opened, that is still in its enter or exit
// transition.
inline bool busy(const QQuickItem *item)
{
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    if (item->inherits("QQuickPopupItem") && item->parent() && item->parent()->inherits("QQuickPopup")
        && item->parent()->property("visible").toBool() && !item->parent()->property("opened").toBool())
        return true;
    if (swingingToItsCurrentItem(item))
        return true;
    return item->inherits("QQuickFlickable") && item->property("moving").toBool();
}

// `item`, its ancestors and every item drawn beneath it.
inline QList<Pose> posesOf(QQuickItem *item)
{
    QList<Pose> poses;
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        poses.append(poseOf(up));
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
        if (!at->isVisible())
            return;
        poses.append(poseOf(at));
        for (QQuickItem *child : at->childItems())
            walk(child);
    };
    walk(item);
    return poses;
}

inline bool anyBusy(QQuickItem *item)
{
    bool found = false;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
        if (found || !at->isVisible())
            return;
        found = busy(at);
        for (QQuickItem *child : at->childItems())
            walk(child);
    };
    walk(item);
    for (QQuickItem *up = item->parentItem(); up && !found; up = up->parentItem())
        found = busy(up);
    return found;
}

// Until `item` (by default the whole window, its popups included) stands still: nothing
// under it or around it busy (see busy()), and nothing moved, resized or faded over two
// frames in a row. Whether it did within `msecs`; false as soon as the item is found freed
// (its page closed, its loader or list let it go), which the caller then must not touch.
inline bool still(QQuickWindow &window, QQuickItem *item = nullptr, int msecs = kMsecs)
{
    const QDeadlineTimer deadline(msecs);
    QQuickItem *root = window.contentItem()->parentItem() ? window.contentItem()->parentItem() : window.contentItem();
    const QPointer<QQuickItem> watched = item ? item : root;
    events();
    if (!watched)
        return false;
    QList<Pose> last = posesOf(watched);
    int quietFrames = 0;
    while (!deadline.hasExpired()) {
        nextFrame(window, int(std::max<qint64>(1, deadline.remainingTime())));
        events();
        if (!watched)
            return false;
        const QList<Pose> now = posesOf(watched);
        quietFrames = now == last && !anyBusy(watched) ? quietFrames + 1 : 0;
        if (quietFrames >= 2)
            return true;
        last = now;
    }
    return false;
}

// Until the clicks and the Escape dropped after a screen left are taken again; whether
// they were within `msecs`.
inline bool inputTaken(int msecs = kMsecs)
{
    return until([] {
        return !PressRouter::instance()->inputGuarded() && !PresentationStack::instance()->escapeGuarded();
    }, msecs);
}

// The point of `item` a click aims at. An item that was not found, or was freed before
// the caller looked again, fails the test here, and the click goes outside the window
// rather than through a null pointer.
inline QPoint centreOf(const QQuickItem *item)
{
    if (!item) {
        ADD_FAILURE() << "no item to aim a click at: it was not found, or it was freed";
        return QPoint(-1, -1);
    }
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Until a click at `item`'s centre reaches it: the window is shown, the item drawn and
// enabled and still, it belongs to the topmost screen there, and the clicks dropped after
// a screen leaves are taken again. Whether it came within `msecs`; false as soon as the
// item is found freed, which the caller then must not touch. When true, the item is there
// to be read.
inline bool clickable(QQuickWindow &window, QQuickItem *item, int msecs = kMsecs)
{
    const QDeadlineTimer deadline(msecs);
    const QPointer<QQuickItem> guarded = item;
    const auto ready = [&] {
        if (!guarded || !window.isExposed() || !guarded->isVisible() || !guarded->isEnabled())
            return false;
        if (PressRouter::instance()->inputGuarded())
            return false;
        const QQuickItem *scope = PresentationStack::instance()->inputScope(&window, QPointF(centreOf(guarded)));
        return !scope || scope == guarded || scope->isAncestorOf(guarded);
    };
    while (!deadline.hasExpired()) {
        if (!until([&] { return !guarded || ready(); }, int(std::max<qint64>(1, deadline.remainingTime()))) || !guarded)
            return false;
        if (still(window, guarded, int(std::max<qint64>(1, deadline.remainingTime()))) && ready())
            return true;
    }
    return false;
}

} // namespace Settle
