#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// One answer of reverse geocoding: what is known of the place at a coordinate.
struct Placemark
{
    std::optional<QString> locality;
    std::optional<QString> country;        // the country's name
    std::optional<QString> isoCountryCode; // two letters, as in the cities database
    std::optional<QString> timeZone;       // a zone identifier such as "Europe/Paris"
};

// Why reverse geocoding gave no answer. code follows the location framework's
// numbering, in which kNetwork (2) means that the network could not be reached.
struct GeocodingError
{
    static constexpr int kLocationUnknown = 0;
    static constexpr int kNetwork = 2;

    int code = kLocationUnknown;
    QString description;
};

// Turns a coordinate into placemarks. Behind this interface so that tests can script
// the answers.
class ReverseGeocoder
{
public:
    // Placemarks nearest first; an empty list with no error means nothing was found.
    using Completion =
        std::function<void(const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error)>;

    virtual ~ReverseGeocoder() = default;

    // Returns at once. The completion runs later on context's thread (the main thread),
    // never inside this call, and not at all once context is destroyed. The geocoder
    // itself may be destroyed before the answer comes.
    virtual void reverseGeocode(double latitude, double longitude, QObject *context,
                                Completion completion) = 0;

    // A new geocoder from the installed factory (the cities database when none was
    // installed).
    static std::unique_ptr<ReverseGeocoder> create();
    using Factory = std::function<std::unique_ptr<ReverseGeocoder>()>;
    // An empty factory restores the cities-database geocoder.
    static void setFactory(Factory factory);
};

// The nearest placemark of an answer. Without one it prints why and gives none:
// "Please check your internet connection." for a network error, "Failed to retrieve
// city information: <description>" for any other error, "No placemark found." for an
// empty answer.
std::optional<Placemark> nearestPlacemarkOrPrintWhy(const QList<Placemark> &placemarks,
                                                    const std::optional<GeocodingError> &error);

// The first placemark of an answer, for the lookups that only name the place. Without
// one it prints why and gives none: "Reverse geocoding failed with error: <description>"
// for any error, "No placemark found" for an empty answer.
std::optional<Placemark> firstPlacemarkOrPrintWhy(const QList<Placemark> &placemarks,
                                                  const std::optional<GeocodingError> &error);

// Reverse geocoding from the cities database that ships with the application: the
// nearest city within kMaxDistanceKm gives the locality, the country's name and code
// and the time zone. Works offline, so it never reports a network error.
class CitiesReverseGeocoder final : public ReverseGeocoder
{
public:
    static constexpr double kMaxDistanceKm = 50.0;

    // An empty path means the shipped database.
    explicit CitiesReverseGeocoder(const QString &databasePath = QString());

    void reverseGeocode(double latitude, double longitude, QObject *context,
                        Completion completion) override;

    // The lookup itself, synchronous (reverseGeocode runs it on the context's thread).
    struct Result
    {
        QList<Placemark> placemarks;
        std::optional<GeocodingError> error;
        int queries = 0; // box queries spent, for tests and benchmarks
    };
    Result lookup(double latitude, double longitude) const;

private:
    QString m_databasePath;
};

// A geocoder whose answers the test sets. Answers are queued like the real ones.
class FakeReverseGeocoder final : public ReverseGeocoder
{
public:
    struct Answer
    {
        QList<Placemark> placemarks;
        std::optional<GeocodingError> error;
    };
    struct Request
    {
        double latitude;
        double longitude;
    };

    // The answer every request gets, unless queued answers are waiting.
    void setAnswer(const Answer &answer) { m_answer = answer; }
    // Answers for the next requests, one each, in order.
    void queueAnswer(const Answer &answer) { m_queued.append(answer); }

    void reverseGeocode(double latitude, double longitude, QObject *context,
                        Completion completion) override;

    // Shared by every fake made from the same log, so that a test sees the requests of
    // geocoders made inside the code under test.
    QList<Request> requests() const { return *m_log; }
    std::shared_ptr<QList<Request>> requestLog() const { return m_log; }
    void setRequestLog(std::shared_ptr<QList<Request>> log) { m_log = std::move(log); }

private:
    Answer m_answer;
    QList<Answer> m_queued;
    std::shared_ptr<QList<Request>> m_log = std::make_shared<QList<Request>>();
};
