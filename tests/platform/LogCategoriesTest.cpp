#include "platform/LogCategories.h"

#include <gtest/gtest.h>

// The application's categories print warnings but keep debug and info lines back unless
// the logging rules turn them on, so the console stays quiet in daily use.
namespace {

TEST(LogCategories, QuietByDefaultExceptForWarnings)
{
    QLoggingCategory::setFilterRules(QString());
    const QLoggingCategory *categories[] = {&lcNotifications(), &lcLocation(), &lcSettings(),
                                            &lcReminders(),     &lcHijri(),    &lcDevice()};
    for (const QLoggingCategory *category : categories) {
        SCOPED_TRACE(category->categoryName());
        EXPECT_TRUE(QByteArray(category->categoryName()).startsWith("tuvalek."));
        EXPECT_FALSE(category->isDebugEnabled());
        EXPECT_FALSE(category->isInfoEnabled());
        EXPECT_TRUE(category->isWarningEnabled());
    }
    QLoggingCategory::setFilterRules(QStringLiteral("tuvalek.notifications.info=true"));
    EXPECT_TRUE(lcNotifications().isInfoEnabled());
    EXPECT_FALSE(lcLocation().isInfoEnabled());
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
