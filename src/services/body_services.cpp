#include "services/body_services.h"

#include <optional>
#include <string>

#include "core/app.h"
#include "core/stores.h"
#include "core/units.h"
#include "platform/numbers.h"

namespace body {

namespace {

// The profile as it stands on disk over the ten unset keys: a missing file gives the fresh
// profile, a damaged one what can still be read of it (the save keeps the damaged file aside).
ValueMap profileForWrite(App& app) {
  ValueMap profile = freshBodyProfile();
  for (auto& [key, value] : readMapFile(app, app.globals().NomeFileMetabo))
    profile.insert_or_assign(key, std::move(value));
  return profile;
}

// Sets `key` to `value` in one daily map; a missing map is created, a damaged one keeps what
// can still be read.
bool setDayValue(App& app, const std::string& fileName, std::string_view dayKey, MapValue value) {
  ValueMap map = readMapFile(app, fileName);
  map.insert_or_assign(std::string(dayKey), std::move(value));
  if (!saveMapFile(app, fileName, map)) {
    app.diag().line("body: " + fileName + " could not be saved");
    return false;
  }
  return true;
}

// Profile first, then both histories under today's key; each file is tried whatever the others did.
bool recordWeight(App& app, double kg, double lb) {
  bool ok = changeProfile(app, ValueMap{{std::string(kPesoInKg), kg}, {std::string(kPesoInLb), lb}});
  ok = recordWeightOnDay(app, todayKey(app), kg, lb) && ok;
  return ok;
}

}  // namespace

bool BodyProfile::ready() const {
  return !Genere.empty() && !LivelloEsercizi.empty() && PesoInKg != 0 && AltezzaInCm != 0 && EtaInAnni != 0;
}

BodyProfile readProfile(App& app) {
  BodyProfile p;
  const ValueMap m = readMapFile(app, app.globals().NomeFileMetabo);
  p.Genere = mapText(m, kGenere, "");
  p.LivelloEsercizi = mapText(m, kLivelloEsercizi, "");
  p.PesoInKg = mapNumber(m, kPesoInKg, 0);
  p.PesoInLb = mapNumber(m, kPesoInLb, 0);
  p.AltezzaInCm = mapNumber(m, kAltezzaInCm, 0);
  p.AltezzaFT = mapNumber(m, kAltezzaFT, 0);
  p.AltezzaIN = mapNumber(m, kAltezzaIN, 0);
  p.EtaInAnni = mapNumber(m, kEtaInAnni, 0);
  p.TipoDieta = mapText(m, kTipoDieta, "");
  p.CalorieTarget = mapNumber(m, kCalorieTarget, 0);
  return p;
}

bool changeProfile(App& app, const ValueMap& changes) {
  ValueMap profile = profileForWrite(app);
  for (const auto& [key, value] : changes) profile.insert_or_assign(key, value);
  const std::string& fileName = app.globals().NomeFileMetabo;
  if (!saveMapFile(app, fileName, profile)) {
    app.diag().line("body: " + fileName + " could not be saved");
    return false;
  }
  return true;
}

bool recordWeightKg(App& app, double kg) { return recordWeight(app, kg, poundsFromKg(kg)); }

bool recordWeightLb(App& app, double lb) { return recordWeight(app, kgFromPounds(lb), lb); }

bool recordWeightOnDay(App& app, std::string_view dayKey, double kg, double lb) {
  const AppGlobals& g = app.globals();
  // The kilogram history keeps the number as the app writes it (72.50), the pound one the number.
  bool ok = setDayValue(app, g.NomeFileTrackPesoInKg, dayKey, numberToText(kg));
  ok = setDayValue(app, g.NomeFileTrackPesoInLb, dayKey, lb) && ok;
  return ok;
}

bool recordHeightCm(App& app, double cm) {
  FeetInches h = feetInchesFromCm(cm);
  return changeProfile(app, ValueMap{{std::string(kAltezzaInCm), cm},
                                     {std::string(kAltezzaFT), h.feet},
                                     {std::string(kAltezzaIN), h.inches}});
}

bool recordHeightFtIn(App& app, double feet, double inches) {
  return changeProfile(app, ValueMap{{std::string(kAltezzaInCm), cmFromFeetInches(feet, inches)},
                                     {std::string(kAltezzaFT), feet},
                                     {std::string(kAltezzaIN), inches}});
}

bool recordAge(App& app, double years) { return changeProfile(app, ValueMap{{std::string(kEtaInAnni), years}}); }

ValueMap readWeightMap(App& app, bool pounds) {
  const AppGlobals& g = app.globals();
  return readMapFile(app, pounds ? g.NomeFileTrackPesoInLb : g.NomeFileTrackPesoInKg);
}

void applyTemporaryUnitRule(AppGlobals& g) {
  if (g.QualeUnita == "none" || g.QualeUnita == "LbFtInTemp" || g.QualeUnita == "KgCmTemp")
    g.QualeUnita = g.GlobalLingua == "en" ? "LbFtInTemp" : "KgCmTemp";
}

bool isImperial(std::string_view qualeUnita) { return qualeUnita == "LbFtIn" || qualeUnita == "LbFtInTemp"; }

bool isImperial(const AppGlobals& g) { return isImperial(g.QualeUnita); }

}  // namespace body
