/*
 * Builds each month's average day at the location and splits sunrise to sunset into kSteps equal
 * hour-angle steps. For each step it finds the sun's position, the clearness and diffuse share,
 * and what the geometry chosen by c.CollectorKind receives and absorbs. The per-step intensity,
 * clearness, tilt factor and slope are kept in c.Radiation with the month's totals, so
 * DailyUtilizability, called after MonthlyRadiation for the same month, can weigh the share above
 * a critical level. A surface symmetric about noon is worked only over steps 1 to 4 and its sums
 * doubled; a surface whose setup sets FullDay is worked over every step.
 */
#include "core/calc/radiation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/calc/collector.h"
#include "core/model/numbers.h"
#include "core/model/solar_constants.h"

namespace solmon {

namespace {

constexpr double kDegree = kDegreeFactor;

// The average day of the month at the location.
struct Day {
  double phi = 0;  // latitude, degrees
  double delta = 0;  // declination, degrees
  // Filled once per month so that every step reuses them.
  double cosPhi = 0, sinPhi = 0, cosDelta = 0, sinDelta = 0;
  // The hour angle at which the sun crosses the east-west line, when it does
  // (|x| < 1 with x = tan(delta) / tan(phi)); the same for every step.
  bool crossesEastWest = false;
  // In radians. When |omega| exceeds it, SolarAzimuth flips the primed angle (c1 = -1).
  double eastWestAngle = 0;
  // The diffuse modifier of flat and one-axis surfaces, looked up at 60 degrees.
  double diffuseAt60 = 0;
};

// The sun at one step.
struct Sun {
  // Hour angle of the step's midpoint in radians, negative before noon.
  double omega = 0;
  // sin is taken through ArcCos, so it is never negative.
  double cosZenith = 0, sinZenith = 0;
  double azimuth = 0;  // radians
};

// What the surface makes of one step.
struct SurfaceStep {
  // Signed only for flat surfaces; the trough and one-axis geometries give its absolute value, and
  // two-axis tracking always gives 1.
  double cosTheta = 0;
  double beamModifier = 0, diffuseModifier = 0;
  // 1 or 0: the trough geometry sets 0 when the sun is outside its acceptance angle, which removes
  // the step's beam.
  double accepted = 1;
  // Kept per step in StepCosSlope, because trackers change slope from step to step.
  double cosSlope = 0;
};

// Orientation of a fixed surface, taken at the first step.
struct FixedSurface {
  // Overwritten by FlatSurface at step 1 and reused by the later steps of the month.
  double gamma = 0, sinSlope = 0, cosSlope = 1;
};

double SolarAzimuth(const Day& d, const Sun& sun) {
  const double primed = ArcSin(std::sin(sun.omega) * d.cosDelta / sun.sinZenith);
  const double c1 = d.crossesEastWest && std::fabs(sun.omega) > d.eastWestAngle ? -1 : 1;
  // On the equator itself the product is 0 whatever the season, which would
  // put the noon sun in front of a south-facing surface all year; the
  // equator is taken as the edge of the north, like its azimuths.
  const bool poleSide = d.phi != 0 ? d.phi * (d.phi - d.delta) < 0 : d.delta > 0;
  const double c2 = poleSide ? -1 : 1;
  const double c3 = sun.omega < 0 ? -1 : 1;
  // Example: at latitude 40 with declination 23, early morning past eastWestAngle gives c1 = -1,
  // c2 = 1 (40 * 17 > 0) and c3 = -1. A primed angle of -80 degrees then becomes 80 - 180 = -100
  // degrees. When c1 * c2 = 1 the primed angle is returned unchanged.
  return c1 * c2 * primed + c3 * (1 - c1 * c2) / 2 * kPi;
}

// Degrees, the unit in which every IAMLookup in this file is given its angle.
double IncidenceDegrees(double cosTheta) { return ArcCos(cosTheta) / kDegree; }

SurfaceStep FlatSurface(Calculation& c, const Day& d, int k, const Sun& sun, FixedSurface& f) {
  const CollectorRun& col = c.Collector;
  // k == 1 is the month's first step, so f holds this month's orientation for the steps after it.
  if (k == 1) {
    f.gamma = col.SurfaceAzimuth * kDegree;
    f.cosSlope = std::cos(col.SurfaceSlope * kDegree);
    f.sinSlope = std::sin(col.SurfaceSlope * kDegree);
    // A surface turned more than 1 degree from azimuth 0 sees a lopsided day. MonthlyRadiation
    // must then work every step instead of mirroring the morning.
    c.Radiation.FullDay = std::fabs(f.gamma) > kDegree;
  }
  SurfaceStep st;
  // Signed: the beam of a sun behind a fixed surface is clipped to nothing
  // with the negative tilt factor, not credited to its front.
  st.cosTheta = SignedCosIncidence(f.gamma, f.sinSlope, f.cosSlope, sun.azimuth, sun.sinZenith,
                                   sun.cosZenith);
  // The same for every step: the 60-degree lookup made once per month.
  st.diffuseModifier = d.diffuseAt60;
  st.beamModifier = IAMLookup(col, 1, IncidenceDegrees(st.cosTheta));
  st.cosSlope = f.cosSlope;
  return st;
}

// Evacuated tubes (acceptance 90 degrees) and compound parabolic concentrators.
SurfaceStep TroughSurface(Calculation& c, const Sun& sun, double acceptance) {
  const CollectorRun& col = c.Collector;
  const double gamma = col.SurfaceAzimuth * kDegree;
  const double cosSlope = std::cos(col.SurfaceSlope * kDegree);
  const double sinSlope = std::sin(col.SurfaceSlope * kDegree);
  c.Radiation.FullDay = std::fabs(gamma) > kDegree;
  SurfaceStep st;
  st.cosTheta = SurfaceCosIncidence(gamma, sinSlope, cosSlope, sun.azimuth, sun.sinZenith, sun.cosZenith);
  // The projected zenith angle across the receiver, less the slope, so it is measured from the
  // surface normal.
  const double transverse =
      std::atan(std::cos(gamma - sun.azimuth) * sun.sinZenith / sun.cosZenith) / kDegree - col.SurfaceSlope;
  const double longitudinal = std::atan(std::sin(gamma - sun.azimuth) * sun.sinZenith / st.cosTheta) / kDegree;
  // Orientation 2 swaps which profile angle goes to curve 1; only curve 1's angle is tested
  // against the acceptance angle.
  const bool northSouth = col.ReceiverOrientation == 2;
  const double theta1 = northSouth ? longitudinal : transverse;
  const double theta2 = northSouth ? transverse : longitudinal;
  st.beamModifier = IAMLookup(col, 1, theta1) * IAMLookup(col, 2, theta2);
  st.diffuseModifier = IAMLookup(col, 1, 37) * IAMLookup(col, 2, 57);
  // Example: acceptance 30 drops the beam of a step whose theta1 is 35, while its diffuse share
  // still counts.
  st.accepted = acceptance >= std::fabs(theta1) ? 1 : 0;
  st.cosSlope = cosSlope;
  return st;
}

SurfaceStep OneAxisSurface(Calculation& c, const Day& d, const Sun& sun) {
  CollectorRun& col = c.Collector;
  // Every step is worked for a one-axis tracker.
  c.Radiation.FullDay = true;
  const double gammaA = col.SurfaceAzimuth * kDegree;
  // A slope of 0 would make sinA 0 and the gamma division infinite. The change is written into
  // c.Collector, so later steps and months see 0.1.
  if (col.SurfaceSlope == 0) col.SurfaceSlope = 0.1;  // a level axis is taken as slightly tilted
  const double sinA = std::sin(col.SurfaceSlope * kDegree);
  const double cosA = std::cos(col.SurfaceSlope * kDegree);
  const double cosAxis = SurfaceCosIncidence(gammaA, sinA, cosA, sun.azimuth, sun.sinZenith, sun.cosZenith);
  // gamma is the rotating surface's azimuth; the two corrections below put it on the sun's side of
  // the axis azimuth.
  double gamma = std::atan(std::sin(sun.azimuth - gammaA) * sun.sinZenith / (cosAxis * sinA)) + gammaA;
  if (gamma > kPi) gamma = gamma - kPi;
  if ((gamma - gammaA) * (sun.azimuth - gammaA) < 0) gamma = gamma + (sun.azimuth - gammaA >= 0 ? 1 : -1) * kPi;
  double beta = std::atan((sinA / cosA) / std::cos(gamma - gammaA));
  // Keeps the slope within 0 to pi.
  if (beta < 0) beta = beta + kPi;
  SurfaceStep st;
  st.cosSlope = std::cos(beta);
  st.cosTheta = SurfaceCosIncidence(gamma, std::sin(beta), st.cosSlope, sun.azimuth, sun.sinZenith,
                                    sun.cosZenith);
  st.diffuseModifier = d.diffuseAt60;
  st.beamModifier = IAMLookup(col, 1, IncidenceDegrees(st.cosTheta));
  return st;
}

SurfaceStep TwoAxisSurface(Calculation& c, const Sun& sun) {
  // The surface faces the sun, so cosTheta is 1 and its slope equals the zenith angle. Its day is
  // symmetric, so the morning steps are doubled.
  c.Radiation.FullDay = false;
  SurfaceStep st;
  st.cosSlope = sun.cosZenith;
  st.cosTheta = 1;
  st.diffuseModifier = 0.88;
  st.beamModifier = 1;
  return st;
}

// Kinds 2 and 3 use the trough geometry, with acceptance 90 and with the collector's own angle.
// Kind 4 is one-axis and kind 5 two-axis tracking; any other value is flat.
SurfaceStep SetupSurface(Calculation& c, const Day& d, int k, const Sun& sun, FixedSurface& fixed) {
  switch (c.CollectorKind) {
    case 2: return TroughSurface(c, sun, 90);
    case 3: return TroughSurface(c, sun, c.Collector.AcceptanceAngle);
    case 4: return OneAxisSurface(c, d, sun);
    case 5: return TwoAxisSurface(c, sun);
    default: return FlatSurface(c, d, k, sun, fixed);
  }
}

// MonthlyRadiation divides only diffuseTilt (sky and ground) by this, never the beam.
double ConcentrationOf(const Calculation& c) {
  return c.CollectorKind >= 3 && c.CollectorKind <= 5 ? c.Collector.ConcentrationRatio : 1;
}

// A month without sunrise: nothing of an earlier month may show through.
void PolarNight(Calculation& c) {
  RadiationRun& r = c.Radiation;
  r.RBar = 0;
  r.SBar = 0;
  r.TauAlphaRatio = 1;
  r.HBarT = 0;
  r.SunsetAngle = 0;
  r.SinSunsetAngle = 0;
  r.StepHours = 0;
  r.FullDay = false;
  const double cosSlope = std::cos(c.Collector.SurfaceSlope * kDegree);
  for (int k = 1; k <= kSteps; ++k) {
    r.StepKt[k] = 0;
    r.StepI0[k] = 0;
    r.StepTilt[k] = 0;
    r.StepCosSlope[k] = cosSlope;
  }
}

// sin and cos of each month's declination: the same in every run.
struct MonthAngle {
  double sin = 0, cos = 1;
};
// Built once on first call; index 0 stays {0, 1} and is never read.
const std::array<MonthAngle, 13>& DeclinationAngles() {
  static const std::array<MonthAngle, 13> angles = [] {
    std::array<MonthAngle, 13> a{};
    for (int m = 1; m <= 12; ++m)
      a[m] = {std::sin(kMonthDeclination[m] * kDegree), std::cos(kMonthDeclination[m] * kDegree)};
    return a;
  }();
  return angles;
}

// sin and cos of the latitude, formed again only when the location changes.
void LatitudeAngles(RadiationRun& r, double phi, double& sinPhi, double& cosPhi) {
  // Comparing bits makes 0.0 and -0.0 distinct, and lets a NaN latitude match itself instead of
  // being recomputed on every call.
  if (!r.LatitudeKnown || std::bit_cast<std::uint64_t>(r.Latitude) != std::bit_cast<std::uint64_t>(phi)) {
    r.Latitude = phi;
    r.SinLatitude = std::sin(phi * kDegree);
    r.CosLatitude = std::cos(phi * kDegree);
    r.LatitudeKnown = true;
  }
  sinPhi = r.SinLatitude;
  cosPhi = r.CosLatitude;
}

// Falls back to 0.9 when nothing is incident, or when absorbed is zero, negative or NaN; the !(x >
// 0) test catches NaN.
double TauAlphaOf(double incident, double absorbed) {
  double ratio = incident > 0 ? absorbed / incident : 0.9;
  if (!(absorbed > 0)) ratio = 0.9;
  return ratio;
}

}  // namespace

double SignedCosIncidence(double gamma, double sinSlope, double cosSlope, double gammaS, double sinZenith,
                          double cosZenith) {
  const double v = std::cos(gamma - gammaS) * sinZenith * sinSlope + cosZenith * cosSlope;
  return v <= 1 ? v : 0.9999;
}

double SurfaceCosIncidence(double gamma, double sinSlope, double cosSlope, double gammaS,
                           double sinZenith, double cosZenith) {
  const double v = std::fabs(SignedCosIncidence(gamma, sinSlope, cosSlope, gammaS, sinZenith, cosZenith));
  return v <= 1 ? v : 0.9999;
}

void MonthlyRadiation(Calculation& c, int m) {
  if (c.Stopped()) return;
  RadiationRun& r = c.Radiation;
  Day d;
  d.phi = c.Latitude();
  d.delta = kMonthDeclination[m];
  LatitudeAngles(r, d.phi, d.sinPhi, d.cosPhi);
  d.sinDelta = DeclinationAngles()[m].sin;
  d.cosDelta = DeclinationAngles()[m].cos;
  r.CosDecl = d.cosDelta;
  if (d.sinPhi != 0) {  // on the equator x is infinite: the sun never crosses
    const double x = (d.cosPhi / d.sinPhi) * (d.sinDelta / d.cosDelta);
    d.crossesEastWest = std::fabs(x) < 1;
    if (d.crossesEastWest) d.eastWestAngle = ArcCos(x);
  }
  d.diffuseAt60 = IAMLookup(c.Collector, 1, 60);

  // t is tan(delta) * tan(phi). Below -1 the sun never rises. Above 1 it never sets, and 0.9999
  // gives a sunset angle just under 180 degrees.
  double t = (d.sinDelta / d.cosDelta) * d.sinPhi / d.cosPhi;
  if (t < -1) return PolarNight(c);
  if (t > 1) t = 0.9999;
  const double ws = ArcCos(-t);
  r.SunsetAngle = ws;
  r.SinSunsetAngle = std::sin(ws);

  const double hBar = c.HBar(m);
  const double reflect = c.Reflectance(m);
  const double isc = kSolarConstant[c.s.UnitSystem == 1 ? 1 : 0];
  const double e0 = 1 - 0.033 * d.delta / 23.45;
  const double h0 = kDayFactor * e0 * isc *
                    (d.cosPhi * d.cosDelta * r.SinSunsetAngle + ws * d.sinPhi * d.sinDelta);
  const double kBar = h0 > 0 ? hBar / h0 : 0;  // no extraterrestrial day: no clearness
  // StepKt = (a + b cos omega) * kBar. Example: ws = 90 degrees gives sin(1.571 - 1.047) = 0.5, so
  // a = 0.409 + 0.2508 = 0.660.
  const double a = 0.409 + 0.5016 * std::sin(ws - 1.047);
  const double b = 0.661 - 0.9503588516746412 * (a - 0.409);
  // Example with eight steps and ws = 90 degrees: dOmega = pi/8, StepHours = 1.5, and step 1 sits
  // at omega = -78.75 degrees.
  const double dOmega = 2 * ws / kSteps;
  r.StepHours = dOmega * 12 / kPi;
  const double concentration = ConcentrationOf(c);

  double incident = 0, absorbed = 0;
  FixedSurface fixed;
  // Reset because step 1's surface setup decides it afresh for this month.
  r.FullDay = false;
  auto step = [&](int k) {
    Sun sun;
    sun.omega = (k - 0.5) * dOmega - ws;
    const double cosOmega = std::cos(sun.omega);
    sun.cosZenith = d.cosPhi * d.cosDelta * cosOmega + d.sinPhi * d.sinDelta;
    sun.sinZenith = std::sin(ArcCos(sun.cosZenith));
    sun.azimuth = SolarAzimuth(d, sun);
    r.StepI0[k] = isc * e0 * sun.cosZenith;
    r.StepKt[k] = (a + b * cosOmega) * kBar;
    const double kt = r.StepKt[k];
    const double kt2 = kt * kt;
    // The step's diffuse share, held in 0 to 1. It uses the clearness before the cap at 1 applied
    // below.
    const double fd = std::clamp(1.317 - 3.023 * kt + 3.372 * kt2 - 1.76 * (kt2 * kt), 0.0, 1.0);
    const SurfaceStep st = SetupSurface(c, d, k, sun, fixed);
    double beamTilt = 0;
    // Near the horizon cosTheta/cosZenith blows up, so the beam is dropped there. A negative value
    // (sun behind a flat surface) is clipped to 0.
    if (!(std::fabs(sun.cosZenith) < 1e-5)) beamTilt = st.cosTheta / sun.cosZenith * (1 - fd) * st.accepted;
    if (beamTilt < 0) beamTilt = 0;
    // Ground-reflected plus sky diffuse, weighted by cosSlope. Example: a level surface (cosSlope
    // 1) sees no ground and all of fd.
    const double diffuseTilt = reflect * (1 - st.cosSlope) / 2 + (1 + st.cosSlope) / 2 * fd;
    if (r.StepKt[k] > 1) r.StepKt[k] = 1;
    const double ktI0 = r.StepKt[k] * r.StepI0[k];
    const double stepIncident = ktI0 * (diffuseTilt / concentration + beamTilt);
    // Each share is weighted by its angle modifier, so absorbed/incident is the mean modifier that
    // TauAlphaOf returns.
    const double stepAbsorbed = (beamTilt * st.beamModifier + diffuseTilt / concentration * st.diffuseModifier) *
                                r.StepKt[k] * r.StepI0[k];
    incident += stepIncident * r.StepHours;
    absorbed += stepAbsorbed * r.StepHours;
    r.StepTilt[k] = beamTilt + diffuseTilt;
    r.StepCosSlope[k] = st.cosSlope;
  };
  // Step 1 sets the surface and FullDay, which decides whether the afternoon is worked or
  // mirrored.
  for (int k = 1; k <= 4; ++k) step(k);
  // Doubling both sums leaves the ratio unchanged; only a full day needs it taken again.
  r.TauAlphaRatio = TauAlphaOf(incident, absorbed);
  if (r.FullDay) {
    for (int k = 5; k <= kSteps; ++k) step(k);
    r.TauAlphaRatio = TauAlphaOf(incident, absorbed);
  } else {
    incident = 2 * incident;
    absorbed = 2 * absorbed;
  }
  // 1 when there is no horizontal radiation to divide by.
  r.RBar = hBar > 0 ? incident / hBar : 1;
  r.HBarT = incident;
  r.SBar = absorbed;
}

double DailyUtilizability(const RadiationRun& r, double criticalIntensity) {
  // Reads only the steps MonthlyRadiation filled. A mirrored afternoon would add the same amount
  // to both sums, so the ratio needs no doubling.
  const int steps = r.FullDay ? kSteps : 4;
  const double cos2Delta = r.CosDecl * r.CosDecl;
  double above = 0, total = 0;
  for (int k = 1; k <= steps; ++k) {
    const double kt = r.StepKt[k];
    const double tilt = r.StepTilt[k];
    const double i0 = r.StepI0[k];
    // A step with no clearness gets xm 0; its xc of 1e35 below then gives phi 0.
    const double xm = kt > 0 ? 1.85 + (0.169 * tilt - 0.0696 * r.StepCosSlope[k]) / (kt * kt) - 0.981 * kt / cos2Delta
                             : 0;
    const double g = (xm - 1) / (2 - xm);
    const double onSurface = i0 * kt * tilt;
    // A step without radiation on the surface adds nothing to either sum.
    const double xc = i0 * kt > 0 && onSurface != 0 ? criticalIntensity / onSurface : 1e35;
    double phi;
    // A negative critical level counts all of the step's radiation, and one above xm counts none.
    if (xc < 0) {
      phi = 1;
    } else if (xc > xm) {
      phi = 0;
    } else {
      const double ratio = xm != 0 ? 1 - xc / xm : 1;
      // Example: critical level 0 gives xc 0 and ratio 1, so for g >= 0, phi = |g - (1 + g)| = 1,
      // the whole step.
      if (std::isfinite(g))
        phi = std::fabs(std::fabs(g) - std::sqrt(std::max(0.0, (1 + 2 * g) * ratio * ratio + g * g)));
      else
        phi = ratio * ratio;  // the limit for g without bound (xm = 2)
    }
    above += phi * kt * tilt * i0 * r.StepHours;
    total += kt * tilt * i0 * r.StepHours;
  }
  // 0 for a month with no surface radiation, as after PolarNight.
  return total > 0 ? above / total : 0;
}

}  // namespace solmon
