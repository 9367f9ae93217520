// The skeleton of every frame of every exercise strip, as the picture generator drew it from the
// pose tables (assets/sprites/FIGURES.tsv): one body with bones that keep their length, nothing
// below the floor, the hands, knees or feet the pose stands on resting on it, and joints that
// bend only as far and only the way a person's do.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder comes from a macro set by the build, so the tests find it whatever directory they are
// run from.
const fs::path kSprites = fs::path(VIVAKOR_SOURCE_DIR) / "assets" / "sprites";
constexpr double kPi = 3.14159265358979;

// A joint is a ball in picture units: y grows downwards, z is depth and r the radius, so y + r is
// its lowest point. The floor checks over all joints skip those with r at 0.
struct Joint {
  double x = 0, y = 0, z = 0, r = 0;
};

// One row of the table. The strip and frame number together name the picture, supports lists what
// rests on the floor, and a lift above 0 marks a figure that is in the air.
struct Frame {
  std::string strip;
  int frame = 0;
  std::string view;
  bool flip = false;
  std::set<std::string> supports;
  double lift = 0;
  std::map<std::string, Joint> joints;

  std::string where() const { return strip + "_" + std::to_string(frame); }
  // A name the frame lacks gives a joint at the origin with radius 0 instead of an exception. The
  // shared static object keeps the returned reference valid.
  const Joint& at(const std::string& name) const {
    static const Joint none;
    auto it = joints.find(name);
    return it == joints.end() ? none : it->second;
  }
};

// An empty string gives no cells and a separator at the end adds none, but one in the middle does:
// "a,,b" gives three cells and "a,b," two.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(s);
  while (std::getline(in, cell, sep)) out.push_back(cell);
  return out;
}

struct Table {
  double floor = 0;
  std::vector<Frame> frames;
};

// A file that can't be opened gives an empty table and no error here; the fixture's SetUp turns
// that into a failure.
Table readTable() {
  Table t;
  std::ifstream in(kSprites / "FIGURES.tsv");
  std::string line;
  while (std::getline(in, line)) {
    // The floor's height sits in a line that also counts as a comment, so it has to be read before
    // the next test skips it. The prefix is 8 characters long, tab included, and the number
    // follows.
    if (line.rfind("# floor\t", 0) == 0) t.floor = std::stod(line.substr(8));
    if (line.empty() || line[0] == '#') continue;
    const auto cells = split(line, '\t');
    // Six fixed cells come first and at least one joint has to follow. A shorter row is dropped,
    // and its picture then shows up as one without a skeleton.
    if (cells.size() < 7) continue;
    Frame f;
    f.strip = cells[0];
    f.frame = std::stoi(cells[1]);
    f.view = cells[2];
    f.flip = cells[3] == "1";
    // A dash stands for no supports, which leaves the set empty.
    if (cells[4] != "-")
      for (const auto& s : split(cells[4], ',')) f.supports.insert(s);
    f.lift = std::stod(cells[5]);
    for (std::size_t i = 6; i < cells.size(); ++i) {
      // A joint cell reads name=x,y,z,r, for example hip=10,20,0,5. One without exactly four
      // values is left out of the frame.
      const auto eq = cells[i].find('=');
      const auto v = split(cells[i].substr(eq + 1), ',');
      if (v.size() != 4) continue;
      f.joints[cells[i].substr(0, eq)] = {std::stod(v[0]), std::stod(v[1]), std::stod(v[2]), std::stod(v[3])};
    }
    t.frames.push_back(std::move(f));
  }
  return t;
}

double dist(const Joint& a, const Joint& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// The angle in degrees from segment a->b to segment b->c, signed by its turn on the picture
// (positive = clockwise on the screen, y growing downwards); 0 when both are in line.
double bend(const Joint& a, const Joint& b, const Joint& c) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
  // The cross product gives the sign and the dot product the size of the turn. Going down and then
  // to the right, u = (0, 10) and v = (10, 0) give atan2(-100, 0), which is -90 degrees. Depth is
  // ignored.
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / kPi;
}

// The unsigned angle between two segments, in three dimensions.
double between(const Joint& a, const Joint& b, const Joint& c, const Joint& d) {
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = d.x - c.x, vy = d.y - c.y, vz = d.z - c.z;
  const double dot = ux * vx + uy * vy + uz * vz, n = std::hypot(ux, uy, uz) * std::hypot(vx, vy, vz);
  // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. A segment of
  // no length has no direction and counts as 0 degrees.
  return n > 0 ? std::acos(std::clamp(dot / n, -1.0, 1.0)) * 180 / kPi : 0;
}

