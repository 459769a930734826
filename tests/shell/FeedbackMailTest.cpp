/*
 * Checks the feedback mails of the side menu from their text to the link that is opened. A subject
 * and body are composed from a kind of mail, a version, a language index and a device, then
 * percent-encoded into a "mailto:" address and handed to the fixture's opener, which records the
 * addresses instead of a mail program receiving them. The later tests drive the same path through
 * the menu's view model, and its other branch, where no program takes the mail and the support
 * address is offered for copying. Store, opener and printed lines come from the fixture, so each
 * test sets them up before it sends.
 */
#include "shell/DeviceDescription.h"
#include "about/EmailManager.h"
#include "shell/FeedbackMail.h"
#include "about/Links.h"
#include "shell/MenuBarViewModel.h"
#include "platform/Clipboard.h"
#include "ShellAppFixture.h"

#include <QUrlQuery>

namespace {

using FeedbackMailTest = ShellAppTest;

// MenuRowsSendTheThreeMails compares mails the menu composes by itself with mails composed from
// this value, so it has to equal the description the menu finds under the fixture.
const DeviceDescription kDevice{"Debian GNU/Linux 12 (bookworm)", "ThinkPad X1", "fr"};

// The three mails of the side menu, as the support team's filters read them.
TEST_F(FeedbackMailTest, SubjectsAndBodies)
{
    // Bodies are compared whole, so spacing counts: the contact mail has one space after "Tuvalek
    // language:", the other two kinds have two.
    const struct
    {
        FeedbackMail::Kind kind;
        const char *subject;
        const char *body;
    } rows[] = {
        {FeedbackMail::Kind::Contact, "[Tuvalek-iOS,2.1.1]",
         "\n\nPhone specification:\n -- iOS Version: Debian GNU/Linux 12 (bookworm)\n-- Device Model: ThinkPad X1"
         "\n-- Tuvalek version: 2.1.1\n-- Tuvalek language: Türkçe\n-- Device language:  fr\n-- Type: [Send us email] "},
        {FeedbackMail::Kind::ReportIssue, "[Tuvalek-iOS,2.1.1] Report an issue",
         "Issue description :\n\nPhone specification:\n -- iOS Version: Debian GNU/Linux 12 (bookworm)"
         "\n-- Device Model: ThinkPad X1\n-- Tuvalek version: 2.1.1\n-- Tuvalek language:  Türkçe"
         "\n-- Device language:  fr\n-- Type: [ISSUE] "},
        {FeedbackMail::Kind::SuggestFeature, "[Tuvalek-iOS,2.1.1] Report an issue",
         "Issue description :\n\nPhone specification:\n -- iOS Version: Debian GNU/Linux 12 (bookworm)"
         "\n-- Device Model: ThinkPad X1\n-- Tuvalek version: 2.1.1\n-- Tuvalek language:  Türkçe"
         "\n-- Device language:  fr\n-- Type: [FEATURE] "},
    };
    for (const auto &row : rows) {
        // Index 5 is what puts "Türkçe" in the expected bodies.
        const FeedbackMail mail = FeedbackMail::compose(row.kind, "2.1.1", 5, kDevice);
        EXPECT_EQ(mail.subject, QString::fromUtf8(row.subject));
        EXPECT_EQ(mail.body, QString::fromUtf8(row.body));
    }
}

TEST_F(FeedbackMailTest, LanguageNames)
{
    // Indexes 1 to 5 have names of their own; 0, 6 and -1 stand for both sides outside that range
    // and read as English.
    const struct
    {
        int index;
        const char *name;
    } rows[] = {{1, "Arabic"}, {2, "English"}, {3, "Français"}, {4, "Bahasa Indonesia"},
                {5, "Türkçe"}, {0, "English"}, {6, "English"}, {-1, "English"}};
    for (const auto &row : rows)
        EXPECT_EQ(FeedbackMail::languageName(row.index), QString::fromUtf8(row.name)) << row.index;

    // Without a device language the line is left empty.
    const FeedbackMail mail =
        FeedbackMail::compose(FeedbackMail::Kind::Contact, "2.1.1", 2, DeviceDescription{"12", "PC", ""});
    // Both spaces after the colon stay when the value is empty, and the type still follows on its
    // own line.
    EXPECT_TRUE(mail.body.endsWith("\n-- Device language:  \n-- Type: [Send us email] "));
}

// Subject and body are encoded as values: what passes unchanged cannot end a field of
// the address. Cases after the URL-query rules for "mailto:" addresses (RFC 6068), plus
// the characters that would add a field ("&", "=", "?") or turn into a space ("+").
TEST_F(FeedbackMailTest, ValuesArePercentEncoded)
{
    // Text is encoded as UTF-8 bytes, so "é" becomes the two escapes %C3%A9. The percent sign is
    // escaped too: "50%" gives "50%25", which decodes to the same text again.
    const struct
    {
        const char *text;
        const char *encoded;
    } rows[] = {
        {"[Tuvalek-iOS,2.1.1]", "%5BTuvalek-iOS,2.1.1%5D"},
        {"a b\nc", "a%20b%0Ac"},
        {"é", "%C3%A9"},
        {"", ""},
        {"50%", "50%25"},
        {"x&cc=evil@example.com", "x%26cc%3Devil@example.com"},
        {"why?", "why%3F"},
        {"1+1", "1%2B1"},
        {"#frag", "%23frag"},
        {"Type: [ISSUE] (a/b);!*'~_.", "Type:%20%5BISSUE%5D%20(a/b);!*'~_."},
        {"Türkçe", "T%C3%BCrk%C3%A7e"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(EmailManager::encodeValue(QString::fromUtf8(row.text)), QByteArray(row.encoded)) << row.text;
}

TEST_F(FeedbackMailTest, MailAddressKeepsItsTwoFields)
{
    // The body holds "&body=" on purpose: left unescaped, it would start a third field.
    EmailManager().sendEmail("support@tuvalek.example", "Hi & bye", "a=1&body=2?+x");
    ASSERT_EQ(opener().openedUrls().size(), 1);
    const QUrl url = opener().openedUrls().first();
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              "mailto:support@tuvalek.example?subject=Hi%20%26%20bye&body=a%3D1%26body%3D2%3F%2Bx");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Hi & bye");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), "a=1&body=2?+x");

    // Empty values keep both field names in the address.
    EmailManager().sendEmail("support@tuvalek.example", "", "");
    EXPECT_EQ(opener().openedUrls().last().toString(QUrl::FullyEncoded),
              "mailto:support@tuvalek.example?subject=&body=");
}

TEST_F(FeedbackMailTest, NothingToOpenTheMailIsPrinted)
{
    // The opener refuses the address, and the printed line is what tells of it.
    opener().setAnswer(false);
    EmailManager().sendEmail("support@tuvalek.example", "s", "b");
    EXPECT_TRUE(printed().contains("Nothing opens mail links; no mail written."));
}

// The menu's three rows send their mail to the support address, with the stored
// version and the application language of the moment.
TEST_F(FeedbackMailTest, MenuRowsSendTheThreeMails)
{
    store().setString("current_version_tuvalek", "2.1.1");
    AppLanguage::setAppLanguageIndex(1);
    MenuBarViewModel menu;
    menu.sendContactEmail();
    menu.sendIssueEmail();
    menu.sendFeatureEmail();

    const QList<QUrl> urls = opener().openedUrls();
    ASSERT_EQ(urls.size(), 3);
    // Same order as the three calls above, since address i is compared with kind i.
    const FeedbackMail::Kind kinds[] = {FeedbackMail::Kind::Contact, FeedbackMail::Kind::ReportIssue,
                                        FeedbackMail::Kind::SuggestFeature};
    for (int i = 0; i < 3; ++i) {
        const FeedbackMail expected = FeedbackMail::compose(kinds[i], "2.1.1", 1, kDevice);
        EXPECT_EQ(urls.at(i).toString(QUrl::FullyEncoded),
                  EmailManager::mailAddress(Links::supportEmail(), expected.subject, expected.body));
        const QUrlQuery query(urls.at(i));
        EXPECT_EQ(urls.at(i).path(), Links::supportEmail());
        EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), expected.subject);
        EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), expected.body);
        // The label and the name are looked for apart because the number of spaces between them
        // differs by kind.
        EXPECT_TRUE(expected.body.contains("-- Tuvalek language: ")) << i;
        EXPECT_TRUE(expected.body.contains("Arabic")) << i;
    }
}

} // namespace

