// Hostile data: each shipped data file in turn truncated, emptied, given values of the wrong
// type and replaced by random bytes, in a copied data root. The app must start, reach its first
// screen with something drawn, and build every registered screen without harm.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>

#include "harness.h"
#include "scratch_dir.h"
#include "store_check.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Numbers become words and words become numbers, keys and sections kept: every reader gets
// the other type than it expects.
std::string wrongTypes(const std::string& text) {
  static const std::regex kValue(R"(^([^=\[\r\n]+=)[ \t]*([^\r\n]*))", std::regex::multiline);
  std::string out;
  std::sregex_iterator it(text.begin(), text.end(), kValue), end;
  std::size_t last = 0;
  for (; it != end; ++it) {
    const auto& m = *it;
    out += text.substr(last, static_cast<std::size_t>(m.position(0)) - last);
    const std::string value = m[2].str();
    const bool number = !value.empty() && value.find_first_not_of("0123456789.-+ ") == std::string::npos;
    out += m[1].str() + (number ? "nessuno" : "-99999999999");
    last = static_cast<std::size_t>(m.position(0) + m.length(0));
  }
  out += text.substr(last);
  if (out == text) out = "[1]\nNumero=abc\n[it]\nTitolo=12\n" + text;  // not INI-shaped: give it some
  return out;
}

std::string randomBytes(std::size_t size, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::string out(std::max<std::size_t>(size, 64), '\0');
  for (auto& c : out) c = static_cast<char>(rng() & 0xFF);
  return out;
}

enum class Damage { Truncated, Emptied, WrongTypes, RandomBytes };
constexpr Damage kDamages[] = {Damage::Truncated, Damage::Emptied, Damage::WrongTypes, Damage::RandomBytes};
const char* damageName(Damage d) {
  switch (d) {
    case Damage::Truncated: return "truncated";
    case Damage::Emptied: return "emptied";
    case Damage::WrongTypes: return "wrong types";
    case Damage::RandomBytes: return "random bytes";
  }
  return "";
}

std::string damaged(const std::string& original, Damage d, std::uint64_t seed) {
  switch (d) {
    case Damage::Truncated: return original.substr(0, original.size() / 2);
    case Damage::Emptied: return {};
    case Damage::WrongTypes: return wrongTypes(original);
    case Damage::RandomBytes: return randomBytes(original.size(), seed);
  }
  return original;
}


// Starts on the damaged root, reaches the first visible screen, then builds every registered
// screen for a few frames; returns what went wrong.
std::string runOn(const fs::path& root, const fs::path& save) {
  fs::remove_all(save);
  fs::create_directories(save);
  TestOptions o;
  o.dataRoot = root;
  o.settingsFile = root / "settings.ini";
  o.saveDir = save;
  TestApp app(o);
  // Damaged data may name pictures and sounds that are not there; a class or screen stays a fault.
  app.allowFault(std::string(kNoPictureLine));
  app.allowFault(std::string(kNoSoundLine));
  if (!app.startUp()) return "no first screen (stopped on " + app.roomName() + ")";
  app.frames(2);
  if (app.renderer().lastFrame().empty()) return "the first screen draws nothing";
  for (ScreenId r : app.rt().roomNumbers()) {
    if (app.app().ended()) break;
    app.rt().gotoRoom(r);
    app.frames(3);
  }
  if (auto p = storeProblems(app.saveDir()); !p.empty()) return p.front();
  return {};
}

TEST(HostileData, EveryShippedFileDamagedInTurnLeavesTheAppWorking) {
  ScratchDir copy("hostile");
  const fs::path root = copy.path / "data", save = copy.path / "save";
  fs::copy(TestApp::shippedData(), root, fs::copy_options::recursive);
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());

  std::uint64_t seed = 1;
  for (const fs::path& file : files) {
    const std::string original = readAll(file);
    for (Damage d : kDamages) {
      writeAll(file, damaged(original, d, seed++));
      const std::string problem = runOn(root, save);
      EXPECT_EQ(problem, "") << fs::relative(file, root).string() << " " << damageName(d);
    }
    writeAll(file, original);
  }
}

}  // namespace
