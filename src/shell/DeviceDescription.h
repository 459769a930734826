#pragma once

#include <QString>
#include <optional>

// What the feedback mails say about the device: the system's version, the device's
// model and the language of the device's locale.
struct DeviceDescription
{
    QString systemVersion;
    QString model;
    QString languageCode;  // empty when the device's locale names no language

    // The running device; the language comes from Clock::instance()'s locale.
    static DeviceDescription current();
    // Pins the answer (tests); std::nullopt asks the device again.
    static void setOverride(std::optional<DeviceDescription> description);
};
