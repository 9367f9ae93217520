/*
 * Checks that a seeded RandomSource repeats its sequence within the given bounds, that platform
 * names parse back to their kinds, and that the language code follows the locale variables. The
 * language test changes the environment of the whole process, so it clears those variables first
 * and restores them at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/device_info.h"
#include "platform/random_source.h"

namespace {

TEST(RandomSource, SameSeedRepeatsAndStaysInRange) {
  RandomSource a(42), b(42), c(43);
  std::vector<int> seqA, seqB, seqC;
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    seqA.push_back(a.between(0, 9));
    seqB.push_back(b.between(0, 9));
    seqC.push_back(c.between(0, 9));
    seen.insert(seqA.back());
    ASSERT_GE(seqA.back(), 0);
    ASSERT_LE(seqA.back(), 9);
  }
  EXPECT_EQ(seqA, seqB);
  EXPECT_NE(seqA, seqC);
  EXPECT_EQ(seen.size(), 10u);  // both ends reachable
  EXPECT_EQ(a.between(5, 5), 5);
  // Bounds given in reverse are accepted: 9 and 3 still draw from 3 to 9.
  int swapped = a.between(9, 3);
  EXPECT_GE(swapped, 3);
  EXPECT_LE(swapped, 9);
  double u = a.unit();
  EXPECT_GE(u, 0.0);
  EXPECT_LT(u, 1.0);
  EXPECT_EQ(a.seed(), 42u);
}

TEST(DeviceInfo, PlatformNamesRoundTrip) {
  for (PlatformKind k : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::Ios}) {
    PlatformKind out = PlatformKind::Desktop;
    ASSERT_TRUE(parsePlatform(platformName(k), out));
    EXPECT_EQ(out, k);
  }
  // Starts as Ios so that the last check can show that a failed parse leaves the output alone.
  PlatformKind out = PlatformKind::Ios;
  EXPECT_FALSE(parsePlatform("windows", out));
  EXPECT_FALSE(parsePlatform("", out));
  EXPECT_EQ(out, PlatformKind::Ios);
}

TEST(DeviceInfo, SystemLanguageFromLocale) {
  // The pointer tells an unset variable from an empty one. The text is copied into keep because
  // setenv and unsetenv may invalidate what getenv returned.
  const char* saved[3];
  const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string keep[3];
  for (int i = 0; i < 3; ++i) {
    saved[i] = std::getenv(names[i]);
    if (saved[i]) keep[i] = saved[i];
    ::unsetenv(names[i]);
  }
  const std::pair<const char*, const char*> cases[] = {
      {"it_IT.UTF-8", "it"}, {"es_ES", "es"}, {"de", "de"}, {"C", "en"}, {"POSIX", "en"}, {"C.UTF-8", "en"},
  };
  for (const auto& [lang, code] : cases) {
    ::setenv("LANG", lang, 1);
    EXPECT_EQ(systemLanguageCode(), code) << lang;
  }
  ::setenv("LC_ALL", "fr_FR", 1);
  // LANG still holds C.UTF-8 from the last case, so "fr" shows that LC_ALL wins over it.
  EXPECT_EQ(systemLanguageCode(), "fr");
  for (int i = 0; i < 3; ++i) {
    if (saved[i]) ::setenv(names[i], keep[i].c_str(), 1);
    else ::unsetenv(names[i]);
  }
}

}  // namespace
