#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/device_info.h"

struct CommandLine {
  bool headless = false;
  std::filesystem::path dataDir;
  std::filesystem::path saveDir;
  bool freshSave = false;  // empty the save folder first (tours)
  std::filesystem::path settingsFile;
  PlatformKind platform = PlatformKind::Desktop;
  std::string language;  // device language; empty = from the environment
  bool offline = false;
  bool testScreens = false;  // also register the kit and runtime test screens (tours)
  std::optional<DateTime> date;
  int displayWidth = 0, displayHeight = 0;  // 0 = the platform's default
  std::filesystem::path script;
  std::filesystem::path shotsDir;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  long maxFrames = 0;  // a window run stops after this many frames (0 = runs until closed): start-up timing
  bool help = false;
};

// Returns an error message, or empty when the arguments are fine.
std::string parseCommandLine(const std::vector<std::string>& args, CommandLine& out);
const char* usageText();
