/*
 * Names the place at a coordinate, by default as the nearest city of the cities database. create()
 * gives what the installed factory makes, else the database geocoder, whose lookup() narrows a box
 * search around the point and fills one placemark. Both geocoders here answer through a queued
 * call on the context object, so the completion never runs inside reverseGeocode() itself and is
 * dropped once the context is gone. The two placemark helpers reduce such an answer to one
 * placemark, or to a log line saying why there is none.
 */
#include "location/ReverseGeocoder.h"
#include "platform/LogCategories.h"

#include "location/CitiesController.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace {

QMutex factoryMutex;
// Returns a reference to the shared factory, so the caller must hold factoryMutex for as long as
// it reads or assigns through it.
ReverseGeocoder::Factory &installedFactory()
{
    static ReverseGeocoder::Factory factory;
    return factory;
}

constexpr double kPi = 3.141592653589793;
constexpr double kEarthRadiusKm = 6371.0;
// About 111.19 km.
constexpr double kKmPerDegreeLatitude = kEarthRadiusKm * kPi / 180.0;
// Two cities closer together than this count as equally near.
constexpr double kToleranceKm = 0.1;
// Upper bound on the box queries of one lookup; the search keeps its best city so far
// when it runs out.
constexpr int kQueryBudget = 64;

double radians(double degrees) { return degrees * kPi / 180.0; }

double distanceKm(double lat1, double lon1, double lat2, double lon2)
{
    const double dLat = radians(lat2 - lat1);
    const double dLon = radians(lon2 - lon1);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push a just above 1 for nearly opposite points; without the max, the square
    // root would then be NaN.
    return 2.0 * kEarthRadiusKm * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1.0 - a)));
}

// A box of the coordinate grid, by its centre and half-widths in degrees.
struct Box
{
    double latitude;
    double longitude;
    double latitudeHalf;
    double longitudeHalf;
    double minDistanceKm; // from the point looked up to the nearest spot of the box
};

// Clamps the point into the box and measures to the result. A point inside clamps to itself and
// gives 0.
double minDistanceKm(double latitude, double longitude, const Box &box)
{
    const double lat = std::clamp(latitude, box.latitude - box.latitudeHalf, box.latitude + box.latitudeHalf);
    const double lon = std::clamp(longitude, box.longitude - box.longitudeHalf, box.longitude + box.longitudeHalf);
    return distanceKm(latitude, longitude, lat, lon);
}

// std::priority_queue keeps its largest element on top, so the comparison is reversed to bring up
// the nearest box.
struct FartherFirst
{
    bool operator()(const Box &a, const Box &b) const { return a.minDistanceKm > b.minDistanceKm; }
};

} // namespace

std::unique_ptr<ReverseGeocoder> ReverseGeocoder::create()
{
    // Only the copy is made under the lock. The factory runs after it is released, so one that
    // itself calls create() or setFactory() does not deadlock.
    Factory factory;
    {
        QMutexLocker lock(&factoryMutex);
        factory = installedFactory();
    }
    if (factory)
        return factory();
    return std::make_unique<CitiesReverseGeocoder>();
}

// An empty factory brings the database geocoder back. Geocoders already created are not affected.
void ReverseGeocoder::setFactory(Factory factory)
{
    QMutexLocker lock(&factoryMutex);
    installedFactory() = std::move(factory);
}

// --- CitiesReverseGeocoder -------------------------------------------------------

std::optional<Placemark> nearestPlacemarkOrPrintWhy(const QList<Placemark> &placemarks,
                                                    const std::optional<GeocodingError> &error)
{
    // The error is looked at first: placemarks that come with one are ignored. A missing
    // connection is logged as information, other errors as warnings.
    if (error) {
        if (error->code == GeocodingError::kNetwork)
            qCInfo(lcLocation) << "No internet connection: the place has no name.";
        else
            qCWarning(lcLocation).noquote() << "Cannot name the place:" << error->description;
        return std::nullopt;
    }
    if (placemarks.isEmpty()) {
        qCInfo(lcLocation) << "No place found at the position.";
        return std::nullopt;
    }
    return placemarks.first();
}

std::optional<Placemark> firstPlacemarkOrPrintWhy(const QList<Placemark> &placemarks,
                                                  const std::optional<GeocodingError> &error)
{
    if (error) {
        qCWarning(lcLocation).noquote() << "Cannot name the place:" << error->description;
        return std::nullopt;
    }
    if (placemarks.isEmpty()) {
        qCInfo(lcLocation) << "No place found at the position.";
        return std::nullopt;
    }
    return placemarks.first();
}

CitiesReverseGeocoder::CitiesReverseGeocoder(const QString &databasePath)
    : m_databasePath(databasePath)
{
}

void CitiesReverseGeocoder::reverseGeocode(double latitude, double longitude, QObject *context,
                                           Completion completion)
{
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        context,
        // The geocoder may be gone by then; only its database path is needed.
        [path = m_databasePath, guard, latitude, longitude, completion = std::move(completion)] {
            if (!guard)
                return;
            // Runs synchronously in the context's thread, with a geocoder and a database
            // controller of its own.
            const Result result = CitiesReverseGeocoder(path).lookup(latitude, longitude);
            completion(result.placemarks, result.error);
        },
        Qt::QueuedConnection);
}

