#pragma once

#include "platform/Setting.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The athan sound picker of one prayer (the one stored under "save_prayer_name_selected"):
// the application's athan sounds as rows, the prayer's current sound played and marked
// when it opens, each tapped sound played and marked, SAVE storing the tapped sound and
// asking for the re-arm. Leaving stops the sound, whichever way the sheet went.
class ChooseAthanViewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showingIconPlayer READ showingIconPlayer NOTIFY showingIconPlayerChanged)
    Q_PROPERTY(QString selectedAthan READ selectedAthan NOTIFY selectedAthanChanged)
public:
    enum Role { FileNameRole = Qt::UserRole + 1, TitleRole, SelectedRole };

    explicit ChooseAthanViewModel(QObject *parent = nullptr);
    ~ChooseAthanViewModel() override;

    // The prayer's sound key by its stored name; any other name edits the Friday key.
    static QString athanKeyFor(const QString &prayerName);
    static Setting<QString> athanSettingFor(const QString &prayerName);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool showingIconPlayer() const { return m_showingIconPlayer; }
    QString selectedAthan() const;
    QString chosenAthan() const { return m_chosen; }
    QStringList files() const { return m_files; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void tapRow(const QString &fileName);
    // SAVE: stores the tapped sound and asks for the re-arm (rearmRequested); nothing
    // tapped keeps the current sound and asks for nothing. Answers whether it stored.
    // The sheet closes afterwards.
    Q_INVOKABLE bool save();
    Q_INVOKABLE void disappear();

signals:
    void showingIconPlayerChanged();
    void selectedAthanChanged();
    void rearmRequested();

private:
    void play(const QString &fileName);
    void setShowingIconPlayer(bool on);

    QStringList m_files;
    QString m_chosen;
    bool m_showingIconPlayer = false;
    AppStorage *m_selected;
};
