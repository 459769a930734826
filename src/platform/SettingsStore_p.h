#pragma once

// Internal to the settings store and its binding type: one stored value and the
// conversions between kinds. Not for use by features.

#include "platform/SettingsStore.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <variant>

namespace settings_detail {

// The alternative's index is the stored kind: 0 none, 1 Boolean, 2 integer,
// 3 double, 4 string (the same numbers as SettingsStore::Kind and the file's kind column).
using StoredValue = std::variant<std::monostate, bool, qint64, double, QString>;

inline SettingsStore::Kind kindOf(const StoredValue &v)
{
    return static_cast<SettingsStore::Kind>(v.index());
}

// Same kind and same value. Doubles compare by value, except that NaN equals NaN and
// 0.0 differs from -0.0, so the store always holds exactly the last value written.
bool sameValue(const StoredValue &a, const StoredValue &b);

// The conversions every reader applies (see SettingsStore.h).
bool toBool(const StoredValue &v);
qint64 toInt(const StoredValue &v);
double toDouble(const StoredValue &v);
std::optional<QString> toString(const StoredValue &v);

// A double truncated toward zero; NaN gives 0, values beyond the 64-bit range saturate.
qint64 truncateToInt(double d);
// The integer a double stands for exactly, or none when it is fractional, not finite
// or outside the 64-bit range. Used by integer bindings.
std::optional<qint64> wholeInt(double d);
// An integer binding's reading of a stored value: none when the value has no exact
// integer form (a fractional double, a string that is not a whole number).
std::optional<qint64> exactInt(const StoredValue &v);

// The value a QVariant writes: bool, the integer types, double/float and string keep
// their kind; anything else becomes its string form.
StoredValue fromVariant(const QVariant &value);
QVariant toVariant(const StoredValue &v);

// Called at each step of a damaged store file's replacement, with the step's name
// ("damaged file kept aside", "new store built", "new store ready", "damaged log removed",
// "new store in place"), so that a test can end the process there. None otherwise.
using ReplacementStepHook = void (*)(const char *step);
void setReplacementStepHook(ReplacementStepHook hook);

} // namespace settings_detail
