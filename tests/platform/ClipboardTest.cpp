#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

// The desktop clipboard of the (offscreen) window system keeps what is copied.
TEST(Clipboard, DesktopClipboardKeepsTheText)
{
    DesktopClipboard clipboard;
    for (const QString &text : {QStringLiteral("support@tuvalek.example"), QStringLiteral("https://tuvalek.example/ü"),
                                QString()}) {
        clipboard.setText(text);
        EXPECT_EQ(clipboard.text(), text);
    }
    EXPECT_EQ(&Clipboard::current(), &Clipboard::current());
}

// The fake answers per scheme, and records only what is opened.
TEST(UrlOpener, FakeAnswersPerScheme)
{
    FakeUrlOpener opener;
    EXPECT_TRUE(opener.canOpen(QUrl("mailto:someone@tuvalek.example")));
    opener.setHandled("MAILTO", false);
    EXPECT_FALSE(opener.canOpen(QUrl("mailto:someone@tuvalek.example")));
    EXPECT_TRUE(opener.canOpen(QUrl("https://tuvalek.example/")));
    EXPECT_TRUE(opener.openedUrls().isEmpty());
}

// Addresses without a plain scheme are never handed to the desktop's registry query.
TEST(UrlOpener, DesktopRefusesAddressesWithoutAPlainScheme)
{
    DesktopUrlOpener opener;
    EXPECT_FALSE(opener.canOpen(QUrl()));
    EXPECT_FALSE(opener.canOpen(QUrl("relative/path")));
}
