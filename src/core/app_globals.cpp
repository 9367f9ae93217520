/*
 * Gives text access by name to the fields of AppGlobals, without keeping a second copy of any
 * value. One table pairs each listed name with a pointer to its member; reading and writing look
 * the name up there, then visit the pointer so that the member's own type picks the conversion.
 * The list of names comes from the same table, so whatever it returns can be both read and set.
 */
#include "core/app_globals.h"

#include <cstdio>

#include "platform/numbers.h"

namespace {

using Member = std::variant<int AppGlobals::*, double AppGlobals::*, std::string AppGlobals::*,
                            Color AppGlobals::*, std::vector<std::string> AppGlobals::*>;

// A name and where its value lives inside AppGlobals. The member pointer is bound to no object, so
// one constant table serves whichever AppGlobals is passed in.
struct Field {
  const char* name;
  Member member;
};

// Takes the text name from the member's own spelling, so the two cannot drift apart. Renaming a
// member therefore also changes the name that callers must pass.
#define VK_FIELD(n) Field{#n, &AppGlobals::n}

// A member left out still compiles but is unknown to the lookup, as TapLocks is. A member whose
// type is not among the Member alternatives does not compile here.
const Field kFields[] = {
    VK_FIELD(Altezza), VK_FIELD(Larghezza), VK_FIELD(AreaSinistra), VK_FIELD(HeaderH), VK_FIELD(ColoreHeader),
    VK_FIELD(GlobalOverlayW), VK_FIELD(GlobalMezzoOverlay),
    VK_FIELD(RangeTempoPeso), VK_FIELD(RangeTempoCalorie), VK_FIELD(VariabileTemporanea),
    VK_FIELD(NomeFileTrackCalorie), VK_FIELD(NomeFileTrackPesoInKg), VK_FIELD(NomeFileTrackPesoInLb),
    VK_FIELD(NomeFileMetabo), VK_FIELD(Respiro), VK_FIELD(GlobalResetNotifiche), VK_FIELD(GlobalQualeMenu),
    VK_FIELD(ColoreBarraMenu), VK_FIELD(ColoreScritteMenu), VK_FIELD(GlobalQualeBarraStart),
    VK_FIELD(GlobalProgrammaCorrente), VK_FIELD(GlobalGiornoCorrente), VK_FIELD(GlobalElementoCorrente),
    VK_FIELD(GlobalNumeroEsercizio), VK_FIELD(GlobalIdEsercizio), VK_FIELD(GlobalTotaleEsercizi),
    VK_FIELD(GlobalCicloCorrente), VK_FIELD(GlobalSecondoCorrente), VK_FIELD(GlobalRipetizioniEffettuate),
    VK_FIELD(GlobalTitoloProgramma), VK_FIELD(GlobaMusicaCorrente), VK_FIELD(GlobalGiornoDieta),
    VK_FIELD(GlobalYview), VK_FIELD(GlobalYviewSetting), VK_FIELD(fabbisogno_yview), VK_FIELD(PulsantiAttivi), VK_FIELD(Disattivato),
    VK_FIELD(StanzaPrecedente), VK_FIELD(RoomRitorno), VK_FIELD(GlobalRoomGenericaCorrente),
    VK_FIELD(StringaCoach), VK_FIELD(Auth), VK_FIELD(AskedForLogin), VK_FIELD(ListaAmiciSelezionati),
    VK_FIELD(ListaCoach), VK_FIELD(ListaAmiciDaInvitare), VK_FIELD(AmiciSelezionati),
    VK_FIELD(ListaObiettivi), VK_FIELD(TotaleObiettivi), VK_FIELD(GlobalRigaArrayCorrente),
    VK_FIELD(RitornoObiettivi),
    VK_FIELD(ControllaMail), VK_FIELD(GlobalDebug), VK_FIELD(VisualDebug), VK_FIELD(IniPrincipale),
    VK_FIELD(File_Ini_Lista_Coach), VK_FIELD(File_Ini_Lista_Amici_Selezionati), VK_FIELD(File_Ini_Lista_Obiettivi),
    VK_FIELD(CodiceAppID), VK_FIELD(GlobalDietaCorrente),
    VK_FIELD(GlobalInfoTra), VK_FIELD(FACEBOOK_email), VK_FIELD(FACEBOOK_id), VK_FIELD(QualeUnita),
    VK_FIELD(DatiUserLocal), VK_FIELD(DatiUserDatabase), VK_FIELD(NumeroAllenamenti),
    VK_FIELD(PrimaRaccoltaPunti), VK_FIELD(RaccoltaPunti), VK_FIELD(PuntiUP), VK_FIELD(Benvenuto),
    VK_FIELD(PrimoSocialFit), VK_FIELD(ChiediVoto), VK_FIELD(ChiediCondividi), VK_FIELD(StatoMusica),
    VK_FIELD(StatoRespiro), VK_FIELD(StatoVoce), VK_FIELD(GlobalStatoNotifiche), VK_FIELD(MinutiAllenamento),
    VK_FIELD(PrimaApertura), VK_FIELD(GlobalLingua),
};

#undef VK_FIELD

// Linear search by exact, case-sensitive name; the result points into the static table, so it
// stays valid for the whole run.
const Field* findField(std::string_view name) {
  for (const auto& f : kFields)
    if (name == f.name) return &f;
  return nullptr;
}

std::string colorText(Color c) {
  char buf[32];
  // The longest result, "255,255,255", takes 11 characters and the terminator, well within the
  // buffer.
  std::snprintf(buf, sizeof buf, "%d,%d,%d", c.r, c.g, c.b);
  return buf;
}

// Reverses colorText. `out` is written only after all the checks pass, so a rejected text leaves
// the old colour in place.
bool parseColor(std::string_view text, Color& out) {
  int r, g, b;
  // sscanf needs a terminated string, which a string_view does not promise.
  std::string s(text);
  if (std::sscanf(s.c_str(), "%d,%d,%d", &r, &g, &b) != 3) return false;
  // Checked before the narrowing below, where 256 would otherwise wrap to 0.
  if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return false;
  out = Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
  return true;
}

}  // namespace

