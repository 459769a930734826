#include "engine/ConfigurationIntent.h"

std::optional<ConfigurationIntentResponseCode> configurationIntentResponseCode(qint64 raw)
{
    if (raw < 0 || raw > 6)
        return std::nullopt;
    return ConfigurationIntentResponseCode(int(raw));
}

ConfigurationIntentResponse::ConfigurationIntentResponse(ConfigurationIntentResponseCode code,
                                                         const QString &userActivity)
    : code(code)
    , userActivity(userActivity)
{
}

QDataStream &operator<<(QDataStream &out, const ConfigurationIntentResponse &response)
{
    return out << qint64(response.code) << response.userActivity;
}

QDataStream &operator>>(QDataStream &in, ConfigurationIntentResponse &response)
{
    response = ConfigurationIntentResponse();
    qint64 raw = 0;
    QString activity;
    in >> raw >> activity;
    if (in.status() != QDataStream::Ok)
        return in;
    response.code = configurationIntentResponseCode(raw).value_or(ConfigurationIntentResponseCode::Code0);
    response.userActivity = activity;
    return in;
}
