/*
 * Gives each test a new database file and a CitiesController opened on it. SetUp creates the
 * tables, indexes and rows through a writing connection, closes that connection and only then
 * opens the controller; TearDown destroys the controller before the base fixture finishes. Tests
 * reach the controller through cities() and the file itself through databaseFile().
 */
#pragma once

#include "CitiesTables.h"
#include "location/CitiesController.h"
#include "TuvalekTest.h"

#include <QString>
#include <SQLiteCpp/SQLiteCpp.h>
#include <memory>

// A tiny cities database with the shipped schema, made in the test's temporary folder.
// Rows are chosen for the edge cases: equal names in two countries, an apostrophe,
// literal "%" and "_" in names, a city with and without a method code of its own,
// country names that contain one another, and Arabic and French names.
class CitiesFixture : public TuvalekTest
{
protected:
    void SetUp() override
    {
        // Has to run first, because tempPath below relies on the folder the base fixture provides.
        TuvalekTest::SetUp();
        m_path = tempPath(QStringLiteral("cities.db"));
        {
            // The block ends the life of this connection, so the file is complete and closed
            // before the controller opens it.
            SQLite::Database db(m_path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            // The inserts below name no columns, so their values must follow the column order of
            // the tables made here.
            createCitiesTables(db);
            // Row order matters: the Paris in FR stands before the one in US, and the search test
            // expects equal names in that order. A doubled apostrophe is one apostrophe in SQL,
            // and char(769) is the combining acute accent U+0301, which makes "Ba" end in two code
            // points that read as one letter.
            db.exec(R"sql(
                CREATE INDEX cities_name ON cities (city_name COLLATE NOCASE);
                CREATE INDEX cities_name_ar ON cities (city_name_ar COLLATE NOCASE);
                CREATE INDEX cities_name_fr ON cities (city_name_fr COLLATE NOCASE);
                CREATE INDEX cities_position ON cities (latitude, longitude);

                INSERT INTO cities VALUES
                  ('Paris', 'باريس', 'Paris', 48.85341, 2.3488, 'FR', 42, 'Europe/Paris', 1, 'paris'),
                  ('Paris', 'باريس', 'Paris', 33.66094, -95.55551, 'US', 183, 'America/Chicago', -6, NULL),
                  ('Parisot', 'Parisot', 'Parisot', 44.2638, 1.8566, 'FR', 312, 'Europe/Paris', 1, NULL),
                  ('Le Mans', 'لومان', 'Le Mans', 48.0, 0.2, 'FR', 51, 'Europe/Paris', 1, NULL),
                  ('L''Aquila', 'لاكويلا', 'L''Aquila', 42.35055, 13.39954, 'IT', 714, 'Europe/Rome', 1, NULL),
                  ('Big_Falls', 'Big_Falls', 'Big_Falls', 48.1, -93.8, 'US', 350, 'America/Chicago', -6, NULL),
                  ('BigxFalls', 'BigxFalls', 'BigxFalls', 48.2, -93.9, 'US', 351, 'America/Chicago', -6, NULL),
                  ('Fifty%Mile', 'Fifty%Mile', 'Fifty%Mile', 45.1, -80.1, 'CA', 200, 'America/Toronto', -5, NULL),
                  ('FiftyMile', 'FiftyMile', 'FiftyMile', 45.2, -80.2, 'CA', 201, 'America/Toronto', -5, NULL),
                  ('Makkah', 'مكة المكرمة', 'La Mecque', 21.42664, 39.82563, 'SA', 333, 'Asia/Riyadh', 3, 'makkah'),
                  ('Makkah', 'مكة', 'La Mecque', 21.5, 39.9, 'SA', 300, 'Asia/Riyadh', 3, NULL),
                  ('Medina', 'المدينة المنورة', 'Médine', 24.46861, 39.61417, 'SA', 589, 'Asia/Riyadh', 3, NULL),
                  ('Niamey', 'نيامي', 'Niamey', 13.51366, 2.1098, 'NE', 207, 'Africa/Niamey', 1, NULL),
                  ('Lagos', 'لاغوس', 'Lagos', 6.45407, 3.39467, 'NG', 41, 'Africa/Lagos', 1, NULL),
                  ('Ba' || char(769) || 'rcelona', 'x', 'x', 41.38, 2.17, 'ES', 12, 'Europe/Madrid', 1, NULL),
                  ('Nowhere', 'Nowhere', 'Nowhere', 10.0, 10.0, 'ZZ', NULL, NULL, 'two', NULL);

                INSERT INTO countries VALUES
                  ('France', 'فرنسا', 'France', 'FR', 'uoif'),
                  ('United States', 'الولايات المتحدة', 'États-Unis', 'US', 'isna'),
                  ('Niger', 'النيجر', 'Niger', 'NE', 'makkah'),
                  ('Nigeria', 'نيجيريا', 'Nigéria', 'NG', 'makkah'),
                  ('Saudi Arabia', 'المملكة العربية السعودية', 'Arabie saoudite', 'SA', 'mwl'),
                  ('Italy', 'إيطاليا', 'Italie', 'IT', 'makkah'),
                  ('Côte d’Ivoire', 'ساحل العاج', 'Côte d’Ivoire', 'CI', 'makkah');
            )sql");
        }
        m_controller = std::make_unique<CitiesController>(m_path);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs its
        // queries on a controller that did not open.
        ASSERT_TRUE(m_controller->isOpen());
    }

    void TearDown() override
    {
        // Destroyed before the base TearDown, so the controller no longer uses the file while the
        // temporary folder is being dealt with.
        m_controller.reset();
        TuvalekTest::TearDown();
    }

    // Valid only between SetUp and TearDown; outside them the pointer is null.
    CitiesController &cities() { return *m_controller; }
    // For tests that read or change the file directly, or open a second controller on it.
    QString databaseFile() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<CitiesController> m_controller;
};
