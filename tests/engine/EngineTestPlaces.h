#pragma once

#include "platform/SettingsStore.h"

#include <QString>

// A stored place written the way the location screens write it.
struct TestPlace
{
    QString city;
    QString country;
    double latitude;
    double longitude;
    double altitude;
    double utcOffset;
    QString offsetMode; // "ON" automatic, "OFF" manual
    bool dst;
    QString methodCode;

    void store(SettingsStore &s) const
    {
        s.setString("city_country", city);
        s.setString("code_country", country);
        s.setDouble("latitude", latitude);
        s.setDouble("longitude", longitude);
        s.setDouble("altitude", altitude);
        s.setDouble("utc_offset", utcOffset);
        s.setString("utc_Offset_auto", offsetMode);
        s.setBool("is_dst_offset", dst);
        s.setString("method_calcul_used_db", methodCode);
        s.setString("al_asr_juristic_method_value", "shafii");
        s.setString("fajr_ishaa_time_adjustments_value", "angleNight");
    }
};

inline const TestPlace kMakkah{"Makkah", "SA", 21.4225, 39.8262, 277.0, 3.0, "ON", false, "makkah"};
inline const TestPlace kNewYork{"New York", "US", 40.7128, -74.0060, 10.0, -5.0, "OFF", false, "isna"};

// Minutes since midnight of a library clock text.
inline int clockMinutes(const QString &text)
{
    return text.left(2).toInt() * 60 + text.right(2).toInt();
}
