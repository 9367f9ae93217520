/*
 * Checks the store that keeps a flat map of numbers and texts in one file: a header line, a line
 * with the SHA-256 of the body, then the body as JSON. encode and decode work on that text, save
 * and load move it to and from disk, and salvageText collects the entries still readable in
 * damaged text. A damaged file gives no map and one diagnostics line, while a missing file gives
 * no map and no line. signedFile builds the same form separately, so the expected digest does not
 * come from the code under test.
 */
#include <openssl/evp.h>

#include <cstdio>
#include <fstream>

#include "platform/secure_map_file.h"
#include "platform/text_file.h"
#include "temp_folder.h"

namespace {

// Includes an empty text, a zero and a text with a newline, quotes and a backslash, which must
// come back exactly as they were.
ValueMap sampleProfile() {
  return {{"Genere", std::string("")}, {"PesoInKg", 70.5}, {"AltezzaInCm", 170.0},
          {"TipoDieta", std::string("ProgDietaNormale")}, {"1-3-2026", 0.0}, {"strano", std::string("a\n\"b\"\\")}};
}

TEST(SecureMapFile, SavesAndLoadsWhole) {
  TempFolder dir;
  RecordingDiagnostics diag;
  auto file = dir / "QuorvatMeta_01.dat";
  EXPECT_FALSE(secure_map::exists(file));
  ASSERT_TRUE(secure_map::save(file, sampleProfile(), diag));
  EXPECT_TRUE(secure_map::exists(file));
  auto back = secure_map::load(file, diag);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, sampleProfile());
  EXPECT_TRUE(diag.lines.empty());
  // A smaller map replaces the whole file.
  ASSERT_TRUE(secure_map::save(file, {{"5-3-2026", 300.0}}, diag));
  EXPECT_EQ(secure_map::load(file, diag)->size(), 1u);
}

TEST(SecureMapFile, MissingFileYieldsNoMapQuietly) {
  TempFolder dir;
  RecordingDiagnostics diag;
  EXPECT_FALSE(secure_map::load(dir / "none.dat", diag));
  EXPECT_TRUE(diag.lines.empty());
}

// A file in the store's own form, signed correctly, around any body.
std::string signedFile(const std::string& body) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(body.data(), body.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // Room for two hex digits and the closing nul. The leading zero matters: byte 0x0A must give
    // "0a", so that 32 bytes make 64 digits.
    char b[3];
    std::snprintf(b, sizeof b, "%02x", digest[i]);
    hex += b;
  }
  return "VIVAKOR-MAP 1\nsha256 " + hex + "\n" + body;
}

TEST(SecureMapFile, FileFormIsHeaderDigestAndJsonBody) {
  // The digest covers the exact bytes of the body, so the form of a number (1.0, not 1) and the
  // lack of spaces are part of the file form.
  EXPECT_EQ(secure_map::encode({{"k", 1.0}, {"t", std::string("x")}}), signedFile("{\"k\":1.0,\"t\":\"x\"}"));
}

TEST(SecureMapFile, DamagedFilesYieldNoMap) {
  const std::string good = secure_map::encode(sampleProfile());
  std::string flipped = good;
  flipped[flipped.size() - 3] ^= 0x01;
  std::string otherDigest = good;
  // The 7 skips "sha256 " to reach the first digit. It is swapped for another valid hex digit, so
  // the line keeps its form and only the value is wrong.
  char& digit = otherDigest[good.find("sha256 ") + 7];
  digit = digit == 'a' ? 'b' : 'a';
  // In the trailing bytes case the x counts as body, so the digest no longer fits. The signedFile
  // cases have a digest that fits and can be refused only for what the body holds.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"header only", good.substr(0, good.find('\n') + 1)},
      {"flipped body byte", flipped},
      {"wrong digest", otherDigest},
      {"wrong header", "XIVAKOR" + good.substr(7)},
      {"plain json", "{\"PesoInKg\":70}"},
      {"trailing bytes", good + "x"},
      {"binary", std::string("\0\x01\x02\xff", 4)},
      // Correctly signed, but the body is not a flat map of numbers and texts.
      {"array", signedFile("[1,2]")},
      {"null value", signedFile("{\"a\":null}")},
      {"nested object", signedFile("{\"a\":{\"b\":1}}")},
      {"list value", signedFile("{\"a\":[1]}")},
      {"boolean", signedFile("{\"a\":true}")},
      {"not json", signedFile("not json")},
      {"cut json", signedFile("{\"a\":1")},
  };
  TempFolder dir;
  for (const auto& [name, content] : cases) {
    writeRaw(dir / "m.dat", content);
    RecordingDiagnostics diag;
    EXPECT_FALSE(secure_map::load(dir / "m.dat", diag)) << name;
    // An empty file is reported like the other damaged ones, unlike a file that does not exist.
    EXPECT_EQ(diag.lines.size(), 1u) << name;
  }
  // Shows that signedFile makes files that decode accepts, so the refusals above come from their
  // bodies.
  EXPECT_TRUE(secure_map::decode(signedFile("{\"a\":1,\"b\":\"x\"}")));
}

