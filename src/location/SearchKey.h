#pragma once

#include <QString>

// The form in which place names are compared by the city search: lower case, accents
// and other combining marks dropped (so "İzmir", "IZMIR" and "izmir" meet, and Arabic
// vowel signs and hamza seats fold onto the bare letters), Latin letters without a
// decomposition spelled in ASCII ("ø" o, "ß" ss, "ı" i), every kind of apostrophe
// dropped ("Ta’if" taif), hyphens and dashes read as spaces, runs of white space
// collapsed to one space and the ends trimmed.
//
// The cities database generator stores names in this same form (it runs the
// `tuvalek-search-key` tool, built from this file), so typed text and stored keys are
// folded by one set of rules. Changing the rules means regenerating the database.
namespace SearchKey {

QString fold(const QString &text);

} // namespace SearchKey
