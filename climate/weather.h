// The weather of one year, hour by hour, built from a station's climate normals: the sun's
// position, solar and sky radiation, and a daily curve of the air temperature.
// Pure: no file or screen I/O here. Angles in degrees, temperatures in degrees C unless named.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace climate {

constexpr int DaysPerYear = 365;
constexpr int HoursPerYear = DaysPerYear * 24;
constexpr int MonthsPerYear = 12;

// Published constants of the radiation relations.
constexpr double SolarConstant = 1367.0;          // W/m2, at the mean distance of the sun
constexpr double AngstromA = 0.25;                // share of extraterrestrial radiation on an
constexpr double AngstromB = 0.50;                // overcast day, and the part sunshine adds
constexpr double StefanBoltzmann = 5.670e-8;      // W/(m2 K4)
constexpr double SwinbankCoefficient = 5.31e-13;  // clear-sky radiation per K6 of the air, W/m2
constexpr double AfternoonMaximumHour = 15.0;     // solar time of the daily maximum air temperature

// The climate normals of one site, as a row of the site file gives them.
struct StationNormals {
  std::string FileName;                         // the station table's file name
  std::string Station;                          // the name the table's first line shows
  double Latitude = 0.0;                        // degrees north (south negative), -66 to 66
  double WindMph = 0.0;                         // mean wind speed, mph
  double SunshinePercent = 0.0;                 // annual percent of possible sunshine, 0 to 100
  std::array<double, MonthsPerYear> MaxF = {};  // mean daily maximum of months 1..12, deg F
  std::array<double, MonthsPerYear> MinF = {};  // mean daily minimum of months 1..12, deg F
};

double FahrenheitToCelsius(double f);

// The sun's declination (degrees) on day `dayOfYear` (1 = January 1 .. 365).
double SolarDeclination(int dayOfYear);

// The sun's elevation above the horizon (degrees, negative below it) at `latitude` and
// `declination` (degrees) at `solarHour` (0 to 24, 12 = solar noon).
double SolarElevation(double latitude, double declination, double solarHour);

// Hours from sunrise to sunset at `latitude` with `declination` (degrees): 0 in a polar night,
// 24 in a polar day.
double DayLength(double latitude, double declination);

// The mean daily maximum and minimum air temperature (deg F) of day `dayOfYear` (1..365),
// interpolated linearly between the middles of the months, December wrapping to January.
struct DailyRange {
  double MaxF = 0.0;
  double MinF = 0.0;
};
DailyRange DailyAirRange(const StationNormals& normals, int dayOfYear);

// The weather at one moment.
struct Weather {
  double AirC = 0.0;            // air temperature, deg C
  double SolarWm2 = 0.0;        // global radiation on a horizontal surface, W/m2
  double SkyLongwaveWm2 = 0.0;  // long-wave radiation from the sky, W/m2
};

// The weather `hourOfYear` hours after the start of January 1 (solar time), taken modulo one
// year, so that a year repeats. The air temperature follows a cosine from the day's minimum
// at sunrise to its maximum at 15:00 and back to the next day's minimum at sunrise. Solar
// radiation is the extraterrestrial radiation on a horizontal surface times AngstromA +
// AngstromB x the sunshine fraction. The clear sky radiates as Swinbank's relation gives
// (SwinbankCoefficient x T^6, T the air in K); the cloud cover c = 1 - sunshine fraction
// mixes in black-body radiation at the air temperature, c x sigma T^4 (Crawford and Duchon).
Weather WeatherAt(const StationNormals& normals, double hourOfYear);

// The annual mean air temperature (deg C): the mean of the twelve monthly (max + min) / 2.
double AnnualMeanAirC(const StationNormals& normals);

// The weather at every step of one year, `stepsPerHour` steps per hour (1 to 60), for the
// heat model: entry i belongs to hour i / stepsPerHour of the year. Entry HoursPerYear x
// stepsPerHour, the start of the next year, equals entry 0.
struct YearWeather {
  int StepsPerHour = 0;
  std::vector<Weather> Steps;  // HoursPerYear x StepsPerHour + 1 entries
  double WindMph = 0.0;
  double AnnualMeanC = 0.0;
};
YearWeather BuildYearWeather(const StationNormals& normals, int stepsPerHour);

}  // namespace climate
