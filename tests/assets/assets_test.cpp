// The shipped pictures and the generated sounds: every picture decodes at the size and origin
// its index promises, every voice line, effect and music loop was made, and every exercise of
// the data has the pictures and clips its animation kind and texts call for.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/asset_registry.h"
#include "platform/diagnostics.h"
#include "platform/ini_file.h"

namespace fs = std::filesystem;

namespace {

// Pictures come from the source tree while sounds come from the build folder, because the sounds
// are generated. Both roots are macros that the build must define as string literals.
const fs::path kSprites = fs::path(VIVAKOR_SOURCE_DIR) / "assets" / "sprites";
const fs::path kBuilt = fs::path(VIVAKOR_ASSET_BUILD_DIR);
const fs::path kSounds = kBuilt / "sounds";
const fs::path kExercises = fs::path(VIVAKOR_SOURCE_DIR) / "data" / "ESERCIZI";
const char* const kLangs[] = {"it", "es", "en"};

// A file that cannot be opened gives no rows, so callers check for emptiness before they trust a
// loop over the result.
std::vector<std::vector<std::string>> readTsv(const fs::path& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream s(line);
    // Splitting by getline keeps empty cells in the middle but drops one after a final tab, so
    // such a row comes back one cell short.
    std::string cell;
    while (std::getline(s, cell, '\t')) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

struct IndexEntry {
  int width = 0, height = 0;
  float originX = 0, originY = 0;
};

// Maps each picture name to its promised size and origin. A name listed twice keeps its last row,
// and a number that cannot be parsed throws and so fails the test that called.
std::map<std::string, IndexEntry> readIndex() {
  std::map<std::string, IndexEntry> index;
  auto rows = readTsv(kSprites / "INDEX.tsv");
  for (std::size_t i = 1; i < rows.size(); ++i) {  // row 0 is the header
    const auto& r = rows[i];
    // The five cells read below must exist; a shorter row is left out of the index.
    if (r.size() < 5) continue;
    index[r[0]] = {std::stoi(r[1]), std::stoi(r[2]), std::stof(r[3]), std::stof(r[4])};
  }
  return index;
}

// Seconds of a PCM WAV file, or -1 when it is not one.
double wavSeconds(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  // Bytes 4 to 7 hold the RIFF size and are not checked; only the two tags decide whether this is
  // a WAV file.
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return -1;
  std::uint32_t byteRate = 0;
  while (true) {
    char id[4];
    std::uint32_t size = 0;
    // Running out of chunks before any data chunk ends here with -1. The size is read straight
    // into an integer, which relies on a little-endian machine, as WAV stores it that way.
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) return -1;
    std::string chunk(id, 4);
    if (chunk == "fmt ") {
      // The whole chunk is read, not just the 16 bytes needed, so the stream stands after it when
      // the next chunk header is read.
      std::vector<char> fmt(size);
      if (size < 16 || !in.read(fmt.data(), size)) return -1;
      std::uint16_t format = 0;
      std::memcpy(&format, fmt.data(), 2);
      // The byte rate sits at offset 8, after the format code (2 bytes), the channel count (2) and
      // the sample rate (4).
      std::memcpy(&byteRate, fmt.data() + 8, 4);
      // 1 is plain PCM and 0xFFFE the extensible form of the format field. A byte rate of 0 is
      // refused because it is the divisor below.
      if ((format != 1 && format != 0xFFFE) || byteRate == 0) return -1;
    } else if (chunk == "data") {
      // Length is data bytes over bytes per second: 88200 bytes at 44100 give 2 seconds. The rate
      // is still 0 if the data came before the format chunk, which counts as unreadable.
      return byteRate ? static_cast<double>(size) / byteRate : -1;
    } else {
      // RIFF pads chunks to an even length, so a chunk of 5 bytes is skipped as 6. Without the
      // padding the next header would be read one byte early.
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
}

struct ExerciseInfo {
  // Kept as text so leading zeros survive; picture and clip names are built from it.
  std::string id;
  int kind = 0;
  bool split = false;
  bool holds = false;
};

// A missing folder gives an empty list instead of an error, which lets the tests that need
// exercise data skip themselves.
std::vector<ExerciseInfo> dataExercises() {
  std::vector<ExerciseInfo> out;
  std::error_code ec;
  if (!fs::is_directory(kExercises, ec)) return out;
  const std::regex name(R"(SCR_E(\d+)_TESTO\.ini)");
  RecordingDiagnostics diag;
  for (const auto& entry : fs::directory_iterator(kExercises)) {
    std::smatch m;
    std::string file = entry.path().filename().string();
    if (!std::regex_match(file, m, name)) continue;
    IniFile ini(diag);
    ini.open(entry.path());
    ExerciseInfo e;
    e.id = m[1];
    // A file without the key gets kind 0, which the strip test then rejects as outside 1 to 4.
    e.kind = static_cast<int>(ini.readNumber("Info", "Animazione", 0));
    e.split = ini.readText("Info", "SplitCompleto", "none") == "split";
    // A hold at either end of the movement is enough.
    e.holds = ini.readNumber("Info", "SecondiContraiInizio", 0) > 0 || ini.readNumber("Info", "SecondiContraiFine", 0) > 0;
    out.push_back(e);
  }
  return out;
}

class SpritesTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite. No SDL subsystem is started, since decoding pictures needs
  // neither a window nor audio.
  static void SetUpTestSuite() {
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    IMG_Quit();
    SDL_Quit();
  }
};

}  // namespace

TEST_F(SpritesTest, EveryPictureDecodesAtItsIndexedSizeAndOrigin) {
  auto index = readIndex();
  // Without this floor an empty index would let the loop below pass without testing a single
  // picture.
  ASSERT_GT(index.size(), 100u) << "assets/sprites/INDEX.tsv is missing or nearly empty";
  AssetRegistry reg;
  reg.scanSprites(kSprites);
  for (const auto& [name, want] : index) {
    fs::path file = kSprites / (name + ".svg");
    SDL_Surface* s = IMG_Load(file.string().c_str());
    // Fatal on purpose, because the next lines read through the pointer.
    ASSERT_NE(s, nullptr) << name << ": " << IMG_GetError();
    EXPECT_EQ(s->w, want.width) << name;
    EXPECT_EQ(s->h, want.height) << name;
    // IMG_Load hands ownership to the caller, so each surface is released before the next picture.
    SDL_FreeSurface(s);
    ASSERT_TRUE(reg.isSprite(name)) << name;
    // The app takes sizes and origins from the index without opening the files: the files must
    // say the same.
    const SpriteAsset own = AssetRegistry::readPicture(file);
    EXPECT_EQ(own.width, want.width) << name;
    EXPECT_NEAR(own.originX, want.originX, 0.5) << name;
    EXPECT_NEAR(own.originY, want.originY, 0.5) << name;
  }
}

TEST_F(SpritesTest, FolderHoldsOnlyIndexedPicturesAndStripsHaveNoGaps) {
  auto index = readIndex();
  AssetRegistry reg;
  reg.scanSprites(kSprites);
  // The first group is greedy, so only the last number is the frame: A_1_2 is frame 2 of A_1.
  const std::regex frame(R"((.+)_(\d+))");
  std::map<std::string, int> lastFrame;
  for (const auto& entry : fs::directory_iterator(kSprites)) {
    if (entry.path().extension() != ".svg") continue;
    std::string stem = entry.path().stem().string();
    EXPECT_TRUE(index.count(stem)) << stem << " is not in INDEX.tsv (run tools/make_sprites.py)";
    std::smatch m;
    // Remembers the highest frame number per name. With files 0, 1 and 3, the check below asks for
    // 4 frames although only three pictures exist, which exposes the gap.
    if (std::regex_match(stem, m, frame)) lastFrame[m[1]] = std::max(lastFrame[m[1]], std::stoi(m[2]));
  }
  // A strip starts at NAME_0; names that only end in digits (SPR_PIXEL_MENU_01) are single pictures.
  for (const auto& [strip, last] : lastFrame)
    if (fs::exists(kSprites / (strip + "_0.svg"))) { EXPECT_EQ(reg.frameCount(strip), last + 1) << strip; }
  // The goal tick is drawn by frame: 0 open, 1 achieved.
  EXPECT_EQ(reg.frameCount("SPR_CHECK"), 2);
}

TEST_F(SpritesTest, EveryExerciseHasTheStripsItsKindPlays) {
  auto exercises = dataExercises();
  if (exercises.empty()) GTEST_SKIP() << "no exercise files in data/ESERCIZI yet";
  AssetRegistry reg;
  reg.scanSprites(kSprites);
  for (const auto& e : exercises) {
    std::string base = "SPR_E" + e.id + "_";
    EXPECT_TRUE(reg.isSprite(base + "ICONA")) << e.id;
    EXPECT_TRUE(reg.isSprite(base + "SENONCELAFAI")) << e.id;
    std::vector<std::string> strips;
    // Kind 3 needs three strips, plus a right-side one when split. Other split exercises use
    // right-side strips only, and kind 2 adds a B strip: a split kind 2 needs ESECUZIONE_DX and
    // ESECUZIONE_DX_B.
    if (e.kind == 3) {
      strips = {"ESECUZIONE", "ESECUZIONE_B", "ESECUZIONE_C"};
      if (e.split) strips.push_back("ESECUZIONE_DX");
    } else if (e.split) {
      strips = {"ESECUZIONE_DX"};
      if (e.kind == 2) strips.push_back("ESECUZIONE_DX_B");
    } else {
      strips = {"ESECUZIONE"};
      if (e.kind == 2) strips.push_back("ESECUZIONE_B");
    }
    ASSERT_GE(e.kind, 1) << e.id;
    ASSERT_LE(e.kind, 4) << e.id;
    // Holds freeze the second and the second-to-last frame, so a held strip needs a middle.
    int need = (e.kind == 1 && e.holds) ? 3 : 2;
    for (const auto& s : strips) EXPECT_GE(reg.frameCount(base + s), need) << base + s;
  }
}

TEST(SoundsTest, EveryVoiceLineWasSpoken) {
  auto lines = readTsv(kBuilt / "voice_lines.tsv");
  ASSERT_FALSE(lines.empty()) << "the build made no voice lines (tools/assets.cmake)";
  for (const auto& l : lines) {
    ASSERT_EQ(l.size(), 3u);
    // A missing or unreadable file measures -1, so the lower bound also catches lines that were
    // never generated.
    double s = wavSeconds(kSounds / (l[0] + ".wav"));
    EXPECT_GT(s, 0.2) << l[0] << " \"" << l[2] << "\"";
    EXPECT_LT(s, 20.0) << l[0];
  }
}

TEST(SoundsTest, PlayerCuesEffectsAndMusicExist) {
  AssetRegistry reg;
  reg.scanSounds(kSounds);
  for (const char* lang : kLangs) {
    // Each cue ends in an underscore and takes the language as its suffix, for example uno_it: 11
    // cues in 3 languages make 33 lookups.
    for (std::string cue : {"uno_", "due_", "tre_", "quattro_", "cinque_", "via_", "stop_", "SOU_PROSSIMO_ESERCIZIO_",
                            "SOU_CAMBIA_LATO_", "SOU_CONTRAZIONE_", "SOU_MOVIMENTO_"})
      EXPECT_TRUE(reg.isSound(cue + lang)) << cue + lang;
  }
  // Effects: the tick and the repetition are short; the breathing loops last several breaths.
  const std::map<std::string, std::pair<double, double>> effects = {
      {"clock", {0.01, 0.2}},          {"SOU_RIPETIZIONE", {0.05, 1.0}},  {"SOU_INSPIRA_PINGPONG", {0.3, 3.0}},
      {"SOU_ESPIRA_PINGPONG", {0.3, 3.0}}, {"SOU_RESPIRO_VELOCE", {1.0, 8.0}}, {"SOU_RESPIRO_PROFONDO", {3.0, 15.0}}};
  for (const auto& [name, range] : effects) {
    double s = wavSeconds(kSounds / (name + ".wav"));
    EXPECT_GE(s, range.first) << name;
    EXPECT_LE(s, range.second) << name;
  }
  // Music: every loop the manifest asked for, long enough not to tire.
  std::ifstream manifest(kBuilt / "audio_manifest.cmake");
  std::string line;
  const std::regex music(R"(vivakor_music\((\w+) \w+\))");
  int loops = 0;
  while (std::getline(manifest, line)) {
    std::smatch m;
    // The pattern must match the whole line, so other manifest commands are passed over.
    if (!std::regex_match(line, m, music)) continue;
    ++loops;
    EXPECT_GT(wavSeconds(kSounds / (m[1].str() + ".wav")), 8.0) << m[1];
  }
  // A missing manifest would leave the loop without a line to test; the count turns that into a
  // failure.
  EXPECT_GE(loops, 2);
}

TEST(SoundsTest, EveryExerciseSpeaksItsNameTipsAndHintInEachLanguage) {
  auto exercises = dataExercises();
  if (exercises.empty()) GTEST_SKIP() << "no exercise files in data/ESERCIZI yet";
  AssetRegistry reg;
  reg.scanSounds(kSounds);
  for (const auto& e : exercises)
    for (const char* lang : kLangs)
      for (const char* clip : {"NOME", "CONSIGLIO_A", "CONSIGLIO_B", "SENONCELAFAI"}) {
        // Four clips in three languages make 12 names per exercise; id 7 would start with
        // SOU_E7_NOME_it.
        std::string name = "SOU_E" + e.id + "_" + clip + "_" + lang;
        EXPECT_TRUE(reg.isSound(name)) << name;
      }
}