std::optional<std::string> globalAsText(const AppGlobals& g, std::string_view name) {
  const Field* f = findField(name);
  if (!f) return std::nullopt;
  return std::visit(
      [&](auto m) -> std::string {
        const auto& v = g.*m;
        using T = std::decay_t<decltype(v)>;
        // The choice is made at compile time, because each branch compiles only for its own type.
        if constexpr (std::is_same_v<T, int>) return std::to_string(v);
        else if constexpr (std::is_same_v<T, double>) return numberToText(v);
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_same_v<T, Color>) return colorText(v);
        else {
          std::string out;
          // The comma goes before every entry but the first: "a" and "b" give "a,b", and an empty
          // list gives an empty text.
          for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i];
          return out;
        }
      },
      f->member);
}

bool setGlobalFromText(AppGlobals& g, std::string_view name, std::string_view text) {
  const Field* f = findField(name);
  if (!f) return false;
  return std::visit(
      [&](auto m) -> bool {
        auto& v = g.*m;
        using T = std::decay_t<decltype(v)>;
        // The number is cut toward zero, so 2.9 is stored as 2.
        if constexpr (std::is_same_v<T, int>) v = static_cast<int>(textToNumber(text));
        else if constexpr (std::is_same_v<T, double>) v = textToNumber(text);
        else if constexpr (std::is_same_v<T, std::string>) v = std::string(text);
        else if constexpr (std::is_same_v<T, Color>) return parseColor(text, v);
        else {
          v.clear();
          std::string_view rest = text;
          // Splits at each comma: "a,,b" gives "a", an empty entry and "b". An empty text leaves
          // the list empty, and a final comma adds no entry, so "a," gives just "a".
          while (!rest.empty()) {
            auto comma = rest.find(',');
            v.emplace_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
          }
        }
        // Reached by every type but Color, whose branch returns the parser's own verdict.
        return true;
      },
      f->member);
}

std::vector<std::string> globalNames() {
  std::vector<std::string> names;
  for (const auto& f : kFields) names.emplace_back(f.name);
  return names;
}
