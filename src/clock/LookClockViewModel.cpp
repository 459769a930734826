#include "clock/LookClockViewModel.h"

#include "clock/ClockKeys.h"
#include "platform/AppStorage.h"

LookClockViewModel::LookClockViewModel(QObject *parent)
    : QObject(parent)
    , m_tab(new AppStorage(ClockKeys::TabNumBottomClock, this))
    , m_tabAtEditorAppearance(new AppStorage(ClockKeys::CheckColorWhite, this))
{
    connect(m_tab, &AppStorage::valueChanged, this, &LookClockViewModel::tabChanged);
    // The editor stores its clock group as it comes on screen, which may be after the
    // rows were made.
    connect(m_tabAtEditorAppearance, &AppStorage::valueChanged, this, &LookClockViewModel::loadFaces);
}

void LookClockViewModel::setKindClock(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindClockChanged();
}

QStringList LookClockViewModel::thumbnails(int kind)
{
    switch (kind) {
    case 1: return {"clock_thumb_7", "clock_thumb_1", "clock_thumb_3", "clock_bg_8"};
    case 2: return {"clock_thumb_5", "clock_thumb_6", "clock_thumb_2", "clock_bg_8"};
    case 3: return {"clock_thumb_4", "clock_thumb_9", "clock_thumb_10", "clock_bg_11"};
    default: return {QString(), QString(), QString(), QString()};
    }
}

QStringList LookClockViewModel::imageNames() const
{
    return thumbnails(m_kind);
}

void LookClockViewModel::setSelected(int face)
{
    if (face == m_selected)
        return;
    m_selected = face;
    emit selectedFaceChanged();
}

void LookClockViewModel::chooseFace(int face)
{
    if (face < 1 || face > 4)
        return;
    setSelected(face);
    // The face's name and number, and the counters that make the editor's cards follow
    // them, are one commit.
    SettingsChanges pick(*SettingsStore::standard());
    ClockKeys::ChooseClock.write(QStringLiteral("%1_%2").arg(m_kind).arg(face), pick);
    const int group = ClockKeys::TabNumBottomClock.read();
    if (group >= 1 && group <= 3)
        ClockKeys::ChooseClockValue.write(face + 4 * (group - 1), pick);
    ++m_taps;
    ClockKeys::AutoRefreshLookCus.write(m_taps, pick);
    ClockKeys::AutoRefreshLookCusComp.write(true, pick);
    SettingsStore::standard()->write(pick);
}

void LookClockViewModel::loadFaces()
{
    m_tabAtAppearance = ClockKeys::CheckColorWhite.read();
    if (m_tabAtAppearance != ClockKeys::TabNumBottomClock.read()) {
        setSelected(0);
        return;
    }
    markStoredFace();
}

void LookClockViewModel::tabChanged()
{
    if (m_tab->toInt() == m_tabAtAppearance)
        markStoredFace();
    else
        setSelected(0);
}

void LookClockViewModel::markStoredFace()
{
    const QString code = ClockKeys::ChooseClock.read();
    for (int face = 1; face <= 4; ++face) {
        for (const char *kind : {"1_", "2_", "3_"}) {
            if (code == QLatin1String(kind) + QString::number(face)) {
                setSelected(face);
                return;
            }
        }
    }
}
