// Solar geometry, radiation and the daily air temperature curve of the synthetic weather year.
#include "climate/weather.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace climate {
namespace {

// Adds up to DaysPerYear, with no leap day; the month middles and the December wrap in
// DailyAirRange rely on that sum.
constexpr std::array<int, MonthsPerYear> MonthDays = {31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};
constexpr double KelvinOffset = 273.15;
// The latest sunrise the daily curve takes, so that the rise to the afternoon maximum always
// has some length (the normals' latitudes keep sunrise well before noon).
constexpr double LatestSunrise = 12.0;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double Degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

// Day index 0..364 of any whole day number, wrapping whole years.
int WrapDay(int day) { return ((day % DaysPerYear) + DaysPerYear) % DaysPerYear; }

// Takes a day index from 0, while SolarDeclination counts from 1. Half the day lies before solar
// noon, so 15 hours of daylight put sunrise at 4.5; a polar night gives 12 and a polar day 0.
double SunriseHour(double latitude, int dayIndex) {
  double length = DayLength(latitude, SolarDeclination(dayIndex + 1));
  return std::min(12.0 - length / 2.0, LatestSunrise);
}

// A smooth step from a at x = 0 to b at x = 1, flat at both ends.
double CosineStep(double a, double b, double x) {
  // The cosine falls from 1 to -1, so the factor runs from 0 to 1: about 0.15 at x = 0.25, 0.5 at
  // the middle and 0.85 at x = 0.75.
  return a + (b - a) * (1.0 - std::cos(std::numbers::pi * x)) / 2.0;
}

// Joins three cosine steps: last afternoon's maximum to sunrise, sunrise to 15:00, and 15:00 to
// the next sunrise. The first and third describe the same night from either side of midnight and
// must stay matched, or the curve jumps there. With sunrise at 6 both give x = 9/15 at midnight.
double AirTemperatureF(const StationNormals& normals, int dayIndex, double hour) {
  double sunrise = SunriseHour(normals.Latitude, dayIndex);
  DailyRange today = DailyAirRange(normals, dayIndex + 1);
  if (hour < sunrise) {
    // Cooling since yesterday's maximum.
    DailyRange yesterday = DailyAirRange(normals, WrapDay(dayIndex - 1) + 1);
    // Yesterday's 15:00 on today's clock, which is -9.
    double start = AfternoonMaximumHour - 24.0;
    return CosineStep(yesterday.MaxF, today.MinF, (hour - start) / (sunrise - start));
  }
  if (hour < AfternoonMaximumHour) {
    return CosineStep(today.MinF, today.MaxF, (hour - sunrise) / (AfternoonMaximumHour - sunrise));
  }
  int nextDay = WrapDay(dayIndex + 1);
  DailyRange tomorrow = DailyAirRange(normals, nextDay + 1);
  // Tomorrow's sunrise on today's clock, past 24, so that the fraction keeps growing through the
  // evening.
  double end = SunriseHour(normals.Latitude, nextDay) + 24.0;
  return CosineStep(today.MaxF, tomorrow.MinF,
                    (hour - AfternoonMaximumHour) / (end - AfternoonMaximumHour));
}

}  // namespace

double FahrenheitToCelsius(double f) { return (f - 32.0) / 1.8; }

double SolarDeclination(int dayOfYear) {
  // Cooper's relation.
  return 23.45 * std::sin(2.0 * std::numbers::pi * (284.0 + dayOfYear) / DaysPerYear);
}

double SolarElevation(double latitude, double declination, double solarHour) {
  double phi = Radians(latitude);
  double delta = Radians(declination);
  // The sun moves 15 degrees an hour; the angle is negative before noon, and its cosine makes
  // morning and afternoon mirror each other.
  double hourAngle = Radians(15.0 * (solarHour - 12.0));
  double sine =
      std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(hourAngle);
  // Rounding can carry the sine just past 1 with the sun overhead, where asin would give NaN.
  return Degrees(std::asin(std::clamp(sine, -1.0, 1.0)));
}

double DayLength(double latitude, double declination) {
  // The cosine of the hour angle at which the elevation is 0. At 1 or more the sun stays down and
  // at -1 or less it stays up; returning early for both also keeps acos within its domain.
  double cosine = -std::tan(Radians(latitude)) * std::tan(Radians(declination));
  if (cosine >= 1.0) {
    return 0.0;
  }
  if (cosine <= -1.0) {
    return 24.0;
  }
  // The angle spans noon to sunset, hence the doubling: 90 degrees gives 12 hours.
  return 2.0 * Degrees(std::acos(cosine)) / 15.0;
}