CitiesReverseGeocoder::Result CitiesReverseGeocoder::lookup(double latitude, double longitude) const
{
    Result result;
    // The finite test is needed beside the ranges: every comparison with NaN is false, so NaN
    // would pass them.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90.0
        || std::fabs(longitude) > 180.0) {
        result.error = GeocodingError{GeocodingError::kLocationUnknown,
                                      QStringLiteral("The coordinates are not on Earth.")};
        return result;
    }
    std::unique_ptr<CitiesController> cities = m_databasePath.isEmpty()
        ? std::make_unique<CitiesController>()
        : std::make_unique<CitiesController>(m_databasePath);
    if (!cities->isOpen()) {
        result.error = GeocodingError{GeocodingError::kLocationUnknown,
                                      QStringLiteral("The cities database is not available.")};
        return result;
    }

    // Best-first search over ever smaller boxes: the box queries answer one city per box,
    // so a box is split into quarters until no unsearched quarter can hold a nearer city.
    const double latitudeHalf = kMaxDistanceKm / kKmPerDegreeLatitude;
    // A degree of longitude shrinks with the cosine of the latitude: at 60° the box is twice as
    // wide in degrees as it is high. The floor avoids a division by zero at the poles, and the cap
    // keeps the half-width to half the circle.
    const double cosLatitude = std::max(std::cos(radians(latitude)), 1e-6);
    const double longitudeHalf = std::min(180.0, latitudeHalf / cosLatitude);

    // A copy of the best city's values, because the controller's getters follow its latest query.
    struct Found
    {
        QString name;
        double latitude = 0;
        double longitude = 0;
        QString timeZone;
        double distanceKm = 0;
    };
    std::optional<Found> best;
    // Until a city is found the limit is the search radius, so a city in a corner of the first
    // box, beyond that radius, is not taken.
    const auto bestDistance = [&best] { return best ? best->distanceKm : kMaxDistanceKm; };

    std::priority_queue<Box, std::vector<Box>, FartherFirst> boxes;
    boxes.push(Box{latitude, longitude, latitudeHalf, longitudeHalf, 0.0});
    while (!boxes.empty() && result.queries < kQueryBudget) {
        const Box box = boxes.top();
        boxes.pop();
        // Boxes come nearest first, so when this one cannot improve on the best by more than the
        // tolerance, no later one can. With a best of 5.0 km, a box starting at 4.95 km ends the
        // search.
        if (best && box.minDistanceKm >= bestDistance() - kToleranceKm)
            break;
        cities->getNearbyCity(box.latitude, box.latitudeHalf, box.longitude, box.longitudeHalf);
        ++result.queries;
        // Only an answer blank in all four values counts as no city, so a named city at 0, 0 is
        // still accepted. An empty box is not split.
        const bool empty = cities->city_name().isEmpty() && cities->latitude() == 0.0
            && cities->longitude() == 0.0 && cities->timezone().isEmpty();
        if (empty)
            continue;
        const double d = distanceKm(latitude, longitude, cities->latitude(), cities->longitude());
        // Strictly nearer, so of two cities at the same distance the first one found stays.
        if (d <= bestDistance() && (!best || d < best->distanceKm))
            best = Found{cities->city_name(), cities->latitude(), cities->longitude(), cities->timezone(), d};
        // Stops splitting once the half-height is below 0.1 km, roughly 0.0009 degrees.
        if (box.latitudeHalf * kKmPerDegreeLatitude < kToleranceKm)
            continue;
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Bit 0 of the quarter picks south or north, bit 1 west or east. A box at latitude 48
            // with half-height 2 gives children centred on 47 and 49 with half-height 1.
            Box child{box.latitude + (quarter & 1 ? 0.5 : -0.5) * box.latitudeHalf,
                      box.longitude + (quarter & 2 ? 0.5 : -0.5) * box.longitudeHalf,
                      box.latitudeHalf / 2, box.longitudeHalf / 2, 0.0};
            child.minDistanceKm = minDistanceKm(latitude, longitude, child);
            // The box's city may have been out of range, so there can still be no best here; a
            // quarter then only has to reach inside the radius.
            if (child.minDistanceKm < bestDistance() - (best ? kToleranceKm : 0.0))
                boxes.push(child);
        }
    }
    // No city in range is not an error: the list stays empty and the helpers above log that no
    // place was found.
    if (!best)
        return result;

    Placemark placemark;
    if (!best->name.isEmpty())
        placemark.locality = best->name;
    // The name and the coordinates together select the country. Without a code, neither country
    // field is set.
    const QString code = cities->getCountryCode(best->name, best->latitude, best->longitude);
    if (!code.isEmpty()) {
        placemark.isoCountryCode = code;
        const QString country = cities->getCountryName(code);
        if (!country.isEmpty())
            placemark.country = country;
    }
    if (!best->timeZone.isEmpty())
        placemark.timeZone = best->timeZone;
    result.placemarks.append(placemark);
    return result;
}

// --- FakeReverseGeocoder ---------------------------------------------------------

void FakeReverseGeocoder::reverseGeocode(double latitude, double longitude, QObject *context,
                                         Completion completion)
{
    m_log->append(Request{latitude, longitude});
    // Queued answers are used up first, one per request; after that m_answer is repeated. The
    // choice is made at the call, so a later change does not alter an answer already on its way.
    const Answer answer = m_queued.isEmpty() ? m_answer : m_queued.takeFirst();
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        context,
        [guard, answer, completion = std::move(completion)] {
            if (guard)
                completion(answer.placemarks, answer.error);
        },
        Qt::QueuedConnection);
}
