#pragma once

#include <QByteArray>
#include <QString>

// Hands a prepared feedback mail to the mail application as a "mailto:" address; the
// user finishes and sends it there. Nothing is sent by the application itself.
//
// Subject and body are percent-encoded as values: besides letters and digits only
// ! $ ' ( ) * , - . / : ; @ _ ~ pass unchanged. "&", "=", "?", "+" and "#" are encoded
// too, so no text in a subject or body can end its field or add another one to the
// address. Everything else (space, line feed, "%", brackets, any non-ASCII character)
// becomes the upper-case "%XX" bytes of its UTF-8 form.
class EmailManager
{
public:
    // Opens "mailto:<recipient>?subject=<subject>&body=<body>" through
    // UrlOpener::current(). Prints "Error: Invalid mail URL." when that is no valid
    // address and "Error: The mail URL scheme is not allowed." when no mail program
    // is set up or none opens it; false then, so that the caller can offer the
    // address another way.
    bool sendEmail(const QString &recipient, const QString &subject, const QString &body) const;

    // The address sendEmail opens. The recipient goes in unchanged (it is a constant).
    static QString mailAddress(const QString &recipient, const QString &subject, const QString &body);
    static QByteArray encodeValue(const QString &text);
};