DailyRange DailyAirRange(const StationNormals& normals, int dayOfYear) {
  assert(dayOfYear >= 1 && dayOfYear <= DaysPerYear);
  // The middle of day d lies at d - 0.5 days after the start of the year.
  double t = dayOfYear - 0.5;
  std::array<double, MonthsPerYear> middles = {};
  double start = 0.0;
  for (int m = 0; m < MonthsPerYear; ++m) {
    // Gives 15.5 for January, 45 for February and 349.5 for December, in ascending order.
    middles[static_cast<size_t>(m)] = start + MonthDays[static_cast<size_t>(m)] / 2.0;
    start += MonthDays[static_cast<size_t>(m)];
  }
  // The month whose middle comes last at or before t; before mid-January it is December of
  // the year before.
  int before = MonthsPerYear - 1;
  // December's middle moved back a year, to -15.5, for the days before January's middle.
  double beforeMiddle = middles.back() - DaysPerYear;
  // Runs through all months without stopping; as the middles ascend, the last match is the latest
  // one.
  for (int m = 0; m < MonthsPerYear; ++m) {
    if (middles[static_cast<size_t>(m)] <= t) {
      before = m;
      beforeMiddle = middles[static_cast<size_t>(m)];
    }
  }
  int after = (before + 1) % MonthsPerYear;
  double afterMiddle = middles[static_cast<size_t>(after)];
  // True only from mid-December on, when the next middle is January's 15.5 and has to count as
  // 380.5.
  if (afterMiddle <= beforeMiddle) {
    afterMiddle += DaysPerYear;
  }
  // From 0 at one middle towards 1 at the next; day 31 gives (30.5 - 15.5) / 29.5, about 0.51.
  double x = (t - beforeMiddle) / (afterMiddle - beforeMiddle);
  size_t b = static_cast<size_t>(before);
  size_t a = static_cast<size_t>(after);
  return {normals.MaxF[b] + x * (normals.MaxF[a] - normals.MaxF[b]),
          normals.MinF[b] + x * (normals.MinF[a] - normals.MinF[b])};
}

Weather WeatherAt(const StationNormals& normals, double hourOfYear) {
  double t = std::fmod(hourOfYear, static_cast<double>(HoursPerYear));
  // fmod keeps the sign of its argument, so hour -1 becomes 8759 here.
  if (t < 0.0) {
    t += HoursPerYear;
  }
  // A tiny negative hour can round up to the full year when HoursPerYear is added; the bound then
  // keeps it in the last day, at hour 24.
  int dayIndex = std::min(static_cast<int>(t / 24.0), DaysPerYear - 1);
  double hour = t - 24.0 * dayIndex;

  Weather weather;
  weather.AirC = FahrenheitToCelsius(AirTemperatureF(normals, dayIndex, hour));

  int dayOfYear = dayIndex + 1;
  double elevation = SolarElevation(normals.Latitude, SolarDeclination(dayOfYear), hour);
  // With the sun down SolarWm2 keeps its default 0; the negative sine would otherwise give
  // negative radiation.
  if (elevation > 0.0) {
    double distanceFactor =
        1.0 + 0.033 * std::cos(2.0 * std::numbers::pi * dayOfYear / DaysPerYear);
    double extraterrestrial = SolarConstant * distanceFactor * std::sin(Radians(elevation));
    double sunshine = normals.SunshinePercent / 100.0;
    // A sunshine of 85 percent lets through 0.25 + 0.5 x 0.85 = 0.675 of the radiation.
    weather.SolarWm2 = (AngstromA + AngstromB * sunshine) * extraterrestrial;
  }

  double airK = weather.AirC + KelvinOffset;
  double blackBody = StefanBoltzmann * airK * airK * airK * airK;
  double clearSky = SwinbankCoefficient * airK * airK * airK * airK * airK * airK;
  double cloud = 1.0 - normals.SunshinePercent / 100.0;
  // At 10 deg C the clear sky gives about 75 percent of the black-body value; with 85 percent
  // sunshine the mix comes to about 79 percent.
  weather.SkyLongwaveWm2 = cloud * blackBody + (1.0 - cloud) * clearSky;
  return weather;
}

double AnnualMeanAirC(const StationNormals& normals) {
  double sum = 0.0;
  for (int m = 0; m < MonthsPerYear; ++m) {
    // Each month counts the same, whatever its length.
    sum += (normals.MaxF[static_cast<size_t>(m)] + normals.MinF[static_cast<size_t>(m)]) / 2.0;
  }
  return FahrenheitToCelsius(sum / MonthsPerYear);
}

YearWeather BuildYearWeather(const StationNormals& normals, int stepsPerHour) {
  assert(stepsPerHour >= 1 && stepsPerHour <= 60);
  YearWeather year;
  year.StepsPerHour = stepsPerHour;
  year.WindMph = normals.WindMph;
  year.AnnualMeanC = AnnualMeanAirC(normals);
  const int steps = HoursPerYear * stepsPerHour;
  year.Steps.reserve(static_cast<size_t>(steps) + 1);
  for (int i = 0; i < steps; ++i) {
    // The hour is derived from the index each time, so no rounding error builds up over the year.
    year.Steps.push_back(WeatherAt(normals, static_cast<double>(i) / stepsPerHour));
  }
  // Closes the year with a copy of its first step, in the extra place reserved above.
  year.Steps.push_back(year.Steps.front());
  return year;
}

}  // namespace climate
