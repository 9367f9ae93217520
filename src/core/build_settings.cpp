/*
 * Reads the build's settings file into one BuildSettings value and maps language codes to the
 * three languages. Loading does not stop at a bad value: each problem is written to the
 * diagnostics by name, and the field is left empty or keeps its built-in default. Links are read
 * once per language, in the order of the Lingua values, so a later lookup is a plain array index.
 * The web-service addresses are put together here from a configured host and a fixed script name.
 */
#include "core/build_settings.h"

#include <limits>

#include "platform/http_client.h"
#include "platform/ini_file.h"
#include "platform/numbers.h"

namespace {

// Indexed by Lingua, so the order must match that enum.
constexpr const char* kCodes[3] = {"it", "es", "en"};
// The web service's script names are fixed; the settings give the hosts.
constexpr std::string_view kArticlesScript = "articolo_app_uno_titolo.php";
constexpr std::string_view kRegistrationScript = "ZUDO-REGISTRA-dati-utenti.php";

// An empty host stays empty instead of becoming a bare "/script", so callers can still test for a
// missing address. A host with or without its final slash gives the same result.
std::string joinPath(std::string host, std::string_view script) {
  if (host.empty()) return host;
  if (host.back() != '/') host += '/';
  return host + std::string(script);
}

std::string replaceAll(std::string text, std::string_view mark, std::string_view with) {
  // The search resumes after the inserted text, so a replacement that contains the mark cannot
  // loop forever.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
  return text;
}

// Accepts "A123" or "a123", and refuses "AB12" and "A12".
bool plainCode(std::string_view code) {
  // One letter and three digits.
  if (code.size() != 4) return false;
  char c = code[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (char d : code.substr(1))
    if (d < '0' || d > '9') return false;
  return true;
}

}  // namespace

Lingua linguaOf(std::string_view code) {
  if (code == "it") return Lingua::It;
  if (code == "es") return Lingua::Es;
  return Lingua::En;
}

// Goes through the enum, so an unknown code such as "fr", or the initial "none", comes back as
// "en" and not as itself.
std::string_view linguaCode(std::string_view code) { return kCodes[static_cast<int>(linguaOf(code))]; }

bool isSecureEndpoint(std::string_view url) { return isSecureHttpUrl(url); }

BuildSettings BuildSettings::load(const std::filesystem::path& file, Diagnostics& diag) {
  BuildSettings s;
  IniFile ini(diag);
  if (!ini.open(file)) {
    diag.line("Configurazione mancante: " + file.filename().string());
    // Texts are still empty here, but the switch counts hold their built-in defaults.
    return s;
  }
  auto text = [&](std::string_view section, std::string_view key) {
    // Logs the section and key only; an absent key then reads as an empty text.
    if (!ini.keyExists(section, key)) diag.line("Configurazione senza " + std::string(section) + "/" + std::string(key));
    return ini.readText(section, key, "");
  };

  s.CodiceAppID = text("app", "CodiceAppID");
  // An empty code was already reported by the read above, so only a malformed one is reported
  // here.
  if (!s.CodiceAppID.empty() && !plainCode(s.CodiceAppID)) {
    diag.line("Configurazione: CodiceAppID non valido");
    s.CodiceAppID.clear();
  }

  for (int i = 0; i < 3; ++i) {
    std::string section = std::string("links_") + kCodes[i];
    PerLanguage& l = s.lingue[i];
    l.appPage = text(section, "app_page");
    l.sharePicture = text(section, "share_picture");
    l.caption = text(section, "caption");
    l.portal = text(section, "portal");
    l.feedbackForm = text(section, "feedback_form");
    l.videoChannel = text(section, "video_channel");
    l.googlePage = text(section, "google_page");
    l.facebookPage = text(section, "facebook_page");
    l.twitterPage = text(section, "twitter_page");
  }

  s.androidStore = text("store", "android");
  // The iOS page names the language: {lang} becomes "it", "es" or "en".
  std::string ios = text("store", "ios");
  for (int i = 0; i < 3; ++i) s.iosStore[i] = replaceAll(ios, "{lang}", kCodes[i]);

  s.termsPage = text("legal", "terms");
  s.privacyPage = text("legal", "privacy");

  s.articlesFeed = joinPath(text("service", "feed_host"), kArticlesScript);
  s.registrationUrl = joinPath(text("service", "registration_host"), kRegistrationScript);
  // The emptiness test keeps a missing host from being reported as an insecure one.
  if (!s.registrationUrl.empty() && !isSecureEndpoint(s.registrationUrl)) {
    // The password and the profile would travel in clear.
    diag.line("Configurazione: registration_host deve essere https, registrazione disattivata");
    s.registrationUrl.clear();
  }
  s.registrationPassword = Secret(text("service", "passa"));

  s.androidTrackingId = text("analytics", "android_tracking_id");
  s.iosTrackingId = text("analytics", "ios_tracking_id");

  s.developerEmails[0] = text("debug", "developer_email_1");
  s.developerEmails[1] = text("debug", "developer_email_2");
  // A count out of range keeps the built-in one, so no setting makes a hidden switch fire at once.
  auto count = [&](std::string_view key, int& value, double most) {
    // An absent count is normal, so it keeps the default without a diagnostic line.
    if (!ini.keyExists("debug", key)) return;
    const double n = ini.readNumber("debug", key, std::numeric_limits<double>::quiet_NaN());  // no number: logged
    // Not-a-number fails both comparisons and so takes the else branch. For the language switch, 1
    // to 99 is accepted, while 0 or 100 keeps the built-in 21.
    if (n >= 1 && n <= most) value = static_cast<int>(n);
    else diag.line("Configurazione: " + std::string(key) + " fuori misura");
  };
  count("hold_frames", s.debugHoldFrames, 1e9);
  count("language_switch_taps", s.languageSwitchTaps, 99);
  count("units_switch_taps", s.unitsSwitchTaps, 100000);

  s.graphAddress = text("social", "graph_address");
  s.facebookAppId = text("social", "facebook_app_id");
  return s;
}
