#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/diagnostics.h"

// A configured secret. It is read only where it is sent, with reveal(), so it cannot end up in
// a diagnostic line, a screen or a log by accident.
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}
  const std::string& reveal() const { return value_; }
  bool empty() const { return value_.empty(); }

 private:
  std::string value_;
};

// Index of the three languages the app ships: "it", "es", anything else English.
enum class Lingua { It = 0, Es = 1, En = 2 };
Lingua linguaOf(std::string_view code);
// The code that may become part of a file, asset or link name: "it", "es" or "en".
std::string_view linguaCode(std::string_view code);

// What varies from one build of the app to another: links by role, the web-service endpoints
// and their password, the app's catalogue code, the analytics ids and the developer identity of
// the home debug switch. Loaded once at launch from the build's settings file.
struct BuildSettings {
  // Links that differ by language, indexed by Lingua.
  struct PerLanguage {
    std::string appPage;       // the app's page on the maker's portal (shared posts link here)
    std::string sharePicture;  // the picture of shared posts and invitations
    std::string caption;       // the portal's address as shown under a shared post
    std::string portal;        // home page of the portal
    std::string feedbackForm;
    std::string videoChannel;
    std::string googlePage;
    std::string facebookPage;
    std::string twitterPage;
  };

  std::string CodiceAppID;  // one letter and three digits
  std::array<PerLanguage, 3> lingue;
  std::string androidStore;
  std::array<std::string, 3> iosStore;  // the iOS store page in each language
  std::string termsPage, privacyPage;
  std::string articlesFeed;     // the articles feed, on the Italian portal's host
  std::string registrationUrl;  // the profile registration script of the maker's web service
  Secret registrationPassword;  // sent as `passa` with the registration, nowhere else
  std::string androidTrackingId, iosTrackingId;
  std::array<std::string, 2> developerEmails;  // accounts that switch debug mode on from home
  int debugHoldFrames = 2938405;               // frames with a finger down before the hidden gate opens the debug counters
  int languageSwitchTaps = 21;                 // releases on the language screen that flip debug mode
  int unitsSwitchTaps = 5208;                  // the same on the units screen
  std::string graphAddress;                    // the social network's Graph address (profile pictures)
  std::string facebookAppId;

  const PerLanguage& lingua(std::string_view code) const { return lingue[static_cast<int>(linguaOf(code))]; }
  const std::string& iosStoreFor(std::string_view code) const { return iosStore[static_cast<int>(linguaOf(code))]; }

  // A missing file or key leaves the value empty (links then open nothing); the problems found
  // are written to `diag` by key name only, never with a value.
  static BuildSettings load(const std::filesystem::path& file, Diagnostics& diag);
};

// Endpoints that carry the password or the user's profile: https, or plain http only to this
// machine (local test servers).
bool isSecureEndpoint(std::string_view url);
