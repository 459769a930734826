#pragma once

#include "about/AboutScreenViewModel.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The about screen: the application's description and the support address.
class AboutTuvalekViewModel : public AboutScreenViewModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    using AboutScreenViewModel::AboutScreenViewModel;
};

// The current version screen: the stored version, what is new, the support address.
class CurrentVersionViewModel : public AboutScreenViewModel
{
    Q_OBJECT
    QML_ELEMENT
    // "v" and the stored "current_version_tuvalek" ("v2.1.1"; "v" before it is stored).
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
public:
    explicit CurrentVersionViewModel(QObject *parent = nullptr);
    QString versionText() const;

signals:
    void versionTextChanged();

private:
    AppStorage *m_currentVersion;
};

// The maker's applications for phone and tablet: this application first, then the
// maker's others, each row opening its store page.
class MakerAppsListViewModel : public AboutScreenViewModel
{
    Q_OBJECT
    QML_ELEMENT
    // One map per row: name (a localisation id or a plain name), description (an id),
    // icon (image address), address (store page).
    Q_PROPERTY(QVariantList apps READ apps CONSTANT)
public:
    using AboutScreenViewModel::AboutScreenViewModel;
    QVariantList apps() const;
    Q_INVOKABLE void openApp(int row);

protected:
    Colors colorsFor(const Theme &theme) const override;
};

// The maker's Android applications, one screenshot a page, each opening its store
// page.
class MakerAppsGalleryViewModel : public AboutScreenViewModel
{
    Q_OBJECT
    QML_ELEMENT
    // One map per page: screenshot (image address), address (store page), name.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
public:
    using AboutScreenViewModel::AboutScreenViewModel;
    QVariantList pages() const;
    Q_INVOKABLE void openPage(int page);

protected:
    Colors colorsFor(const Theme &theme) const override;
};

// The invite sheet. The desktop has no system share sheet, so this one offers the one
// item, the application's store page, through what the desktop has: the clipboard, a
// mail with the address as its body, or opening it.
class InviteFriendsToTuvalekViewModel : public AboutScreenViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sharedItem READ sharedItem CONSTANT)
    // What the last action did, for the one line under the actions: "LINK_COPIED",
    // "NO_MAIL_PROGRAM_FOR_LINK" or empty.
    Q_PROPERTY(QString outcome READ outcome NOTIFY outcomeChanged)
public:
    using AboutScreenViewModel::AboutScreenViewModel;

    // The items shared: the store page address alone.
    static QStringList sharedItems();
    QString sharedItem() const;
    QString outcome() const { return m_outcome; }

    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void sendLinkByMail();
    Q_INVOKABLE void openLink();

signals:
    void outcomeChanged();
    // An action left its line: how it went (the link copied, no mail program).
    void outcomeShown();

private:
    void setOutcome(const QString &outcome);
    QString m_outcome;
};
