// The body records as the keypads, the calculator and the charts use them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "services/body_services.h"
#include "core/stores.h"
#include "core/units.h"
#include "harness.h"

namespace {

constexpr const char* kProfile = "QuorvatMeta_01.dat";
constexpr const char* kKgMap = "QuorvatTraPesoInKg_01.dat";
constexpr const char* kLbMap = "QuorvatTraPesoInLb_01.dat";

// A started app on 26-12-2026 and the three body files as they are on disk.
class BodyRecords : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test works on an app that did
  // not start.
  void SetUp() override { ASSERT_TRUE(t.startUp()); }
  // Loads from disk and not from the app's memory, so a passing check proves the write. A file
  // that cannot be loaded looks like an empty map.
  ValueMap file(const char* name) {
    RecordingDiagnostics diag;
    auto m = secure_map::load(t.saveDir() / name, diag);
    return m ? *m : ValueMap{};
  }
  void spoil(const char* name) {
    std::ofstream(t.saveDir() / name, std::ios::trunc) << "not a map";
  }
  std::string bytes(const char* name) {
    std::ifstream in(t.saveDir() / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Matches by prefix because the rest of the name depends on the moment the file was set aside.
  bool keptAside(const char* name) {
    for (const auto& e : std::filesystem::directory_iterator(t.saveDir()))
      if (e.path().filename().string().starts_with(std::string(name) + ".unreadable-")) return true;
    return false;
  }
  // Each test gets its own app, but the cases looped over inside one test share it and build on
  // each other.
  TestApp t;
};

}  // namespace

TEST_F(BodyRecords, WeightEntriesWriteTheProfileAndTodayInBothHistories) {
  struct Case {
    bool pounds;
    // The typed unit is stored as typed and the other one is rounded to a whole number: 72.5 kg is
    // 159.83 lb, stored as 160, and 155.5 lb is 70.53 kg, stored as 71.
    double typed, kg, lb;
    std::string kgText;
  };
  const Case cases[] = {
      {false, 70, 70, 154, "70"},      // 154.322
      {false, 72.5, 72.5, 160, "72.50"},  // 159.83
      {false, 70.5, 70.5, 155, "70.50"},
      {true, 150, 68, 150, "68"},      // 68.04
      {true, 155, 70, 155, "70"},
      {true, 155.5, 71, 155.5, "71"},  // kilograms are whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_TRUE(c.pounds ? body::recordWeightLb(t.app(), c.typed) : body::recordWeightKg(t.app(), c.typed));
    ValueMap p = file(kProfile);
    EXPECT_EQ(mapNumber(p, "PesoInKg", -1), c.kg);
    EXPECT_EQ(mapNumber(p, "PesoInLb", -1), c.lb);
    ValueMap kg = file(kKgMap), lb = file(kLbMap);
    ASSERT_EQ(kg.size(), 1u) << "a same-day entry replaces the start-up seed and the one before";
    ASSERT_EQ(lb.size(), 1u);
    // MapValue distinguishes text from numbers, so this checks the stored type too. Whole
    // kilograms have no decimals and others have two, as in 72.50.
    EXPECT_EQ(kg.at("26-12-2026"), MapValue(c.kgText)) << "kilograms are kept as text";
    EXPECT_EQ(lb.at("26-12-2026"), MapValue(c.lb)) << "pounds are kept as a number";
    body::BodyProfile read = body::readProfile(t.app());
    EXPECT_EQ(read.PesoInKg, c.kg);
    EXPECT_EQ(read.PesoInLb, c.lb);
  }
  // The last case of the loop is still stored. The flag selects pounds when true, and the kilogram
  // text reads back as a number.
  EXPECT_EQ(mapNumber(body::readWeightMap(t.app(), false), "26-12-2026", 0), 71);
  EXPECT_EQ(mapNumber(body::readWeightMap(t.app(), true), "26-12-2026", 0), 155.5);
}

TEST_F(BodyRecords, AWeightOnAnotherDayAddsAnEntryAndKeepsTheOthers) {
  EXPECT_TRUE(body::recordWeightKg(t.app(), 80));
  // Moving the calendar changes the key the next entry is written under, so the entry of the 26th
  // has to survive.
  t.calendar().set(DateTime{2026, 12, 27, 8, 0, 0});
  EXPECT_TRUE(body::recordWeightKg(t.app(), 79.25));
  ValueMap kg = file(kKgMap), lb = file(kLbMap);
  EXPECT_EQ(kg, (ValueMap{{"26-12-2026", "80"}, {"27-12-2026", "79.25"}}));
  // 80 kg is 176.37 lb and 79.25 kg is 174.72 lb, rounded to 176 and 175.
  EXPECT_EQ(lb, (ValueMap{{"26-12-2026", 176.0}, {"27-12-2026", 175.0}}));

  // The debug writer touches only the histories, and twice leaves one entry.
  EXPECT_TRUE(body::recordWeightOnDay(t.app(), "7-7-2026", 117, 258));
  EXPECT_TRUE(body::recordWeightOnDay(t.app(), "7-7-2026", 117, 258));
  EXPECT_EQ(file(kKgMap).size(), 3u);
  EXPECT_EQ(file(kKgMap).at("7-7-2026"), MapValue(std::string("117")));
  EXPECT_EQ(file(kLbMap).at("7-7-2026"), MapValue(258.0));
  // The profile still has the last weight recorded the normal way, not the 117 of the debug
  // writer.
  EXPECT_EQ(body::readProfile(t.app()).PesoInKg, 79.25);
}

TEST_F(BodyRecords, HeightsInEitherUnit) {
  struct Case {
    double cm, ft, in;
  };
  // Twelve inches carry into the foot: 182 cm is 6 ft 0 in.
  for (Case c : {Case{175, 5, 9}, Case{182, 6, 0}, Case{183, 6, 0}, Case{150, 4, 11}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.cm);
    // The total is rounded to whole inches before it is split: 182 cm is 71.65, so 72 inches and
    // exactly 6 feet, while 150 cm is 59.06, so 4 ft 11 in.
    EXPECT_TRUE(body::recordHeightCm(t.app(), c.cm));
    body::BodyProfile p = body::readProfile(t.app());
    EXPECT_EQ(p.AltezzaInCm, c.cm);
    EXPECT_EQ(p.AltezzaFT, c.ft);
    EXPECT_EQ(p.AltezzaIN, c.in);
  }
  // Feet and inches are stored as typed, the centimetres from each part rounded by itself.
  for (Case c : {Case{175, 5, 9}, Case{183, 6, 0}, Case{188, 5, 14}, Case{152, 5, 0}, Case{23, 0, 9}}) {
    SCOPED_TRACE(c.cm);
    // Five feet are 152.4 cm and 14 inches 35.56, rounded to 152 and 36, which makes 188. The 14
    // inches are not carried into the feet.
    EXPECT_TRUE(body::recordHeightFtIn(t.app(), c.ft, c.in));
    body::BodyProfile p = body::readProfile(t.app());
    EXPECT_EQ(p.AltezzaInCm, c.cm);
    EXPECT_EQ(p.AltezzaFT, c.ft);
    EXPECT_EQ(p.AltezzaIN, c.in);
  }
  // The numeric 0 is the entry from start-up. A recorded weight would have replaced it with text.
  EXPECT_EQ(file(kKgMap).at("26-12-2026"), MapValue(0.0)) << "a height writes no history";
}

TEST_F(BodyRecords, ReadyNeedsEveryValueAndZeroUnsetsAgain) {
  EXPECT_FALSE(body::readProfile(t.app()).ready());
  EXPECT_TRUE(body::changeProfile(t.app(), ValueMap{{"Genere", "Uomo"}, {"LivelloEsercizi", "Esercizio_Moderato"}}));
  EXPECT_TRUE(body::recordWeightKg(t.app(), 70));
  EXPECT_TRUE(body::recordHeightCm(t.app(), 175));
  EXPECT_FALSE(body::readProfile(t.app()).ready()) << "no age yet";
  EXPECT_TRUE(body::recordAge(t.app(), 30));
  EXPECT_TRUE(body::readProfile(t.app()).ready());
  EXPECT_TRUE(body::changeProfile(t.app(), ValueMap{{"TipoDieta", "NormoCalorica"}, {"CalorieTarget", 2628.0}}));
  EXPECT_TRUE(body::recordWeightKg(t.app(), 90));
  EXPECT_EQ(body::readProfile(t.app()).CalorieTarget, 2628) << "a new weight leaves the stored target";
  // Zero stands for not set, so one zeroed value makes the profile unready while the choices
  // stored as text stay.
  EXPECT_TRUE(body::recordAge(t.app(), 0));
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_FALSE(p.ready());
  EXPECT_EQ(p.Genere, "Uomo");
  EXPECT_EQ(p.TipoDieta, "NormoCalorica");
  EXPECT_EQ(file(kProfile).size(), 10u) << "no key is added";
}

TEST_F(BodyRecords, ASpoiledProfileIsKeptAsideBeforeAWriteAndFreshKeysFillWhatWasLost) {
  EXPECT_TRUE(body::recordWeightKg(t.app(), 70));
  spoil(kProfile);
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.PesoInKg, 0);
  EXPECT_FALSE(p.ready());
  EXPECT_TRUE(body::recordAge(t.app(), 41));
  EXPECT_TRUE(keptAside(kProfile)) << "the spoiled file is still there to recover";
  // Expected is a new profile with only the age filled in; the 70 kg recorded earlier went with
  // the spoiled file.
  ValueMap fresh = freshBodyProfile();
  fresh["EtaInAnni"] = 41.0;
  EXPECT_EQ(file(kProfile), fresh);
}

