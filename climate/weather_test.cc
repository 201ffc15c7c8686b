#include "climate/weather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace climate {
namespace {

StationNormals EvenNormals(double latitude, double sunshine) {
  StationNormals normals;
  normals.Latitude = latitude;
  normals.SunshinePercent = sunshine;
  for (int m = 0; m < MonthsPerYear; ++m) {
    normals.MaxF[static_cast<size_t>(m)] = 50.0 + 2.0 * m;
    normals.MinF[static_cast<size_t>(m)] = 30.0 + 2.0 * m;
  }
  return normals;
}

TEST(SolarGeometry, NoonElevationAndDayLength) {
  // With the sun over the equator, the noon sun stands at 90 degrees minus the latitude.
  for (double latitude : {0.0, 23.5, 36.1, -45.0, 66.0}) {
    SCOPED_TRACE(latitude);
    EXPECT_NEAR(90.0 - std::fabs(latitude), SolarElevation(latitude, 0.0, 12.0), 0.1);
  }
  // The equinox and solstice days of the calendar.
  EXPECT_NEAR(0.0, SolarDeclination(81), 0.5);
  EXPECT_NEAR(23.45, SolarDeclination(172), 0.1);
  EXPECT_NEAR(-23.45, SolarDeclination(355), 0.1);
  // About 15 hours of daylight at 40 degrees north on the June solstice (almanac figure).
  EXPECT_NEAR(15.0, DayLength(40.0, SolarDeclination(172)), 0.25);
  EXPECT_NEAR(12.0, DayLength(40.0, 0.0), 1e-9);
}

TEST(SolarGeometry, DayLengthMatchesHoursWithTheSunUp) {
  // The minutes with a positive elevation, counted independently of the sunrise formula.
  for (double latitude : {0.0, 40.0, -30.0, 60.0}) {
    SCOPED_TRACE(latitude);
    double declination = SolarDeclination(172);
    int minutesUp = 0;
    for (int minute = 0; minute < 24 * 60; ++minute) {
      minutesUp += SolarElevation(latitude, declination, (minute + 0.5) / 60.0) > 0.0;
    }
    EXPECT_NEAR(DayLength(latitude, declination), minutesUp / 60.0, 1.0 / 60.0);
  }
}

TEST(DailyAirRange, FollowsMonthMiddlesAndWrapsTheYear) {
  StationNormals normals = EvenNormals(40.0, 50.0);  // January 50/30 up to December 72/52
  struct Case {
    const char* name;
    int day;
    double maxF, minF;
  };
  const Case cases[] = {
      {"the middle of January", 16, 50.0, 30.0},
      {"the middle of July", 197, 62.0, 42.0},
      // Between mid-December (day 349.5) and mid-January (day 15.5 of the next year), 31
      // days apart; January 1 (midday 0.5) lies 16 days after mid-December.
      {"January 1", 1, 72.0 + (50.0 - 72.0) * 16.0 / 31.0, 52.0 + (30.0 - 52.0) * 16.0 / 31.0},
      {"December 31", 365, 72.0 + (50.0 - 72.0) * 15.0 / 31.0, 52.0 + (30.0 - 52.0) * 15.0 / 31.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DailyRange range = DailyAirRange(normals, c.day);
    EXPECT_NEAR(c.maxF, range.MaxF, 1e-9);
    EXPECT_NEAR(c.minF, range.MinF, 1e-9);
  }
}

TEST(WeatherAt, AirTemperatureRunsFromSunriseMinimumToAfternoonMaximum) {
  StationNormals normals = EvenNormals(40.0, 50.0);
  const int dayIndex = 196;  // July 16
  DailyRange range = DailyAirRange(normals, dayIndex + 1);
  double sunrise = 12.0 - DayLength(40.0, SolarDeclination(dayIndex + 1)) / 2.0;
  double base = 24.0 * dayIndex;
  EXPECT_NEAR(FahrenheitToCelsius(range.MinF), WeatherAt(normals, base + sunrise).AirC, 1e-9);
  EXPECT_NEAR(FahrenheitToCelsius(range.MaxF), WeatherAt(normals, base + 15.0).AirC, 1e-9);
  double lowest = 1e9;
  double highest = -1e9;
  for (int minute = 0; minute < 24 * 60; ++minute) {
    double air = WeatherAt(normals, base + minute / 60.0).AirC;
    lowest = std::min(lowest, air);
    highest = std::max(highest, air);
  }
  EXPECT_NEAR(FahrenheitToCelsius(range.MinF), lowest, 0.01);
  EXPECT_NEAR(FahrenheitToCelsius(range.MaxF), highest, 1e-9);
  // The year repeats.
  EXPECT_DOUBLE_EQ(WeatherAt(normals, 5.5).AirC, WeatherAt(normals, 5.5 + HoursPerYear).AirC);
}

TEST(WeatherAt, DailySolarSumMatchesTheDailyExtraterrestrialFormula) {
  // The day's sum of the hourly radiation against the closed form of the daily
  // extraterrestrial radiation on a horizontal surface (as in the FAO-56 guideline), scaled by
  // the Angstrom-Prescott factor.
  for (double latitude : {0.0, 36.1, 50.0, -30.0}) {
    for (double sunshine : {0.0, 85.0}) {
      SCOPED_TRACE(latitude);
      SCOPED_TRACE(sunshine);
      StationNormals normals = EvenNormals(latitude, sunshine);
      const int day = 100;
      double sum = 0.0;
      const int steps = 24 * 60;
      for (int i = 0; i < steps; ++i) {
        sum += WeatherAt(normals, 24.0 * (day - 1) + (i + 0.5) * 24.0 / steps).SolarWm2 * 60.0;
      }
      double phi = latitude * std::numbers::pi / 180.0;
      double delta = SolarDeclination(day) * std::numbers::pi / 180.0;
      double ws = std::acos(-std::tan(phi) * std::tan(delta));
      double dr = 1.0 + 0.033 * std::cos(2.0 * std::numbers::pi * day / 365.0);
      double daily =
          86400.0 / std::numbers::pi * 1367.0 * dr *
          (ws * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(ws));
      EXPECT_NEAR((0.25 + 0.50 * sunshine / 100.0) * daily, sum, 0.001 * daily);
    }
  }
  EXPECT_EQ(0.0, WeatherAt(EvenNormals(40.0, 85.0), 2.0).SolarWm2);  // 2 a.m.
}

TEST(WeatherAt, SkyRadiationFromClearToOvercast) {
  StationNormals normals = EvenNormals(40.0, 100.0);
  Weather clear = WeatherAt(normals, 3.0);
  double k = clear.AirC + 273.15;
  // Swinbank's relation in its published form, L = 5.31e-13 T^6 W/m2.
  EXPECT_NEAR(5.31e-13 * std::pow(k, 6.0), clear.SkyLongwaveWm2, 0.005 * clear.SkyLongwaveWm2);
  // A fully overcast sky radiates as a black body at the air temperature.
  normals.SunshinePercent = 0.0;
  Weather overcast = WeatherAt(normals, 3.0);
  EXPECT_NEAR(5.670e-8 * std::pow(k, 4.0), overcast.SkyLongwaveWm2, 1e-6);
}

}  // namespace
}  // namespace climate
