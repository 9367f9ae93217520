/*
 * Turns the program's argument words into a CommandLine by walking them left to right. Options
 * that take a value pull the next word through a small lambda that moves the loop index on. The
 * first bad option ends the walk with a message, and the options before it have already been
 * written to the output by then. A repeated option overwrites the earlier one.
 */
#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>

const char* usageText() {
  return "usage: vivakor [--headless] [--data DIR] [--save DIR | --fresh-save DIR] [--settings FILE]\n"
         "               [--platform desktop|android|ios] [--display WxH] [--language CODE] [--offline]\n"
         "               [--date 'YYYY-MM-DD HH:MM[:SS]'] [--seed N] [--script FILE] [--shots DIR]\n"
         "               [--frames N] [--test-screens]\n";
}

std::string parseCommandLine(const std::vector<std::string>& args, CommandLine& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) -> bool {
      // The last word has nothing after it, so the option's own message is returned. Otherwise ++i
      // uses up the value and the loop doesn't read it as an option.
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") out.headless = true;
    else if (a == "--offline") out.offline = true;
    else if (a == "--test-screens") out.testScreens = true;
    else if (a == "--help" || a == "-h") out.help = true;
    else if (a == "--data") { if (!value(v)) return "--data needs a folder"; out.dataDir = v; }
    else if (a == "--save") { if (!value(v)) return "--save needs a folder"; out.saveDir = v; }
    else if (a == "--fresh-save") {
      if (!value(v)) return "--fresh-save needs a folder";
      out.saveDir = v;
      out.freshSave = true;
    }
    else if (a == "--settings") { if (!value(v)) return "--settings needs a file"; out.settingsFile = v; }
    else if (a == "--script") { if (!value(v)) return "--script needs a file"; out.script = v; }
    else if (a == "--shots") { if (!value(v)) return "--shots needs a folder"; out.shotsDir = v; }
    else if (a == "--language") { if (!value(v) || v.empty()) return "--language needs a code"; out.language = v; }
    else if (a == "--platform") {
      if (!value(v) || !parsePlatform(v, out.platform)) return "--platform takes desktop, android or ios";
    } else if (a == "--display") {
      int w = 0, h = 0;
      // The order matters: value() fills v before sscanf reads it. Both sides must lie in 100 to
      // 10000, so 1080x1920 passes and 99x500 is refused.
      if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 10000 || h > 10000)
        return "--display takes WxH in pixels, such as 1080x1920";
      out.displayWidth = w;
      out.displayHeight = h;
    } else if (a == "--date") {
      DateTime d;
      if (!value(v) || !parseDateTime(v, d)) return "--date takes 'YYYY-MM-DD HH:MM[:SS]'";
      out.date = d;
    } else if (a == "--seed") {
      if (!value(v)) return "--seed needs a number";
      char* end = nullptr;
      out.seed = std::strtoull(v.c_str(), &end, 10);
      // strtoull leaves end at the first character it could not read: "12a" stops at 'a' and is
      // refused.
      if (!end || *end) return "--seed needs a number";
      // Kept apart from the number because 0 is a seed one may ask for.
      out.seedGiven = true;
    } else if (a == "--frames") {
      char* end = nullptr;
      if (!value(v)) return "--frames needs a number";
      out.maxFrames = std::strtol(v.c_str(), &end, 10);
      // 0 is refused because in maxFrames it means no limit.
      if (!end || *end || out.maxFrames < 1) return "--frames needs a number above 0";
    } else {
      return "unknown option '" + a + "'";
    }
  }
  return {};
}
