// The shipped diet files: the seven days of the personalised week in three languages, the
// information text and the legacy week. Read as the screens read them, through IniFile.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/ini_file.h"
#include "tracking_diet/diet_files.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(VIVAKOR_SOURCE_DIR) / "data";
const char* const kLangs[] = {"it", "es", "en"};

struct Food {
  std::string name, unit;
  double qua = 0, kal = 0;
};
using Day = std::map<std::string, std::vector<Food>>;  // meal section -> foods

// These three meals must list 3 to 6 foods; the snacks, which take the other branch, 1 to 3.
bool isMainMeal(const std::string& s) { return s == "COLAZIONE" || s == "PRANZO" || s == "CENA"; }

// Accepts digits without a leading zero, so "12" passes while "", "0", "012", "1.5" and "-3" fail.
// It looks at the raw text because a number already converted no longer shows how it was written.
bool wholeText(const std::string& v) {
  return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos && v[0] != '0';
}

// No capital letter, accented capitals included (their UTF-8 forms start with 0xC3 0x80-0x9E).
bool lowerCase(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Plain char may be signed, in which case the byte 0xC3 would be negative and never equal 0xC3
    // below.
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') return false;
    // The second byte decides: "È" is C3 88 and is refused, "è" is C3 A8 and passes. The length
    // test keeps a text that ends in 0xC3 from being read past its end.
    if (c == 0xC3 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0x9F) return false;
  }
  return true;
}

// Reads a day file and checks its keys as it goes.
Day readDay(int d, const std::string& lang) {
  const std::string rel = dietDayFile(kDietaNormale, std::to_string(d), lang);
  RecordingDiagnostics diag;
  IniFile ini(diag);
  EXPECT_TRUE(ini.open(kData / rel)) << rel;
  const std::vector<std::string> sections = ini.sections();
  // Compared as sets, so the order of the sections in the file is free but a missing or additional
  // one fails.
  EXPECT_EQ(std::set<std::string>(sections.begin(), sections.end()),
            std::set<std::string>(kPasti.begin(), kPasti.end()))
      << rel;
  Day day;
  for (std::string_view meal : kPasti) {
    const std::string m(meal);
    const std::string count = ini.readText(m, "NUM_ALI", "");
    EXPECT_TRUE(wholeText(count)) << rel << " [" << m << "] NUM_ALI '" << count << "'";
    const int n = static_cast<int>(ini.readNumber(m, "NUM_ALI", 0));
    if (isMainMeal(m)) EXPECT_TRUE(n >= 3 && n <= 6) << rel << " [" << m << "] has " << n << " foods";
    else EXPECT_TRUE(n >= 1 && n <= 3) << rel << " [" << m << "] has " << n << " foods";
    // Collects the keys that NUM_ALI promises. With a count of 2 these are NUM_ALI and four keys
    // each for foods 1 and 2, so a leftover ALI_3 or a missing KAL_2 shows up in the comparison
    // after the loop.
    std::set<std::string> expected{"NUM_ALI"};
    for (int i = 1; i <= n; ++i) {
      const std::string k = std::to_string(i);
      for (const char* key : {"ALI_", "QUA_", "MIS_", "KAL_"}) expected.insert(key + k);
      // The initialisers follow the member order of Food: name, unit, quantity, kilocalories.
      // Reordering the struct would swap values without any compile error where the types agree.
      Food f{ini.readText(m, "ALI_" + k, ""), ini.readText(m, "MIS_" + k, ""), ini.readNumber(m, "QUA_" + k, 0),
             ini.readNumber(m, "KAL_" + k, 0)};
      const std::string where = rel + " [" + m + "] food " + k + " '" + f.name + "'";
      EXPECT_FALSE(f.name.empty()) << where;
      EXPECT_TRUE(lowerCase(f.name)) << where << ": names follow 'of', 'di', 'de'";
      EXPECT_TRUE(f.unit == "g" || f.unit == "ml") << where << ": unit '" << f.unit << "'";
      EXPECT_TRUE(wholeText(ini.readText(m, "QUA_" + k, ""))) << where;
      EXPECT_TRUE(wholeText(ini.readText(m, "KAL_" + k, ""))) << where;
      // Ten is the least that still reads as a real amount once scaled to a low target.
      EXPECT_GE(f.qua, 10) << where;
      day[m].push_back(f);
    }
    const std::vector<std::string> keys = ini.keys(m);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected) << rel << " [" << m << "]";
  }
  return day;
}

double total(const std::vector<Food>& foods) {
  double s = 0;
  for (const Food& f : foods) s += f.kal;
  return s;
}

}  // namespace