// The names must match the table's joint names exactly, since a misspelt one would silently be
// measured from the origin.
const std::vector<std::pair<std::string, std::string>> kBones = {
    {"hip", "neck"},           {"neck", "head"},          {"shoulder_n", "elbow_n"}, {"elbow_n", "wrist_n"},
    {"hip_n", "knee_n"},       {"knee_n", "ankle_n"},     {"ankle_n", "toe_n"},      {"shoulder_f", "elbow_f"},
    {"elbow_f", "wrist_f"},    {"hip_f", "knee_f"},       {"knee_f", "ankle_f"},     {"ankle_f", "toe_f"}};

// What each support puts on the floor.
std::vector<std::string> touching(const std::string& support) {
  // A foot rests on both ankle and toe, so it lies flat, while toes leaves the ankle free to rise.
  // The torso rests on hip and shoulder together.
  static const std::map<std::string, std::vector<std::string>> parts = {
      {"hands", {"wrist_n", "wrist_f"}},   {"hand_n", {"wrist_n"}},           {"hand_f", {"wrist_f"}},
      {"knees", {"knee_n", "knee_f"}},     {"knee_n", {"knee_n"}},            {"knee_f", {"knee_f"}},
      {"feet", {"ankle_n", "toe_n", "ankle_f", "toe_f"}},                     {"foot_n", {"ankle_n", "toe_n"}},
      {"foot_f", {"ankle_f", "toe_f"}},    {"toes", {"toe_n", "toe_f"}},      {"toe_n", {"toe_n"}},
      {"toe_f", {"toe_f"}},                {"forearms", {"elbow_n", "wrist_n", "elbow_f", "wrist_f"}},
      {"torso", {"hip", "shoulder"}},      {"hips", {"hip"}},                 {"shoulders", {"shoulder"}}};
  auto it = parts.find(support);
  // An unknown support has no parts, so a new kind has to be added to the map before its contact
  // is checked.
  return it == parts.end() ? std::vector<std::string>{} : it->second;
}

// The table is read once for the whole suite and shared read-only. Each test runs on a fresh
// fixture object, so count_ starts at 0 every time.
class PoseTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { table_ = new Table(readTable()); }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }
  static const Table& table() { return *table_; }
  // Every check walks the frames: with none it would pass having checked nothing.
  void SetUp() override { ASSERT_FALSE(table().frames.empty()) << "the pose table has no frames (not loaded?)"; }

  // Reports at most a few faults per check, with the frame they are in.
  void fault(std::vector<std::string>& faults, const std::string& what) {
    // Only the first twelve texts are kept, but every fault is counted, so the number reported
    // stays true when the list is cut.
    if (faults.size() < 12) faults.push_back(what);
    ++count_;
  }
  // Faults are only collected until this call, so a test has to end with it to be able to fail. A
  // frame with two bad joints adds two to the count.
  void report(const std::vector<std::string>& faults, const char* check) {
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    EXPECT_EQ(count_, 0) << count_ << " frame(s) where " << check << ":" << all;
  }
  int count_ = 0;

 private:
  static Table* table_;
};
Table* PoseTable::table_ = nullptr;

}  // namespace

TEST_F(PoseTable, EveryFrameOfEveryStripHasItsSkeleton) {
  // The floor stays 0 when its line was not found, and every height check below would then measure
  // from the wrong place.
  ASSERT_GT(table().floor, 0);
  std::set<std::string> drawn;
  for (const Frame& f : table().frames) drawn.insert(f.where());
  // The outer group captures the name without .svg, in the same form as where(): strip
  // SPR_E12_ESECUZIONE_DX and frame 3 match SPR_E12_ESECUZIONE_DX_3.svg.
  const std::regex frame("(SPR_E[0-9]+_ESECUZIONE(_DX)?(_B|_C)?_[0-9]+)\\.svg");
  int strips = 0;
  for (const auto& e : fs::directory_iterator(kSprites)) {
    std::smatch m;
    const std::string name = e.path().filename().string();
    if (!std::regex_match(name, m, frame)) continue;
    ++strips;
    EXPECT_TRUE(drawn.count(m[1])) << m[1] << " has no skeleton";
  }
  EXPECT_GT(strips, 0);
  // Every picture was found among the skeletons above, so equal counts leave no skeleton over. The
  // set counts a repeated row once.
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(strips)) << "a skeleton without its picture";
}

TEST_F(PoseTable, BonesKeepTheirLengthInEveryFrame) {
  ASSERT_FALSE(table().frames.empty());
  // The first frame sets the lengths for all strips, which is what makes them one body. If that
  // frame is wrong, the faults appear in the others.
  const Frame& first = table().frames.front();
  std::vector<std::string> faults;
  for (const Frame& f : table().frames)
    for (const auto& [a, b] : kBones) {
      const double want = dist(first.at(a), first.at(b)), got = dist(f.at(a), f.at(b));
      // Half a unit is allowed either way: against a bone of 40, 39.6 passes and 39.4 is a fault.
      if (std::abs(want - got) > 0.5)
        fault(faults, f.where() + ": " + a + "-" + b + " is " + std::to_string(got) + ", not " + std::to_string(want));
    }
  report(faults, "a bone changes its length");
}

