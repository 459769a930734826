#pragma once

#include <QString>

// The addresses the application hands to the system. They sit on a reserved example
// domain until the real ones are known; nothing else in the code spells an address.
namespace Links {

// The recipient of the three feedback mails.
inline QString supportEmail() { return QStringLiteral("support@tuvalek.example"); }
// The application's page in the store (rate the application, invite friends).
inline QString appStorePage() { return QStringLiteral("https://tuvalek.example/store/tuvalek"); }
// The maker's privacy and terms-of-use page.
inline QString privacyPage() { return QStringLiteral("https://tuvalek.example/tuvalekprivacy.html"); }
// The maker's web site.
inline QString website() { return QStringLiteral("https://tuvalek.example/"); }

} // namespace Links