TEST_F(BodyRecords, ASpoiledHistoryKeepsWhatCanBeReadAndTakesTheNewEntry) {
  EXPECT_TRUE(body::recordWeightOnDay(t.app(), "20-12-2026", 71, 157));
  // One byte of the digest flipped: the entries themselves are intact.
  std::string damaged = bytes(kKgMap);
  // Seven characters lead up to the digest, so this changes its first character and leaves the
  // length of the file as it was.
  damaged[damaged.find("sha256 ") + 7] ^= 0x01;
  std::ofstream(t.saveDir() / kKgMap, std::ios::trunc) << damaged;
  EXPECT_EQ(mapNumber(body::readWeightMap(t.app(), false), "20-12-2026", 0), 71) << "the chart still shows it";

  EXPECT_TRUE(body::recordWeightKg(t.app(), 70));
  EXPECT_TRUE(keptAside(kKgMap));
  // The older entry is carried over from the damaged file, and today's start-up value gives way to
  // the new weight.
  EXPECT_EQ(file(kKgMap), (ValueMap{{"20-12-2026", "71"}, {"26-12-2026", "70"}}));
  EXPECT_EQ(file(kLbMap).at("26-12-2026"), MapValue(154.0));

  // A history removed during the run is made again with the entry.
  std::filesystem::remove(t.saveDir() / kLbMap);
  EXPECT_TRUE(body::recordWeightLb(t.app(), 160));
  // The pounds entry of the 20th was lost with the removed file; it is not rebuilt from the
  // kilograms.
  EXPECT_EQ(file(kLbMap), (ValueMap{{"26-12-2026", 160.0}}));
}

