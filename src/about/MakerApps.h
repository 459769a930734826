#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// The maker's other applications, as the about screens list them: the phone and tablet
// list shows this application first and then these four, the Android pager shows the
// three that have an Android page. Names, descriptions, pictures and addresses are
// placeholders on the reserved example domain, drawn by us, until the maker fills them.
namespace MakerApps {

struct App
{
    // Shown as it is (a product name, not translated).
    const char *name;
    // Localisation id of the one-line description.
    const char *descriptionKey;
    // Image names under resources/images (SVG).
    const char *icon;
    const char *screenshot; // empty: no Android page
    // Store pages.
    const char *iPhoneAddress;
    const char *androidAddress; // empty: no Android page
};

// This application's own row: its icon and description.
inline constexpr const char *kOwnIcon = "tuvalekIcons";
inline constexpr const char *kOwnDescriptionKey = "TUVALEK_DEFINITION";

inline constexpr std::array<App, 4> kOtherApps{{
    {"Qibla Compass", QT_TRID_NOOP("MAKER_APP_QIBLA_DEFINITION"), "maker_app_qibla", "maker_shot_qibla",
     "https://tuvalek.example/store/ios/qibla-compass", "https://tuvalek.example/store/android/qibla-compass"},
    {"Quran Reader", QT_TRID_NOOP("MAKER_APP_QURAN_DEFINITION"), "maker_app_quran", "maker_shot_quran",
     "https://tuvalek.example/store/ios/quran-reader", "https://tuvalek.example/store/android/quran-reader"},
    {"Tasbih Counter", QT_TRID_NOOP("MAKER_APP_TASBIH_DEFINITION"), "maker_app_tasbih", "maker_shot_tasbih",
     "https://tuvalek.example/store/ios/tasbih-counter", "https://tuvalek.example/store/android/tasbih-counter"},
    {"Hijri Diary", QT_TRID_NOOP("MAKER_APP_HIJRI_DEFINITION"), "maker_app_hijri", "",
     "https://tuvalek.example/store/ios/hijri-diary", ""},
}};

} // namespace MakerApps
