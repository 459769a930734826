#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AudioPlayer;
class SettingsStore;

// The reminder sounds that ship with the application, one row each (roles fileName and
// displayName), in the order of reminderSoundFiles().
class ReminderSoundsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { FileNameRole = Qt::UserRole + 1, DisplayNameRole };
    explicit ReminderSoundsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QStringList &files() const { return m_files; }

private:
    QStringList m_files;
};

// The reminder-sound picker the forms open from their "Sound" row. It marks the form's
// sound, plays it, plays and marks each tapped sound, and on SAVE hands the marked sound
// to the form ("chose_sound_reminders"). Only sounds of the shipped list are played or
// stored. Whatever way the sheet leaves, the preview stops.
class ChooseSoundViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel *sounds READ sounds CONSTANT)
    // The file name of the marked row.
    Q_PROPERTY(QString selectedSound READ selectedSound NOTIFY selectedSoundChanged)
    Q_PROPERTY(bool showingIconPlayer READ showingIconPlayer NOTIFY showingIconPlayerChanged)
public:
    explicit ChooseSoundViewModel(QObject *parent = nullptr);
    ChooseSoundViewModel(SettingsStore *store, AudioPlayer *player, QObject *parent = nullptr);
    ~ChooseSoundViewModel() override;

    QAbstractListModel *sounds() { return &m_sounds; }
    QString selectedSound() const;
    bool showingIconPlayer() const { return m_showingIcon; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void selectSound(const QString &fileName);
    Q_INVOKABLE void saveAction();
    Q_INVOKABLE void closeAction();
    Q_INVOKABLE void disappearAction();

signals:
    void selectedSoundChanged();
    void showingIconPlayerChanged();
    void dismissRequested();

private:
    bool isShipped(const QString &fileName) const;
    void play(const QString &fileName);

    SettingsStore *m_store;
    AudioPlayer *m_player;
    ReminderSoundsModel m_sounds;
    QString m_chosedSoundName;
    bool m_showingIcon = false;
    bool m_playing = false;
};
