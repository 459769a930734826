#pragma once

// The Qibla direction: the initial great-circle bearing from a position to the Kaaba,
// and the comparisons the Qibla screen makes with the device heading. Plain arithmetic
// on degrees (latitude north, longitude east positive; bearings clockwise from true
// north).
class QiblaBearing
{
public:
    // The Kaaba in Makkah.
    static constexpr double kKaabaLatitude = 21.4225;
    static constexpr double kKaabaLongitude = 39.8262;
    // The device points to the Qibla within this many degrees either side.
    static constexpr double kAlignmentDegrees = 2.0;

    // Forward azimuth on a sphere from one position to another, -180 .. 180.
    static double initialBearing(double latitude1, double longitude1, double latitude2, double longitude2);
    // The bearing to the Kaaba, 0 <= result < 360 (0 from the Kaaba itself).
    static double qiblaAngle(double latitude, double longitude);

    // The smallest angle between two directions, 0 .. 180, across 0/360.
    static double angularDistance(double a, double b);
    // Whether a heading lies within kAlignmentDegrees of the Qibla angle.
    static bool isAligned(double heading, double qiblaAngle);

    // The pointer's place on the dial for a Qibla angle: one of eight positions
    // 5, 50, 100, 144, 190, 234, 280, 325 (degrees), each for a 45-degree sector
    // centred on a compass point.
    static double pointerPosition(double qiblaAngle);
};
