/*
 * Tests every key of the store, then every key of the pending changes, against each prefix,
 * gathers the numbers in a set and returns them sorted.
 */
#include "platform/NumberedKeys.h"

#include "platform/SettingsChanges.h"

#include <QSet>
#include <algorithm>

QList<int> numbersHeld(const SettingsChanges &changes, const QStringList &prefixes)
{
    QSet<int> numbers;
    const auto consider = [&](const QString &key) {
        for (const QString &prefix : prefixes) {
            if (!key.startsWith(prefix))
                continue;
            const QStringView digits = QStringView(key).mid(prefix.size());
            bool isNumber = false;
            const int n = digits.toInt(&isNumber);
            // Printing the number back rejects other spellings: "007" reads as 7, but 7 prints as
            // "7", so that key does not count.
            if (isNumber && n >= 0 && digits == QString::number(n) && changes.contains(key))
                numbers.insert(n);
        }
    };
    for (const QString &key : changes.store().keys())
        consider(key);
    for (const QString &key : changes.keys())
        consider(key);
    QList<int> sorted(numbers.cbegin(), numbers.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
