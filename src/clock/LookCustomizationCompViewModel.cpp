#include "clock/LookCustomizationCompViewModel.h"

#include "clock/ClockKeys.h"
#include "engine/ClockTextFormat.h"
#include "platform/AppStorage.h"

LookCustomizationCompViewModel::LookCustomizationCompViewModel(QObject *parent)
    : QObject(parent)
    , m_refreshCounter(new AppStorage(ClockKeys::AutoRefreshLookCus, this))
    , m_refreshFlag(new AppStorage(ClockKeys::AutoRefreshLookCusComp, this))
    , m_place(new AppStorage(ClockKeys::CityCountry, this))
    , m_imagePosition(new AppStorage(ClockKeys::ImagePosition, this))
{
    m_countUp.setInterval(1000);
    connect(&m_countUp, &QTimer::timeout, this, &LookCustomizationCompViewModel::countUpTick);
    connect(m_refreshCounter, &AppStorage::valueChanged, this, [this] {
        if (m_shown)
            applyClockFace(false);
    });
    connect(m_refreshFlag, &AppStorage::valueChanged, this, [this] {
        if (m_shown)
            applyClockFace(true);
    });
    connect(m_place, &AppStorage::valueChanged, this, &LookCustomizationCompViewModel::snapshotChanged);
    connect(m_imagePosition, &AppStorage::valueChanged, this, &LookCustomizationCompViewModel::snapshotChanged);
}

void LookCustomizationCompViewModel::setKindBackground(int kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit kindBackgroundChanged();
    if (m_shown)
        applyLookKind();
}

void LookCustomizationCompViewModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown)
        loadStoredPreview();
    updateCountUp();
}

QString LookCustomizationCompViewModel::placeText() const
{
    return m_place->toString();
}

QString LookCustomizationCompViewModel::imagePosition() const
{
    return m_imagePosition->toString();
}

LookCustomizationCompViewModel::Face LookCustomizationCompViewModel::face(int value)
{
    static const Face faces[12] = {
        {"clock_bg_7", "orangeWithoutCirlce"},     {"clock_bg_1", "orangeWithCirlce"},
        {"clock_bg_3", "#2EB3E2"},                 {"clock_bg_8", "#2EB3E2"},
        {"clock_bg_dark_2", "whiteWithoutCirlce"}, {"clock_bg_6", "whiteWithoutCirlce"},
        {"clock_bg_2", "#2EB3E2"},                 {"clock_bg_8", "#2EB3E2"},
        {"clock_bg_4", "goldenrodWithoutCirlce"},  {"clock_bg_9", "goldenrodWithoutCirlce"},
        {"clock_bg_10", "redWithoutCirlce"},       {"clock_bg_7", "goldenrodWithoutCirlce"},
    };
    if (value < 1 || value > 12)
        return {nullptr, nullptr};
    return faces[value - 1];
}

LookCustomizationCompViewModel::Face LookCustomizationCompViewModel::faceOfLook(int look, int value)
{
    if (look < 1 || look > 3)
        return {nullptr, nullptr};
    const Face chosen = face(value);
    if (!chosen.dial && look == 2)
        return {"clock_bg_7", "whiteWithoutCirlce"};
    return chosen;
}

void LookCustomizationCompViewModel::applyChosenFace()
{
    const Face chosen = faceOfLook(m_kind, ClockKeys::ChooseClockValue.read());
    if (chosen.dial) {
        m_clockImageBackground = QString::fromLatin1(chosen.dial);
        m_secondStyle = QString::fromLatin1(chosen.style);
    }
}

void LookCustomizationCompViewModel::loadStoredPreview()
{
    m_clockImageBackground = ClockKeys::SelectClockImageBackground.read();
    m_secondStyle = ClockKeys::SelectSecondIndicatorStyle.read();
    // The face the editor would store for this look, whichever card came first.
    applyChosenFace();
    m_prayerName = ClockKeys::PrayerNowCusLook.read();
    // Home stores the time as "HH:mm"; earlier builds stored it as it was shown then.
    // Either shows in today's form and language.
    const QString storedTime = ClockKeys::PrayerTimeCusLook.read();
    const QString clock24 = ClockTextFormat::clock24OfShownText(storedTime);
    m_prayerTime = clock24.isEmpty() ? storedTime : ClockTextFormat::shownClockText(clock24);
    m_sign = ClockKeys::PrayerSignCusLook.read();
    m_remaining = ClockKeys::RemainingCusLook.read();
    m_minutes = ClockKeys::MinutesCusLook.read();
    applyLookColours();
    emit snapshotChanged();
    emit lookChanged();
    emit countUpChanged();
}

void LookCustomizationCompViewModel::applyLookColours()
{
    switch (m_kind) {
    case 1:
        m_hourColor = QStringLiteral("#000000");
        m_minuteColor = QStringLiteral("#808080");
        break;
    case 2:
        m_imageBackground = QStringLiteral("home_fragment_3");
        m_hourColor = QStringLiteral("#808080");
        m_minuteColor = QStringLiteral("#808080");
        break;
    case 3:
        m_imageBackground = QStringLiteral("home_fragment_2");
        m_hourColor = QStringLiteral("#000000");
        m_minuteColor = QStringLiteral("#808080");
        break;
    default:
        break;
    }
}

void LookCustomizationCompViewModel::applyClockFace(bool reset)
{
    applyChosenFace();
    applyLookColours();
    emit lookChanged();
    // The flag is a one-shot request: clearing it is itself a change, which the cards
    // (this one too) ignore once it is false.
    if (reset && ClockKeys::AutoRefreshLookCusComp.read())
        ClockKeys::AutoRefreshLookCusComp.write(false);
}

void LookCustomizationCompViewModel::applyLookKind()
{
    const int value = ClockKeys::ChooseClockValue.read();
    switch (m_kind) {
    case 1:
        m_secondStyle = value == 2 ? QStringLiteral("orangeWithCirlce")
                        : (value == 3 || value == 4) ? QStringLiteral("#2EB3E2")
                                                     : QStringLiteral("orangeWithoutCirlce");
        break;
    case 2:
        m_secondStyle = (value == 3 || value == 4) ? QStringLiteral("#2EB3E2") : QStringLiteral("whiteWithoutCirlce");
        break;
    case 3:
        m_secondStyle = value == 3 ? QStringLiteral("redWithoutCirlce") : QStringLiteral("goldenrodWithoutCirlce");
        break;
    default:
        return;
    }
    applyLookColours();
    emit lookChanged();
}

QString LookCustomizationCompViewModel::countUpText() const
{
    const int total = m_minutes * 60 + m_seconds;
    return QString::asprintf("%02d:%02d:%02d", total / 3600, (total % 3600) / 60, total % 60);
}

void LookCustomizationCompViewModel::countUpTick()
{
    if (m_seconds == 59) {
        ++m_minutes;
        m_seconds = 0;
    } else {
        ++m_seconds;
    }
    emit countUpChanged();
}

void LookCustomizationCompViewModel::updateCountUp()
{
    if (m_shown && m_sign != QLatin1String("-"))
        m_countUp.start();
    else
        m_countUp.stop();
}
