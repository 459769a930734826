#include "platform/EdsCalendarStore.h"

// GLib headers use `signals` as an identifier; Qt defines it as a keyword.
#pragma push_macro("signals")
#undef signals
#include <libecal/libecal.h>
#pragma pop_macro("signals")

#include <QMetaObject>
#include <QPointer>

#include <algorithm>

namespace {

QString takeError(GError *&error, const QString &fallback)
{
    QString text = fallback;
    if (error) {
        text = QString::fromUtf8(error->message);
        g_clear_error(&error);
    }
    return text;
}

// A connection to the default calendar for new events; empty with `error` set when
// there is none.
struct Connection
{
    ECalClient *client = nullptr;
    bool readOnly = false;
    QString error;

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    Connection() = default;
    ~Connection()
    {
        if (client)
            g_object_unref(client);
    }
};

// The registry's built-in local calendar, which a running calendar server always has.
constexpr char kBuiltinCalendarUid[] = "system-calendar";

// The default calendar for new events, or null when the registry has none. The
// registry's own lookup falls back on the built-in calendar and asserts that it exists,
// which it does not when no calendar server answers on the bus (the registry is then
// empty): the lookups here ask only for what is there.
ESource *findDefaultCalendar(ESourceRegistry *registry)
{
    if (ESource *builtin = e_source_registry_ref_source(registry, kBuiltinCalendarUid)) {
        g_object_unref(builtin);
        return e_source_registry_ref_default_calendar(registry);
    }
    // Without the built-in one, only the calendar chosen as default, when it is there.
    GSettingsSchemaSource *schemas = g_settings_schema_source_get_default();
    GSettingsSchema *schema =
        schemas ? g_settings_schema_source_lookup(schemas, "org.gnome.Evolution.DefaultSources", TRUE) : nullptr;
    if (!schema)
        return nullptr;
    ESource *source = nullptr;
    if (g_settings_schema_has_key(schema, "default-calendar")) {
        GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
        gchar *uid = g_settings_get_string(settings, "default-calendar");
        if (uid && *uid) {
            source = e_source_registry_ref_source(registry, uid);
            if (source && !e_source_has_extension(source, E_SOURCE_EXTENSION_CALENDAR)) {
                g_object_unref(source);
                source = nullptr;
            }
        }
        g_free(uid);
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return source;
}

void connectDefault(Connection &c)
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        c.error = QStringLiteral("No D-Bus session bus");
        return;
    }
    GError *error = nullptr;
    ESourceRegistry *registry = e_source_registry_new_sync(nullptr, &error);
    if (!registry) {
        c.error = takeError(error, QStringLiteral("The calendar registry cannot be reached"));
        return;
    }
    ESource *source = findDefaultCalendar(registry);
    g_object_unref(registry);
    if (!source) {
        c.error = QStringLiteral("No default calendar");
        return;
    }
    EClient *client = e_cal_client_connect_sync(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
                                                EdsCalendarStore::kConnectWaitSeconds, nullptr, &error);
    g_object_unref(source);
    if (!client) {
        c.error = takeError(error, QStringLiteral("The calendar cannot be opened"));
        return;
    }
    c.client = E_CAL_CLIENT(client);
    c.readOnly = e_client_is_readonly(client);
}

ICalTime *utcTime(const QDateTime &instant)
{
    return i_cal_time_new_from_timet_with_zone(time_t(instant.toSecsSinceEpoch()), FALSE,
                                               i_cal_timezone_get_utc_timezone());
}

QDateTime instantOf(ICalTime *time)
{
    if (!time)
        return {};
    ICalTimezone *zone = i_cal_time_get_timezone(time);
    const time_t t = i_cal_time_as_timet_with_zone(time, zone ? zone : i_cal_timezone_get_utc_timezone());
    return QDateTime::fromSecsSinceEpoch(qint64(t), Qt::UTC);
}