TEST_F(PoseTable, NothingGoesBelowTheFloor) {
  std::vector<std::string> faults;
  for (const Frame& f : table().frames)
    for (const auto& [name, j] : f.joints)
      if (j.r > 0 && j.y + j.r > table().floor + 0.75)
        fault(faults, f.where() + ": " + name + " is " + std::to_string(j.y + j.r - table().floor) + " below");
  report(faults, "the body passes through the floor");
}

TEST_F(PoseTable, WhatThePoseStandsOnRestsOnTheFloor) {
  std::vector<std::string> faults;
  for (const Frame& f : table().frames) {
    for (const std::string& s : f.supports)
      for (const std::string& part : touching(s)) {
        const Joint& j = f.at(part);
        // A positive gap floats above the floor and a negative one sinks into it; more than 1.5
        // either way is a fault.
        const double gap = table().floor - (j.y + j.r);
        if (std::abs(gap) > 1.5) fault(faults, f.where() + ": " + part + " (" + s + ") is " + std::to_string(gap) + " off");
      }
    // A figure that stands on nothing is in the air.
    if (f.supports.empty() && f.lift <= 0) {
      // The lowest point has the largest y + r, so the search starts from a very small number and
      // takes the maximum.
      double lowest = -1e9;
      for (const auto& [name, j] : f.joints)
        if (j.r > 0) lowest = std::max(lowest, j.y + j.r);
      if (std::abs(table().floor - lowest) > 1.5 && f.lift <= 0)
        fault(faults, f.where() + ": stands on nothing and floats " + std::to_string(table().floor - lowest));
    }
  }
  report(faults, "a support is off the floor");
}

TEST_F(PoseTable, JointsBendInsideAHumanRange) {
  std::vector<std::string> faults;
  for (const Frame& f : table().frames) {
    // A mirrored figure turns every joint the other way, so its angles change sign and the same
    // limits serve both directions.
    const double facing = f.flip ? -1 : 1;
    const Joint& hip = f.at("hip");
    const Joint& neck = f.at("neck");
    // The neck is mirrored through the hip: hip (100, 200) and neck (100, 120) give (100, 280). It
    // serves as the zero line for opening the legs.
    const Joint below{2 * hip.x - neck.x, 2 * hip.y - neck.y, hip.z, 0};  // the torso's line, downwards
    if (between(hip, neck, neck, f.at("head")) > 75) fault(faults, f.where() + ": the head turns too far");
    for (const char* side : {"_n", "_f"}) {
      const std::string s = side;
      const Joint &sh = f.at("shoulder" + s), &el = f.at("elbow" + s), &wr = f.at("wrist" + s);
      const Joint &hp = f.at("hip" + s), &kn = f.at("knee" + s), &an = f.at("ankle" + s);
      // bend() sees only x and y, so its signed angle is true only for a leg that keeps one depth.
      // Other poses take the unsigned angle in space.
      const bool inPlane = std::abs(hp.z - kn.z) < 0.01 && std::abs(kn.z - an.z) < 0.01;
      if (f.view == "side" && inPlane) {
        // Seen from the side a knee folds the shin back and an elbow the forearm forward.
        const double knee = facing * bend(hp, kn, an), elbow = -facing * bend(sh, el, wr);
        // The thigh against the torso's line: forward is flexion, backward extension.
        const Joint up{hp.x + neck.x - hip.x, hp.y + neck.y - hip.y, hp.z, 0};
        const double flexion = -facing * bend(up, hp, kn);
        // The -5 lets a nearly straight joint bend slightly the wrong way; beyond that it is
        // folding backwards.
        if (knee < -5 || knee > 165) fault(faults, f.where() + ": knee" + s + " bends " + std::to_string(knee));
        if (elbow < -5 || elbow > 165) fault(faults, f.where() + ": elbow" + s + " bends " + std::to_string(elbow));
        if (flexion < -45 || flexion > 165) fault(faults, f.where() + ": hip" + s + " bends " + std::to_string(flexion));
      } else {
        // The unsigned angle can't tell forward from backward, so only the folding limit is
        // checked here.
        if (between(hp, kn, kn, an) > 165) fault(faults, f.where() + ": knee" + s + " folds too far");
        if (between(sh, el, el, wr) > 165) fault(faults, f.where() + ": elbow" + s + " folds too far");
        // Seen from the front, a leg in line with the torso is at 0 and one held straight out to
        // the side at 90, so 100 leaves a little room beyond level.
        if (f.view == "front" && between(hip, below, hp, kn) > 100)
          fault(faults, f.where() + ": leg" + s + " opens too far");
      }
    }
  }
  report(faults, "a joint bends outside a person's range");
}