// Days are written for 3300 kcal and may miss it by 50 either way. The lower share limits add up
// to 84 and the upper ones to 116, so a day has room to vary while still reaching 100 percent.
TEST(DietData, EachDayAddsUpToTheReferenceWithMealsInTheirShares) {
  struct Share {
    const char* meal;
    double low, high;  // percent of the day
  } shares[] = {{"COLAZIONE", 17, 23}, {"SPUNTINO_A", 5, 10}, {"PRANZO", 27, 33},
                {"SPUNTINO_B", 5, 10}, {"CENA", 25, 30},       {"SPUNTINO_C", 5, 10}};
  for (int d = 1; d <= 7; ++d) {
    const Day day = readDay(d, "it");
    double sum = 0;
    for (const auto& [meal, foods] : day) sum += total(foods);
    EXPECT_GE(sum, 3250) << "day " << d;
    EXPECT_LE(sum, 3350) << "day " << d;
    for (const Share& s : shares) {
      // The share is taken of the day's own sum, not of 3300. On a day of exactly 3300, lunch must
      // lie between 891 and 1089 kcal.
      const double pct = 100 * total(day.at(s.meal)) / sum;
      EXPECT_GE(pct, s.low) << "day " << d << " " << s.meal;
      EXPECT_LE(pct, s.high) << "day " << d << " " << s.meal;
    }
  }
}

// Italian serves as the yardstick for the other two languages, which also makes those two agree
// with each other. Names are translated, so they are only required to be present.
TEST(DietData, TheThreeLanguagesHoldTheSameNumbers) {
  for (int d = 1; d <= 7; ++d) {
    const Day it = readDay(d, "it");
    for (const char* lang : {"es", "en"}) {
      const Day other = readDay(d, lang);
      for (std::string_view meal : kPasti) {
        const auto& a = it.at(std::string(meal));
        const auto& b = other.at(std::string(meal));
        // Fatal, because the loop below indexes both lists with the size of the first.
        ASSERT_EQ(a.size(), b.size()) << "day " << d << " " << lang << " " << meal;
        for (std::size_t i = 0; i < a.size(); ++i) {
          EXPECT_EQ(a[i].qua, b[i].qua) << "day " << d << " " << lang << " " << meal << " food " << i + 1;
          EXPECT_EQ(a[i].kal, b[i].kal) << "day " << d << " " << lang << " " << meal << " food " << i + 1;
          EXPECT_EQ(a[i].unit, b[i].unit) << "day " << d << " " << lang << " " << meal << " food " << i + 1;
          EXPECT_NE(b[i].name, "") << "day " << d << " " << lang;
        }
      }
    }
  }
}

// The energy of every portion follows its food: one food has one energy per gram all week,
// within the rounding of the figures, and a few well-known foods have their usual values.
TEST(DietData, KilocaloriesAreRealForTheFoodAndItsQuantity) {
  for (const char* lang : kLangs) {
    std::map<std::string, std::pair<double, double>> perGram;  // name -> lowest, highest kcal per unit
    for (int d = 1; d <= 7; ++d)
      for (const auto& [meal, foods] : readDay(d, lang))
        for (const Food& f : foods) {
          // A printed figure stands for anything within half a kilocalorie, so each portion gives
          // a range of energy per gram: 350 kcal for 100 g means 3.495 to 3.505.
          const double lo = (f.kal - 0.5) / f.qua, hi = (f.kal + 0.5) / f.qua;
          // try_emplace leaves an existing entry untouched, and `fresh` tells whether this is the
          // food's first portion.
          auto [it, fresh] = perGram.try_emplace(f.name, lo, hi);
          if (!fresh) {
            // Narrows the stored range to what all portions so far have in common. After 3.495 to
            // 3.505, a portion of 50 g with 175 kcal (3.49 to 3.51) changes nothing, but one with
            // 180 kcal raises the low end to 3.59, above the high end, and the check below fails.
            it->second.first = std::max(it->second.first, lo);
            it->second.second = std::min(it->second.second, hi);
          }
          EXPECT_LE(it->second.first, it->second.second)
              << lang << " day " << d << ": '" << f.name << "' has another energy per gram than elsewhere";
          EXPECT_GE(f.kal / f.qua, 0.1) << lang << " day " << d << " " << f.name;
          EXPECT_LE(f.kal / f.qua, 9.0) << lang << " day " << d << " " << f.name;  // nothing beats fat
        }
    EXPECT_GE(perGram.size(), 40u) << lang << ": a varied week";
  }
  struct Known {
    const char* name;
    double low, high;
  } known[] = {{"pasta di semola", 3.4, 3.8},         {"olio extravergine d'oliva", 8.8, 9.0}, {"mela", 0.45, 0.6},
               {"latte parzialmente scremato", 0.4, 0.5}, {"riso", 3.3, 3.7},                  {"noci", 6.3, 6.7},
               {"pane integrale", 2.2, 2.6},          {"patate", 0.7, 0.9}};
  // The names are Italian, so just the Italian days are searched; the equal numbers of the other
  // languages are covered by the test above.
  for (const Known& k : known) {
    bool seen = false;
    for (int d = 1; d <= 7; ++d)
      for (const auto& [meal, foods] : readDay(d, "it"))
        for (const Food& f : foods)
          if (f.name == k.name) {
            seen = true;
            EXPECT_GE(f.kal / f.qua, k.low) << k.name;
            EXPECT_LE(f.kal / f.qua, k.high) << k.name;
          }
    // Without this check, a renamed food would match nothing and its limits would pass untested.
    EXPECT_TRUE(seen) << k.name;
  }
}

