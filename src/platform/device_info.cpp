/*
 * Turns platform kinds into names and back, and derives a language code from the locale
 * environment.
 */
#include "platform/device_info.h"

#include <cctype>
#include <cstdlib>

const char* platformName(PlatformKind k) {
  switch (k) {
    case PlatformKind::Android: return "android";
    case PlatformKind::Ios: return "ios";
    case PlatformKind::Desktop: break;
  }
  return "desktop";
}

bool parsePlatform(std::string_view text, PlatformKind& out) {
  // Compares through platformName, so a new kind needs a case there and an entry in this list.
  for (PlatformKind k : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::Ios}) {
    if (text == platformName(k)) {
      out = k;
      return true;
    }
  }
  return false;
}

std::string systemLanguageCode() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string_view v(value);
    if (v == "C" || v == "POSIX" || v.starts_with("C.")) return "en";
    std::string code;
    for (char c : v) {
      // Stops at the first non-letter or after three letters: it_IT.UTF-8 gives "it".
      if (!std::isalpha(static_cast<unsigned char>(c)) || code.size() == 3) break;
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.size() >= 2) return code;
  }
  return "en";
}
