/*
 * Keeps the tab rows, the selected tab and the layout of the main view in step with the stored
 * settings. A change to a hide setting runs updateTabs(), which edits the model row by row, while
 * the notice and look editor settings only signal a new layout. MainViewPresenter is the
 * process-wide relay: its signal runs appear() on the live view, which applies the start-up
 * settings and selects the tab they return.
 */
#include "shell/MainViewViewModel.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "coordinators/StartupSettings.h"

#include <QJSEngine>

int MainViewTabsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_tags.size());
}

QVariant MainViewTabsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_tags.size())
        return {};
    // The tag doubles as the index into kTabs, so each entry's tag must equal its position in that
    // table.
    const MainViewTab &tab = MainViewViewModel::kTabs[size_t(m_tags.at(index.row()))];
    switch (role) {
    case TagRole: return tab.tag;
    case ScreenRole: return QString::fromLatin1(tab.screen);
    case IconRole: return QString::fromLatin1(tab.icon);
    default: return {};
    }
}

QHash<int, QByteArray> MainViewTabsModel::roleNames() const
{
    return {{TagRole, "tag"}, {ScreenRole, "screen"}, {IconRole, "icon"}};
}

void MainViewTabsModel::setTags(const QList<int> &tags)
{
    // Both lists are increasing, so one walk finds every row to remove, then every row
    // to insert.
    for (int row = int(m_tags.size()) - 1; row >= 0; --row) {
        if (!tags.contains(m_tags.at(row))) {
            beginRemoveRows({}, row, row);
            m_tags.removeAt(row);
            endRemoveRows();
        }
    }
    for (int row = 0; row < tags.size(); ++row) {
        // What is left is a subsequence of the target, so a mismatch can only mean a missing tag.
        // From 0,2,4 to 0,1,2,4, row 1 holds 2 instead of 1, so 1 is inserted there and the rest
        // already match.
        if (row >= m_tags.size() || m_tags.at(row) != tags.at(row)) {
            beginInsertRows({}, row, row);
            m_tags.insert(row, tags.at(row));
            endInsertRows();
        }
    }
}

MainViewViewModel::MainViewViewModel(QObject *parent)
    : QObject(parent)
    , m_importantNotice(new AppStorage(Keys::ShowImportantNotice, this))
    , m_isInLookCus(new AppStorage(Keys::LookCusDisHome, this))
{
    for (size_t i = 0; i < kTabs.size(); ++i) {
        // The settings objects are children of this view model, so Qt deletes them with it.
        m_hidden[i] = new AppStorage(QString::fromLatin1(kTabs[i].hideKey), AppStorage::Bool, false, this);
        connect(m_hidden[i], &AppStorage::valueChanged, this, &MainViewViewModel::updateTabs);
    }
    connect(m_importantNotice, &AppStorage::valueChanged, this, &MainViewViewModel::layoutChanged);
    connect(m_isInLookCus, &AppStorage::valueChanged, this, &MainViewViewModel::layoutChanged);
    connect(MainViewPresenter::instance(), &MainViewPresenter::mainViewRequested, this, &MainViewViewModel::appear);
    m_tabs.setTags(visibleTags());
}

MainViewViewModel::~MainViewViewModel() = default;

QList<int> MainViewViewModel::visibleTags() const
{
    QList<int> tags;
    for (size_t i = 0; i < kTabs.size(); ++i) {
        if (!m_hidden[i]->toBool())
            tags.append(kTabs[i].tag);
    }
    return tags;
}

void MainViewViewModel::updateTabs()
{
    // The row must be taken before the model changes. With tag 2 selected, hiding tag 1 moves the
    // row from 2 to 1 and signals; hiding tag 3 leaves it at 2 and stays silent. Hiding tag 2
    // itself gives -1, and the selected tag is kept for when the tab returns.
    const int before = selectedRow();
    m_tabs.setTags(visibleTags());
    if (selectedRow() != before)
        emit selectedRowChanged();
}

bool MainViewViewModel::nextPrayerAlone() const
{
    return m_importantNotice->toBool();
}

bool MainViewViewModel::tabBarVisible() const
{
    return !m_importantNotice->toBool() && !m_isInLookCus->toBool();
}

int MainViewViewModel::selectedRow() const
{
    return int(m_tabs.tags().indexOf(m_selectedTab));
}

void MainViewViewModel::setSelectedTab(int tag)
{
    if (m_selectedTab == tag)
        return;
    m_selectedTab = tag;
    emit selectedTabChanged();
    emit selectedRowChanged();
}

void MainViewViewModel::appear()
{
    const int tab = StartupSettings::applyStartupSettings();
    // A return to the main view on the tab it already shows (from a list's reorder or
    // delete screen) shows that tab anew; any other tab comes on screen by being chosen.
    const bool sameTabAgain = m_shown && tab == m_selectedTab;
    // Must follow the comparison above, since it overwrites m_selectedTab and every return would
    // then look like the same tab.
    setSelectedTab(tab);
    ++m_appearances;
    m_shown = true;
    // Sent on every appearance, even when shown was already true, because it also announces the
    // new count.
    emit shownChanged();
    if (sameTabAgain)
        emit selectedTabShownAgain();
}

MainViewPresenter *MainViewPresenter::instance()
{
    // Lives for the whole process, shared by every engine.
    static MainViewPresenter *const self = new MainViewPresenter();
    return self;
}

MainViewPresenter *MainViewPresenter::create(QQmlEngine *, QJSEngine *)
{
    MainViewPresenter *self = instance();
    // The QML engine would otherwise own the singleton and delete it on shutdown, leaving other
    // users of instance() with a dangling pointer.
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

void MainViewPresenter::presentMainView()
{
    emit mainViewRequested();
}
