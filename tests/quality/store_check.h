#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What a run may have done that loosens the rules: the debug counters screen writes any number,
// below 0 too, into the workout count, the points and the counter it shows.
struct StoreRules {
  bool debugCounters = false;
};

// What the app's readers expect of the files in a save folder. Each problem is one line
// naming the file, the key and what is wrong; empty when every store loads and holds values
// its readers take: of their types, finite numbers, counters not below 0, day keys that name a
// day, list entries of their lists' kind.
std::vector<std::string> storeProblems(const std::filesystem::path& saveDir, StoreRules rules = {});

// Re-checks only the files that changed since the last call (size or write time), so a check
// after every event stays cheap.
class StoreWatch {
 public:
  explicit StoreWatch(std::filesystem::path saveDir) : dir_(std::move(saveDir)) {}
  std::vector<std::string> check();
  StoreRules rules;

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool operator==(const Stamp&) const = default;
  };
  std::filesystem::path dir_;
  std::map<std::string, Stamp> seen_;
};

// The checks for one file (by its name in the save folder); unknown kinds pass.
std::vector<std::string> storeFileProblems(const std::filesystem::path& file, StoreRules rules = {});
