#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// One row of the look editor's face picker: the four faces of one clock kind. A tap
// stores the face ("choose_clock" "k_n", "choose_clock_value" n + 4 × (group − 1)) and
// tells the preview cards. The stored face is marked only while the editor shows the
// clock group that was current when it came on screen.
class LookClockViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int kindClock READ kindClock WRITE setKindClock NOTIFY kindClockChanged)
    Q_PROPERTY(QStringList imageNames READ imageNames NOTIFY kindClockChanged)
    // The marked face 1..4, 0 for none.
    Q_PROPERTY(int selectedFace READ selectedFace NOTIFY selectedFaceChanged)
public:
    explicit LookClockViewModel(QObject *parent = nullptr);

    int kindClock() const { return m_kind; }
    void setKindClock(int kind);
    QStringList imageNames() const;
    int selectedFace() const { return m_selected; }

    // The thumbnails of a kind, faces 1..4; empty names for another kind.
    static QStringList thumbnails(int kind);

    Q_INVOKABLE void chooseFace(int face);
    // Runs when the row comes on screen.
    Q_INVOKABLE void loadFaces();

signals:
    void kindClockChanged();
    void selectedFaceChanged();

private:
    void tabChanged();
    void markStoredFace();
    void setSelected(int face);

    int m_kind = 0;
    int m_selected = 1;
    int m_tabAtAppearance = 0;
    int m_taps = 0;
    AppStorage *m_tab;
    AppStorage *m_tabAtEditorAppearance;
};