// With no mail program set up, a feedback row opens nothing and shows the support
// address instead, which the copy button puts on the clipboard.
TEST_F(FeedbackMailTest, WithoutAMailProgramTheAddressIsOfferedToCopy)
{
    // A local handed over by pointer, so the last line of the test takes it back before it is
    // destroyed. The checks between are EXPECT, as a failing ASSERT would return before that.
    FakeClipboard clipboard;
    Clipboard::setCurrent(&clipboard);
    opener().setHandled("mailto", false);
    MenuBarViewModel menu;
    using Send = void (MenuBarViewModel::*)();
    // One view model serves all three rounds, so from the second on, the checks after sending also
    // show that the copied mark of the round before is gone.
    for (Send send : {&MenuBarViewModel::sendContactEmail, &MenuBarViewModel::sendIssueEmail,
                      &MenuBarViewModel::sendFeatureEmail}) {
        (menu.*send)();
        EXPECT_TRUE(menu.mailFallbackShown());
        EXPECT_FALSE(menu.addressCopied());
        EXPECT_EQ(menu.supportAddress(), Links::supportEmail());
        EXPECT_TRUE(opener().openedUrls().isEmpty());
        EXPECT_TRUE(printed().contains("Nothing opens mail links; no mail written."));

        menu.copySupportAddress();
        EXPECT_EQ(clipboard.text(), Links::supportEmail());
        EXPECT_TRUE(menu.addressCopied());
        menu.closeMailFallback();
        EXPECT_FALSE(menu.mailFallbackShown());
    }
    // One copy for each round: sending alone puts nothing on the clipboard.
    EXPECT_EQ(clipboard.copies(), 3);

    // With one, the mail goes to it and no address is shown.
    opener().setHandled("mailto", true);
    menu.sendContactEmail();
    EXPECT_FALSE(menu.mailFallbackShown());
    // The three refused sends left no address behind, so this one is the first.
    EXPECT_EQ(opener().openedUrls().size(), 1);
    Clipboard::setCurrent(nullptr);
}
