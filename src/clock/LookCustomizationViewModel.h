#pragma once

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class SettingsChanges;

// The look editor: three look cards on pages 0..2 (page = look − 1 in every language;
// Arabic runs them right to left through the layout's mirroring) and three clock groups
// on pages 0..2 (group = page + 1). Browsing changes nothing the home tab shows: the
// cards only preview. A card tap and "APPLY" store the look with its page, the dial and
// second-hand style its card shows, and the clock group of the picked face (never that
// of a group only swiped to); the close button puts back the face and group the picker
// and the clock strip keep while the editor is open, and stores nothing. Every way out clears
// the hosts' flags ("click_analog_clock", "look_cus_dis_home", "click_compass"), which
// closes the editor wherever it is shown.
class LookCustomizationViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(int selectedTab2 READ selectedTab2 WRITE setSelectedTab2 NOTIFY selectedTab2Changed)
    // The looks previewed beside the shown card, 0 for none.
    Q_PROPERTY(int previousLook READ previousLook NOTIFY selectedTabChanged)
    Q_PROPERTY(int nextLook READ nextLook NOTIFY selectedTabChanged)
public:
    explicit LookCustomizationViewModel(QObject *parent = nullptr);

    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int page);
    int selectedTab2() const { return m_selectedTab2; }
    void setSelectedTab2(int page);
    int previousLook() const { return m_selectedTab >= 1 && m_selectedTab <= 2 ? m_selectedTab : 0; }
    int nextLook() const { return m_selectedTab >= 0 && m_selectedTab <= 1 ? m_selectedTab + 2 : 0; }
    int changeCount() const { return m_changes; }

    // Runs when the editor comes on screen: the stored look's page and clock group.
    Q_INVOKABLE void appear();
    // Tap on the card of `page`.
    Q_INVOKABLE void applyLookAtPage(int page);
    // Close button (and Escape): the home look stays as it was when the editor opened.
    Q_INVOKABLE void closeEditor();
    // "APPLY": the look shown.
    Q_INVOKABLE void applyShownLook();

signals:
    void selectedTabChanged();
    void selectedTab2Changed();

private:
    void raiseChangeCounter();
    void store(int page);
    void closeHosts(SettingsChanges &changes);
    // The key as it was when the editor opened.
    void putBack(SettingsChanges &changes, const QString &key);

    // The picker's keys as they were when the editor opened (an invalid value: absent).
    QHash<QString, QVariant> m_keptOnOpen;
    int m_selectedTab = 0;
    int m_selectedTab2 = 0;
    int m_changes = 0;
};
