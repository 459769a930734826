#pragma once

#include <QDataStream>
#include <QString>
#include <functional>
#include <optional>

// The home-screen widget's configuration intent and its response. The application only
// carries these types for the widget; nothing in it creates, handles or inspects them.

// The intent: no parameters.
class ConfigurationIntent
{
public:
    ConfigurationIntent() = default;
    friend QDataStream &operator<<(QDataStream &out, const ConfigurationIntent &) { return out; }
    friend QDataStream &operator>>(QDataStream &in, ConfigurationIntent &) { return in; }
};

// The response codes 0 to 6; 0 is the code of a new response. Their meaning is the
// platform's intent-response convention.
enum class ConfigurationIntentResponseCode : int {
    Code0 = 0, Code1 = 1, Code2 = 2, Code3 = 3, Code4 = 4, Code5 = 5, Code6 = 6,
};

// The code of a raw integer; none outside 0..6.
std::optional<ConfigurationIntentResponseCode> configurationIntentResponseCode(qint64 raw);

class ConfigurationIntentResponse
{
public:
    ConfigurationIntentResponse() = default;
    // userActivity names the activity the response continues in (may be empty).
    ConfigurationIntentResponse(ConfigurationIntentResponseCode code, const QString &userActivity);

    ConfigurationIntentResponseCode code = ConfigurationIntentResponseCode::Code0;
    QString userActivity;

    // Archiving: a response read back starts with code 0, then takes the stored code
    // when it is one of 0..6.
    friend QDataStream &operator<<(QDataStream &out, const ConfigurationIntentResponse &response);
    friend QDataStream &operator>>(QDataStream &in, ConfigurationIntentResponse &response);
};

// The intent's handler. Nothing in the application adopts it; the widget does.
class ConfigurationIntentHandling
{
public:
    virtual ~ConfigurationIntentHandling() = default;
    virtual void handleConfiguration(const ConfigurationIntent &intent,
                                     const std::function<void(const ConfigurationIntentResponse &)> &completion) = 0;
    virtual void confirmConfiguration(const ConfigurationIntent &intent,
                                      const std::function<void(const ConfigurationIntentResponse &)> &completion) = 0;
};
