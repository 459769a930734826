#pragma once

#include <QString>

struct DeviceDescription;

// The three feedback mails of the side menu. The texts are read by the support team's
// mail filters, so they stay exactly as written here, in English whatever the
// application's language.
struct FeedbackMail
{
    QString subject;
    QString body;

    enum class Kind { Contact, ReportIssue, SuggestFeature };

    // `version` is the stored "current_version_tuvalek" at the time of the tap,
    // `appLanguageIndex` names the application's language (English for any index other
    // than 1, 3, 4, 5).
    static FeedbackMail compose(Kind kind, const QString &version, int appLanguageIndex,
                                const DeviceDescription &device);

    // "Arabic", "English", "Français", "Bahasa Indonesia" or "Türkçe".
    static QString languageName(int appLanguageIndex);
};
