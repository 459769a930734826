#include "shell/FeedbackMail.h"

#include "shell/DeviceDescription.h"

QString FeedbackMail::languageName(int appLanguageIndex)
{
    switch (appLanguageIndex) {
    case 1: return QStringLiteral("Arabic");
    case 3: return QStringLiteral("Français");
    case 4: return QStringLiteral("Bahasa Indonesia");
    case 5: return QStringLiteral("Türkçe");
    default: return QStringLiteral("English");
    }
}

FeedbackMail FeedbackMail::compose(Kind kind, const QString &version, int appLanguageIndex,
                                   const DeviceDescription &device)
{
    const QString language = languageName(appLanguageIndex);
    FeedbackMail mail;
    if (kind == Kind::Contact) {
        mail.subject = QStringLiteral("[Tuvalek-iOS,") + version + QStringLiteral("]");
        mail.body = QStringLiteral("\n\nPhone specification:\n -- iOS Version: ") + device.systemVersion
            + QStringLiteral("\n-- Device Model: ") + device.model
            + QStringLiteral("\n-- Tuvalek version: ") + version
            + QStringLiteral("\n-- Tuvalek language: ") + language
            + QStringLiteral("\n-- Device language:  ") + device.languageCode
            + QStringLiteral("\n-- Type: [Send us email] ");
        return mail;
    }
    // The issue and the feature mails share their subject and differ in the last line.
    mail.subject = QStringLiteral("[Tuvalek-iOS,") + version + QStringLiteral("] Report an issue");
    mail.body = QStringLiteral("Issue description :\n\nPhone specification:\n -- iOS Version: ") + device.systemVersion
        + QStringLiteral("\n-- Device Model: ") + device.model
        + QStringLiteral("\n-- Tuvalek version: ") + version
        + QStringLiteral("\n-- Tuvalek language:  ") + language
        + QStringLiteral("\n-- Device language:  ") + device.languageCode
        + (kind == Kind::ReportIssue ? QStringLiteral("\n-- Type: [ISSUE] ") : QStringLiteral("\n-- Type: [FEATURE] "));
    return mail;
}