TEST(DietData, SevenDifferentDaysThatReadAsMealsAtALowTarget) {
  std::set<std::string> lunches, dinners;
  for (int d = 1; d <= 7; ++d) {
    const Day day = readDay(d, "en");
    std::string lunch, dinner;
    // The separator keeps different lists from joining into the same text. Amounts are left out,
    // so two days with equal foods in other quantities count as the same lunch.
    for (const Food& f : day.at("PRANZO")) lunch += f.name + ";";
    for (const Food& f : day.at("CENA")) dinner += f.name + ";";
    lunches.insert(lunch);
    dinners.insert(dinner);
    // The lowest plan of a small woman (1448 kcal): every amount still shows.
    for (const auto& [meal, foods] : day)
      for (const Food& f : foods) EXPECT_GE(scaleToTarget(f.qua, 1448), 4) << "day " << d << " " << f.name;
  }
  // A set drops duplicates, so fewer than seven entries means that two days share a meal.
  EXPECT_EQ(lunches.size(), 7u);
  EXPECT_EQ(dinners.size(), 7u);
}

TEST(DietData, InformationTextInEveryLanguageCoversThePlanAndItsLimits) {
  RecordingDiagnostics diag;
  IniFile ini(diag);
  ASSERT_TRUE(ini.open(kData / kDietInfoFile));
  const std::vector<std::string> sections = ini.sections();
  EXPECT_EQ(std::set<std::string>(sections.begin(), sections.end()), (std::set<std::string>{"it", "es", "en"}));
  for (const char* lang : kLangs) {
    const std::string info = ini.readText(lang, "Info", "");
    // size() counts bytes, and an accented letter takes two in UTF-8, so the limit is slightly
    // looser than 1500 characters.
    EXPECT_GT(info.size(), 1500u) << lang << ": longer than one screen";
    EXPECT_NE(info.find("\n\n"), std::string::npos) << lang << ": split in paragraphs";
    EXPECT_EQ(info.find('\\'), std::string::npos) << lang << ": an escape left in the text";
    EXPECT_NE(info.find("3300"), std::string::npos) << lang << ": how the days are scaled";
    EXPECT_NE(info.find("18"), std::string::npos) << lang << ": under 18";
  }
}

TEST(DietData, LegacyWeekHasSixParagraphsForEachItalianWeekday) {
  // Section names stay Italian in all three files, so a day is looked up by the same key whatever
  // the language of its text.
  const std::set<std::string> days(kGiorniItaliani.begin(), kGiorniItaliani.end());
  for (const char* lang : kLangs) {
    const std::string rel = legacyDietFile(kDietaSemplice, lang);
    RecordingDiagnostics diag;
    IniFile ini(diag);
    ASSERT_TRUE(ini.open(kData / rel)) << rel;
    const std::vector<std::string> sections = ini.sections();
    EXPECT_EQ(std::set<std::string>(sections.begin(), sections.end()), days) << rel;
    for (std::string_view day : kGiorniItaliani) {
      const std::vector<std::string> keys = ini.keys(day);
      EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
                (std::set<std::string>{"Consiglio", "Colazione", "SpuntinoMattina", "Pranzo", "SpuntinoPomeriggio",
                                       "Cena"}))
          << rel << " [" << day << "]";
      for (const std::string& k : keys) EXPECT_GT(ini.readText(day, k, "").size(), 20u) << rel << " " << day << k;
    }
  }
  // No information file of its own ships for the legacy diet, nor day files.
  EXPECT_FALSE(fs::exists(kData / "DIETE/INI_DIETA_ProgDietaSemplice_INFO.ini"));
  // An empty name would resolve to the data directory itself, which exists, so this also relies on
  // dietDayFile returning a real name for the legacy diet.
  EXPECT_FALSE(fs::exists(kData / dietDayFile(kDietaSemplice, "1", "it")));
}