TEST_F(BodyRecords, AFifteenDigitWeightDerivesWithoutOverflow) {
  // Far beyond a 32-bit integer, yet still exact in a double, so any narrowing on the way would
  // show.
  EXPECT_TRUE(body::recordWeightKg(t.app(), 123456789012345.0));
  body::BodyProfile p = body::readProfile(t.app());
  EXPECT_EQ(p.PesoInKg, 123456789012345.0);
  EXPECT_EQ(p.PesoInLb, std::round(123456789012345.0 * kLbPerKg));
  EXPECT_EQ(file(kKgMap).at("26-12-2026"), MapValue(std::string("123456789012345")));
  EXPECT_TRUE(body::recordHeightFtIn(t.app(), 1e15, 1e15));
  // 1e15 feet alone are about 3e16 cm, so the result must pass this bound if nothing overflowed.
  EXPECT_GT(body::readProfile(t.app()).AltezzaInCm, 1e16);
}

TEST(UnitMode, TheTemporaryRuleAndTheImperialTest) {
  struct Case {
    std::string stored, lingua, after;
  };
  // Only none and the two Temp values follow the language. A unit the user chose stays, and so
  // does a value the rule does not know.
  const Case cases[] = {
      {"none", "en", "LbFtInTemp"},       {"none", "it", "KgCmTemp"},       {"none", "es", "KgCmTemp"},
      {"KgCmTemp", "en", "LbFtInTemp"},   {"LbFtInTemp", "it", "KgCmTemp"}, {"KgCm", "en", "KgCm"},
      {"LbFtIn", "it", "LbFtIn"},         {"other", "en", "other"},
  };
  for (const Case& c : cases) {
    AppGlobals g;
    g.QualeUnita = c.stored;
    g.GlobalLingua = c.lingua;
    body::applyTemporaryUnitRule(g);
    EXPECT_EQ(g.QualeUnita, c.after) << c.stored << " " << c.lingua;
  }
  for (std::string_view u : {"LbFtIn", "LbFtInTemp"}) EXPECT_TRUE(body::isImperial(u)) << u;
  // The comparison is exact and case-sensitive, so lbftin does not count as imperial.
  for (std::string_view u : {"none", "KgCm", "KgCmTemp", "", "lbftin"}) EXPECT_FALSE(body::isImperial(u)) << u;
}

TEST(UnitMode, ConversionsRoundToWholeNumbers) {
  EXPECT_EQ(poundsFromKg(70), 154);
  EXPECT_EQ(poundsFromKg(117), 258);
  EXPECT_EQ(kgFromPounds(150), 68);
  EXPECT_EQ(kgFromPounds(155), 70);
  EXPECT_EQ(cmFromFeetInches(5, 9), 175);
  EXPECT_EQ(cmFromFeetInches(5, 14), 188);
  EXPECT_EQ(cmFromFeetInches(0, 0), 0);
}

TEST(BodyRoutines, FabbisognoYviewPutsTheBodyScreensBackAtTheirTop) {
  TestApp t;
  ASSERT_TRUE(t.startUp());
  // Any value other than 0 would do; it makes the reset visible.
  t.g().fabbisogno_yview = 900;
  EXPECT_TRUE(t.app().routines().run(139, t.app(), nullptr));
  EXPECT_EQ(t.g().fabbisogno_yview, 0);
  EXPECT_EQ(t.app().routines().name(139), "SCR_FABBISOGNO_YVIEW");
}
