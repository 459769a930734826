#pragma once

#include "calendar_export/CalendarExporter.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The export screen's state: whether an export period runs (the choices are then
// disabled and the message says until when the export covers), the export in progress,
// and what went wrong in one line. When no calendar can be written, the same events can
// be saved as an iCalendar file in the documents folder; its path is then shown.
//
// Texts are translation ids; the date texts are d/M/yyyy.
class CalendarExportViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString messageId READ messageId NOTIFY changed)
    Q_PROPERTY(QString coveredUntil READ coveredUntil NOTIFY changed)
    Q_PROPERTY(QString nextExportFrom READ nextExportFrom NOTIFY changed)
    Q_PROPERTY(QString problemId READ problemId NOTIFY changed)
    Q_PROPERTY(bool offerFile READ offerFile NOTIFY changed)
    Q_PROPERTY(QString filePath READ filePath NOTIFY changed)
public:
    explicit CalendarExportViewModel(QObject *parent = nullptr);
    // For tests: the stores to use.
    CalendarExportViewModel(SettingsStore *store, CalendarStore *calendar, QObject *parent = nullptr);

    bool isOn() const { return m_isOn; }
    bool busy() const { return m_busy; }
    QString messageId() const;
    QString coveredUntil() const { return m_coveredUntil; }
    QString nextExportFrom() const { return m_nextExportFrom; }
    QString problemId() const { return m_problemId; }
    bool offerFile() const { return m_offerFile; }
    QString filePath() const { return m_filePath; }

    // Each time the screen is shown: the period and the calendar's access.
    Q_INVOKABLE void appear();
    // Exports 7 or 15 days; ignored while an export runs or the period runs.
    Q_INVOKABLE void exportDays(int days);
    // Saves the last chosen number of days as an iCalendar file.
    Q_INVOKABLE void saveFile();

    // For tests: the folder the file goes to instead of the documents folder.
    void setDocumentsFolder(const QString &folder) { m_documentsFolder = folder; }

    static QString problemIdOf(CalendarExporter::Outcome outcome);

signals:
    void changed();

private:
    void refreshPeriod();
    QDate today() const;

    SettingsStore *m_store;
    CalendarExporter m_export;
    CalendarStore *m_calendar;
    bool m_isOn = false;
    bool m_busy = false;
    QString m_coveredUntil;
    QString m_nextExportFrom;
    QString m_problemId;
    bool m_offerFile = false;
    QString m_filePath;
    QString m_documentsFolder;
};