TEST(SecureMapFile, AnUnreadableFileIsKeptAsideOnceThenReplaced) {
  TempFolder dir;
  RecordingDiagnostics diag;
  auto file = dir / "QuorvatTraCalo_01.dat";
  writeRaw(file, "damaged history");
  ASSERT_TRUE(secure_map::save(file, {{"1-1-2026", 0.0}}, diag, "2026-03-05 10:00:00"));
  // The name is built from the date text passed to save, with its space and colons turned into
  // hyphens: "10:00:00" becomes "10-00-00".
  auto aside = dir / "QuorvatTraCalo_01.dat.unreadable-2026-03-05-10-00-00";
  EXPECT_EQ(readTextFile(aside), "damaged history");
  EXPECT_TRUE(diag.contains("QuorvatTraCalo_01.dat.unreadable-2026-03-05-10-00-00"));
  ASSERT_TRUE(secure_map::load(file, diag));
  // The fresh file is readable: the next save keeps nothing more aside.
  ASSERT_TRUE(secure_map::save(file, {{"1-1-2026", 5.0}}, diag, "2026-03-05 10:00:00"));
  EXPECT_FALSE(std::filesystem::exists(aside.string() + "-2"));

  // A second damaged file on the same date does not replace the first one kept aside.
  writeRaw(file, "damaged again");
  ASSERT_TRUE(secure_map::save(file, {{"1-1-2026", 0.0}}, diag, "2026-03-05 10:00:00"));
  EXPECT_EQ(readTextFile(aside), "damaged history");
  // With the plain name taken, the later copy gets "-2", so the older history is not overwritten.
  EXPECT_EQ(readTextFile(aside.string() + "-2"), "damaged again");
}

TEST(SecureMapFile, AFailedSaveOverADamagedFileLeavesItWhereItWas) {
  TempFolder dir;
  RecordingDiagnostics diag;
  auto file = dir / "QuorvatMeta_01.dat";
  // A folder under the file's name cannot be replaced by a file, which makes the save fail at a
  // point where a copy or a temporary might already exist.
  std::filesystem::create_directory(file);  // a file replaced by a folder
  EXPECT_FALSE(secure_map::save(file, {{"a", 1.0}}, diag, "t"));
  EXPECT_TRUE(diag.contains("QuorvatMeta_01.dat"));
  EXPECT_TRUE(std::filesystem::is_directory(file));
  // The {} is a default directory_iterator, which marks the end, so this counts the entries of the
  // folder. The one entry is the folder made above.
  const auto entries = std::distance(std::filesystem::directory_iterator(dir.path()), {});
  EXPECT_EQ(entries, 1) << "no copy and no temporary is left";
}

TEST(SecureMapFile, SalvageReadsWhatIsLeftOfADamagedFile) {
  const ValueMap week{{"1-3-2026", 300.0}, {"2-3-2026", std::string("72.50")}, {"3-3-2026", 0.0}};
  const std::string good = secure_map::encode(week);
  std::string digestFlip = good;
  digestFlip[good.find("sha256 ") + 7] ^= 0x01;
  std::string valueFlip = good;
  // The number 300.0 turns into x00.0, which is not JSON. The two entries after it are still
  // expected, so reading must go on past a bad one.
  valueFlip[valueFlip.find("300")] = 'x';  // one entry spoiled
  struct Case {
    const char* name;
    std::string text;
    ValueMap expected;
  };
  // The cut case ends just before the quote that opens the third key, so two complete entries are
  // left. The binary case keeps 5 bytes and ends inside a key that is not closed, so it has no
  // entry to give.
  const Case cases[] = {
      {"wrong digest", digestFlip, week},
      {"spoiled value", valueFlip, {{"2-3-2026", std::string("72.50")}, {"3-3-2026", 0.0}}},
      {"cut in the middle", good.substr(0, good.find("3-3-2026") - 1),
       {{"1-3-2026", 300.0}, {"2-3-2026", std::string("72.50")}}},
      {"empty", "", {}},
      {"no body", "VIVAKOR-MAP 1\n", {}},
      {"binary", std::string("\0\x01{\"a\x02", 5), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(secure_map::salvageText(c.text), c.expected) << c.name;
}

TEST(SecureMapFile, ValueAccessors) {
  ValueMap m{{"n", 70.5}, {"t", std::string("ciao")}, {"numText", std::string("154")}};
  EXPECT_EQ(mapNumber(m, "n", -1), 70.5);
  EXPECT_EQ(mapNumber(m, "numText", -1), 154);
  // The default is for absent keys. A text that is no number reads as 0, not as -1.
  EXPECT_EQ(mapNumber(m, "t", -1), 0);
  EXPECT_EQ(mapNumber(m, "absent", -1), -1);
  EXPECT_EQ(mapText(m, "t", "d"), "ciao");
  // A number read as text gets two decimals, so 70.5 becomes "70.50".
  EXPECT_EQ(mapText(m, "n", "d"), "70.50");
  EXPECT_EQ(mapText(m, "absent", "d"), "d");
}

TEST(SecureMapFile, NonFiniteNumbersAreSavedAsZero) {
  // JSON has no way to write infinity. The default of -1 below shows that the key is still present
  // with the value 0, not dropped.
  auto back = secure_map::decode(secure_map::encode({{"x", 1.0 / 0.0}}));
  ASSERT_TRUE(back);
  EXPECT_EQ(mapNumber(*back, "x", -1), 0);
}

}  // namespace
