#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>

class AppStorage;

// One tab of the main view.
struct MainViewTab
{
    int tag;             // 0 to 4, the value of "tag_view" that selects it
    const char *screen;  // the QML type shown in it
    const char *icon;    // the picture of its tab item (no title)
    const char *hideKey; // Boolean setting that hides it while true
};

// The tabs that are shown, in the order of the tab table, as rows with the roles
// "tag", "screen" and "icon". Rows are inserted and removed one by one, so the screens
// of the other tabs keep their state when one tab is hidden or shown again.
class MainViewTabsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { TagRole = Qt::UserRole + 1, ScreenRole, IconRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<int> tags() const { return m_tags; }
    // Changes the rows to exactly these tags (a subsequence of 0..4).
    void setTags(const QList<int> &tags);

private:
    QList<int> m_tags;
};

// The main view: five tabs (next prayer, prayer times, reminders, world cities, Qibla),
// any of which a setting can hide. While the first-launch notice is pending
// ("show_important_notice") the next-prayer screen is shown alone, without tab bar. While
// the home look editor is open ("look_cus_dis_home") the tab bar is hidden and the
// screens are kept, so the editor, which the side menu draws over its host screen, stays.
//
// There is one main view for the life of the window's content. Every showing of it (the
// first, and every return through MainViewPresenter) applies the start-up settings and
// selects the tab stored in "tag_view".
class MainViewViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    // Row of the selected tab among the shown ones; -1 when it is hidden.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    Q_PROPERTY(bool nextPrayerAlone READ nextPrayerAlone NOTIFY layoutChanged)
    Q_PROPERTY(bool tabBarVisible READ tabBarVisible NOTIFY layoutChanged)
    Q_PROPERTY(QAbstractListModel *tabs READ tabs CONSTANT)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int appearances READ appearances NOTIFY shownChanged)
public:
    static constexpr std::array<MainViewTab, 5> kTabs{{
        {0, "RemainingPrayerTimeView", "clock.fill", "is_disabled_home"},
        {1, "PrayerTimesView", "text.justify", "is_disabled_prayer_list"},
        {2, "RemindersView", "alarm", "is_disabled_prayer_reminders"},
        {3, "WorldCitiesView", "network", "is_disabled_prayer_world_cities"},
        {4, "QiblaView", "safari", "is_disabled_prayer_world_qibla"},
    }};
    // The tab bar is black; the selected tab's picture takes the theme's accent colour.
    static constexpr char kTabBarColor[] = "#000000";

    explicit MainViewViewModel(QObject *parent = nullptr);
    ~MainViewViewModel() override;

    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tag);
    int selectedRow() const;
    bool nextPrayerAlone() const;
    bool tabBarVisible() const;
    QAbstractListModel *tabs() { return &m_tabs; }
    MainViewTabsModel &tabsModel() { return m_tabs; }
    bool shown() const { return m_shown; }
    int appearances() const { return m_appearances; }

    // The tags of the tabs the hide settings leave, in order.
    QList<int> visibleTags() const;

    // The main view came on screen, or is shown again: start-up settings, then the tab.
    Q_INVOKABLE void appear();

signals:
    void selectedTabChanged();
    void selectedRowChanged();
    void layoutChanged();
    void shownChanged();
    // The main view was shown again on the tab it was showing: that tab's screen comes on
    // screen again, as a newly shown main view's would (and stores its own tab).
    void selectedTabShownAgain();

private:
    void updateTabs();

    AppStorage *m_importantNotice;
    AppStorage *m_isInLookCus;
    std::array<AppStorage *, 5> m_hidden{};
    MainViewTabsModel m_tabs;
    int m_selectedTab = 0;
    bool m_shown = false;
    int m_appearances = 0;
};

// How screens elsewhere return to the main view after writing the tab to show in
// "tag_view" (the reorder and delete screens of the lists): the live main view shows
// itself again, with its start-up settings, on that tab. The screen that asks then
// closes itself; no second main view is ever made.
//
// QML:  MainViewPresenter.presentMainView()
class MainViewPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static MainViewPresenter *instance();
    static MainViewPresenter *create(class QQmlEngine *, class QJSEngine *);

    Q_INVOKABLE void presentMainView();

signals:
    void mainViewRequested();

private:
    explicit MainViewPresenter(QObject *parent = nullptr) : QObject(parent) {}
};