QString saveOne(ECalClient *client, const CalendarEvent &event)
{
    const QByteArray uid = event.uid.toUtf8();
    ICalComponent *comp = i_cal_component_new_vevent();
    i_cal_component_set_uid(comp, uid.constData());
    i_cal_component_set_summary(comp, event.title.toUtf8().constData());
    ICalTime *start = utcTime(event.start);
    ICalTime *end = utcTime(event.end);
    ICalTime *stamp = i_cal_time_new_current_with_zone(i_cal_timezone_get_utc_timezone());
    i_cal_component_set_dtstart(comp, start);
    i_cal_component_set_dtend(comp, end);
    i_cal_component_set_dtstamp(comp, stamp);
    g_object_unref(start);
    g_object_unref(end);
    g_object_unref(stamp);

    GError *error = nullptr;
    ICalComponent *existing = nullptr;
    gboolean ok;
    if (e_cal_client_get_object_sync(client, uid.constData(), nullptr, &existing, nullptr, nullptr)) {
        g_object_unref(existing);
        ok = e_cal_client_modify_object_sync(client, comp, E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE,
                                             nullptr, &error);
    } else {
        gchar *newUid = nullptr;
        ok = e_cal_client_create_object_sync(client, comp, E_CAL_OPERATION_FLAG_NONE, &newUid, nullptr, &error);
        g_free(newUid);
    }
    g_object_unref(comp);
    return ok ? QString() : takeError(error, QStringLiteral("The event cannot be saved"));
}

} // namespace

EdsCalendarStore::EdsCalendarStore(QObject *parent)
    : CalendarStore(parent)
{
    m_worker.setMaxThreadCount(1);
}

EdsCalendarStore::~EdsCalendarStore()
{
    m_worker.waitForDone();
}

void EdsCalendarStore::checkAccess(AccessCompletion completion)
{
    QPointer<EdsCalendarStore> self(this);
    m_worker.start([self, completion] {
        Connection c;
        connectDefault(c);
        const CalendarAccess access = !c.client ? CalendarAccess::Unavailable
            : c.readOnly                         ? CalendarAccess::ReadOnly
                                                 : CalendarAccess::Authorized;
        QString detail = c.error;
        if (access == CalendarAccess::ReadOnly)
            detail = QStringLiteral("The default calendar is read-only");
        if (self) {
            QMetaObject::invokeMethod(self, [completion, access, detail] { completion(access, detail); },
                                      Qt::QueuedConnection);
        }
    });
}

void EdsCalendarStore::saveEvents(const QList<CalendarEvent> &events, SaveCompletion completion)
{
    QPointer<EdsCalendarStore> self(this);
    m_worker.start([self, events, completion] {
        QStringList errors;
        Connection c;
        connectDefault(c);
        for (const CalendarEvent &event : events) {
            if (!c.client)
                errors.append(c.error);
            else if (c.readOnly)
                errors.append(QStringLiteral("The default calendar is read-only"));
            else
                errors.append(saveOne(c.client, event));
        }
        if (self)
            QMetaObject::invokeMethod(self, [completion, errors] { completion(errors); }, Qt::QueuedConnection);
    });
}

void EdsCalendarStore::events(const QString &uidPrefix, EventsCompletion completion)
{
    QPointer<EdsCalendarStore> self(this);
    m_worker.start([self, uidPrefix, completion] {
        QList<CalendarEvent> found;
        QString failure;
        Connection c;
        connectDefault(c);
        if (!c.client) {
            failure = c.error;
        } else {
            GSList *comps = nullptr;
            GError *error = nullptr;
            if (!e_cal_client_get_object_list_sync(c.client, "#t", &comps, nullptr, &error)) {
                failure = takeError(error, QStringLiteral("The calendar cannot be read"));
            } else {
                for (GSList *item = comps; item; item = item->next) {
                    ICalComponent *comp = I_CAL_COMPONENT(item->data);
                    const QString uid = QString::fromUtf8(i_cal_component_get_uid(comp));
                    if (!uid.startsWith(uidPrefix))
                        continue;
                    ICalTime *start = i_cal_component_get_dtstart(comp);
                    ICalTime *end = i_cal_component_get_dtend(comp);
                    found.append({uid, QString::fromUtf8(i_cal_component_get_summary(comp)), instantOf(start),
                                  instantOf(end)});
                    if (start)
                        g_object_unref(start);
                    if (end)
                        g_object_unref(end);
                }
                g_slist_free_full(comps, g_object_unref);
            }
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
        if (self) {
            QMetaObject::invokeMethod(self, [completion, found, failure] { completion(found, failure); },
                                      Qt::QueuedConnection);
        }
    });
}
