/*
 * Plays a tour: parses the script, then runs its commands one by one against the app through a
 * driver, and checks the results in the recorded last frame, the globals, the save files and the
 * audio history. There are two kinds of trouble. A failed expectation is counted and the tour goes
 * on; a command that cannot be carried out at all sets stopped_ and ends it. After every command
 * the diagnostics are asked for new faults, which count as failures of that line. Sound checks
 * look at a window of the audio history, bounded by two marks that move between commands.
 */
#include "app/tour_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include <chrono>
#include <thread>

#include "backends/headless/recording_audio.h"
#include "core/app_globals.h"
#include "core/stores.h"
#include "engine/hit_rect.h"
#include "backends/headless/fixed_calendar.h"
#include "platform/ini_file.h"

TourRunner::TourRunner(App& app, RecordingRenderer& recorder, ShotFn shot, std::filesystem::path shotsDir,
                       std::ostream& out)
    : app_(app), driver_(app), recorder_(recorder), shot_(std::move(shot)), shotsDir_(std::move(shotsDir)),
      out_(out) {}

int TourRunner::run(std::string_view script) {
  // The whole script is parsed before the first command, so a syntax error leaves the app
  // untouched.
  TourParse parsed = parseTourScript(script);
  if (!parsed.error.empty()) {
    out_ << "tour: " << parsed.error << "\n";
    return 2;
  }
  for (const auto& c : parsed.commands) {
    // The app may end in the middle of a tour; the remaining commands are skipped and the summary
    // is still printed.
    if (app_.ended()) break;
    const bool go = execute(c);
    // A line that says the app's own code or assets are wrong fails the tour where it appeared.
    for (const std::string& fault : newFaults()) {
      ++failures_;
      out_ << "tour: line " << c.line << ": FAILED: the app logged: " << fault << "\n";
    }
    if (!go) break;
  }
  // The exit code is 2 for a tour that could not be carried out, 1 for failed expectations and 0
  // for success.
  if (stopped_) return 2;
  out_ << "tour: " << (failures_ ? "FAILED" : "ok") << " (" << failures_ << " failed expectations, "
       << driver_.framesRun() << " frames)\n";
  return failures_ ? 1 : 0;
}

std::optional<ScreenId> TourRunner::resolveRoom(const std::string& word) const {
  // A word that starts with a digit or a minus is taken as a number and must belong to a
  // registered room; any other word is looked up by name. Both ways give an empty result for an
  // unknown room.
  if (!word.empty() && (std::isdigit(static_cast<unsigned char>(word[0])) || word[0] == '-')) {
    ScreenId n = std::atoi(word.c_str());
    if (app_.runtime().room(n)) return n;
    return std::nullopt;
  }
  return app_.runtime().roomNumber(word);
}

std::vector<std::string> TourRunner::newFaults() {
  std::vector<std::string> out;
  // The recording diagnostics hand out their new faults themselves. The stderr kind keeps one
  // growing list, so faultsSeen_ remembers how far it has been read: with 3 seen and 5 listed,
  // entries 3 and 4 are returned.
  if (auto* rec = dynamic_cast<RecordingDiagnostics*>(&app_.diag())) return rec->newFaults();
  if (auto* err = dynamic_cast<StderrDiagnostics*>(&app_.diag()))
    for (; faultsSeen_ < err->faults.size(); ++faultsSeen_) out.push_back(err->faults[faultsSeen_]);
  return out;
}

namespace {

// '*' stands for any run of characters.
bool matches(std::string_view pattern, std::string_view name) {
  const auto star = pattern.find('*');
  // Without a star the whole name must be equal, which also ends the recursion.
  if (star == std::string_view::npos) return pattern == name;
  const std::string_view head = pattern.substr(0, star);
  if (!name.starts_with(head)) return false;
  pattern.remove_prefix(star + 1);
  // Tries the rest of the pattern at each later position of the name. The end position counts too,
  // so that "click*" matches "click": the empty rest equals the empty tail.
  for (std::size_t at = head.size(); at <= name.size(); ++at)
    if (matches(pattern, name.substr(at))) return true;
  return false;
}

// A point on a drawn rectangle's edge is covered by it.
bool inside(float x, float y, float left, float top, float right, float bottom) {
  // The corners may come in any order, so they are sorted first.
  return HitRect::holdingEdges(std::min(left, right), std::min(top, bottom), std::max(left, right),
                               std::max(top, bottom))
      .contains(x, y);
}

}  // namespace

// Returns the reason why a text cannot be tapped, or an empty string if nothing hides it. d must
// be an element of the recorder's last frame, not a copy, because its place in the frame is worked
// out from its address.
std::string TourRunner::hiddenWhy(const DrawCall& d) const {
  TextStyle style = d.style;
  const float w = recorder_.textWidth(d.name, style), h = recorder_.textHeight(d.name, style);
  // The drawn position is the anchor, so the centre depends on the alignment: a text 60 wide at x
  // 100 has its centre at 130 when left-aligned, 70 when right-aligned and 100 when centred.
  const float cx = d.style.halign == HAlign::Left ? d.screenX + w / 2 : d.style.halign == HAlign::Right ? d.screenX - w / 2 : d.screenX;
  const float cy = d.style.valign == VAlign::Top ? d.screenY + h / 2 : d.style.valign == VAlign::Bottom ? d.screenY - h / 2 : d.screenY;
  const Camera& view = app_.runtime().camera();
  // A centre exactly on the edge still counts as on the screen.
  if (cx < 0 || cy < 0 || cx > view.width || cy > view.height)
    return "its centre (" + std::to_string(static_cast<int>(cx)) + ", " + std::to_string(static_cast<int>(cy)) +
           ") is off the screen";
  // A filled band or picture of the screen-space layer drawn after the text covers it.
  const auto& calls = recorder_.lastFrame();
  const std::size_t at = static_cast<std::size_t>(&d - calls.data());
  // Only later calls can cover the text, and only those of the last layer count, so the search
  // starts at whichever comes later. A text at 10 with a layer starting at 40 is checked from 40
  // on.
  for (std::size_t i = std::max(at + 1, recorder_.lastLayerStart()); i < calls.size(); ++i) {
    const DrawCall& c = calls[i];
    // Anything less than half opaque leaves the text readable and does not count as cover.
    if (c.alpha < 0.5f) continue;
    const bool covers =
        (c.kind == DrawCall::Kind::Rect && !c.outline && inside(cx, cy, c.screenX, c.screenY, c.x2, c.y2)) ||
        (c.kind == DrawCall::Kind::SpriteStretched && inside(cx, cy, c.screenX, c.screenY, c.screenX + c.x2, c.screenY + c.y2));
    if (covers) return "it lies under a fixed bar";
  }
  return {};
}

// Runs one command. True lets the tour go on, even after a failed expectation; false comes only
// through bad().
bool TourRunner::execute(const TourCommand& c) {
  using Op = TourCommand::Op;
  // A sound check only notes where the next window starts; the first command of another kind puts
  // it into force. Checks in a row thus look at the same sounds: with 3 calls in the history, two
  // checks both see 0 to 2, and a following tap moves the mark to 3.
  if (c.op != Op::ExpectSound && c.op != Op::ExpectNoSound && nextSoundMark_) {
    soundMark_ = *nextSoundMark_;
    nextSoundMark_.reset();
  }
  const auto& n = c.numbers;
  // Counts a failure but lets the tour continue, so one run can show several.
  auto fail = [&](const std::string& what) {
    ++failures_;
    out_ << "tour: line " << c.line << ": FAILED: " << what << "\n";
  };
  // For a command that makes no sense in this run. It returns false so that a case can write
  // return bad(...).
  auto bad = [&](const std::string& what) {
    stopped_ = true;
    out_ << "tour: line " << c.line << ": " << what << "\n";
    return false;
  };
  switch (c.op) {
    case Op::Wait: driver_.frames(static_cast<int>(n[0])); break;
    case Op::Press: driver_.press(n[0], n[1]); break;
    case Op::Move: driver_.move(n[0], n[1]); break;
    case Op::Release: driver_.release(n[0], n[1]); break;
    case Op::Tap: driver_.tap(n[0], n[1]); break;
    case Op::TapText: {
      // The text as drawn in the last frame (the whole text first, else one containing it),
      // tapped just inside where it starts, so the tour reads the same on every display.
      const DrawCall* d = nullptr;
      // Keeps the first exact match. Only without one does a text that merely contains the words
      // count, so "Start" isn't mistaken for "Start again".
      for (const DrawCall* t : recorder_.texts())
        if (t->name == c.words[0]) d = d ? d : t;
      if (!d) d = recorder_.findText(c.words[0]);
      if (!d) {
        fail("no text \"" + c.words[0] + "\" to tap in the last frame");
        break;
      }
      // A tap goes to a point whether or not the text shows there, so a hidden text has to fail
      // here.
      if (const std::string why = hiddenWhy(*d); !why.empty()) {
        fail("the text \"" + c.words[0] + "\" cannot be tapped: " + why);
        break;
      }
      // Steps 10 inwards from the anchor: right for left-aligned text, left for right-aligned,
      // none for centred; the same goes for the height. The anchor itself lies on the text's edge.
      const float dx = d->style.halign == HAlign::Left ? 10 : d->style.halign == HAlign::Right ? -10 : 0;
      const float dy = d->style.valign == VAlign::Top ? 10 : d->style.valign == VAlign::Bottom ? -10 : 0;
      driver_.tap(d->screenX + dx, d->screenY + dy);
      break;
    }
    case Op::Drag: driver_.drag(n[0], n[1], n[2], n[3], static_cast<int>(n[4])); break;
    case Op::Back: driver_.back(); break;
    case Op::RClick: driver_.rclick(n[0], n[1]); break;
    case Op::Shot: {
      const std::string& name = c.words[0];
      // Neither a slash nor two dots may occur, which keeps the picture in the shots folder.
      if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return bad("shot names are plain file names");
      if (!shot_ || shotsDir_.empty()) return bad("shot needs --shots DIR and the offscreen renderer");
      std::error_code ec;
      std::filesystem::create_directories(shotsDir_, ec);
      auto path = shotsDir_ / (name + ".png");
      if (!shot_(recorder_, path)) fail("could not write " + path.string());
      else out_ << "shot " << path.string() << "\n";
      break;
    }
    case Op::ExpectRoom: {
      auto want = resolveRoom(c.words[0]);
      // A misspelt screen stops the tour, while being on the wrong screen is an ordinary failure.
      if (!want) return bad("unknown screen '" + c.words[0] + "'");
      if (app_.runtime().currentRoom() != *want)
        fail("expected screen " + c.words[0] + ", on " + app_.runtime().currentRoomName() + " (" +
             std::to_string(app_.runtime().currentRoom()) + ")");
      break;
    }
    case Op::ExpectText:
      if (!recorder_.hasText(c.words[0])) fail("no text containing \"" + c.words[0] + "\" in the last frame");
      break;
    case Op::Print: {
      auto v = globalAsText(app_.globals(), c.words[0]);
      if (!v) return bad("unknown field '" + c.words[0] + "'");
      out_ << c.words[0] << "=" << *v << "\n";
      break;
    }
    case Op::PrintRoom:
      out_ << "room=" << app_.runtime().currentRoomName() << " (" << app_.runtime().currentRoom() << ")\n";
      break;
    case Op::Set:
      if (!setGlobalFromText(app_.globals(), c.words[0], c.words[1]))
        return bad("cannot set '" + c.words[0] + "' to '" + c.words[1] + "'");
      break;
    case Op::Goto: {
      auto room = resolveRoom(c.words[0]);
      if (!room) return bad("unknown screen '" + c.words[0] + "'");
      // Only asks for the change; frames are run by the commands that go through the driver, so a
      // tour waits before it checks the new screen.
      app_.runtime().gotoRoom(*room);
      break;
    }
    case Op::Routine: {
      // A routine by number or by name, as a row or a screen of the app would run it (no calling
      // control).
      const std::string& word = c.words[0];
      int number = 0;
      const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
      // The whole word must be digits to count as a number: "12" runs routine 12, while "12a" is
      // looked up by name.
      const bool byNumber = ec == std::errc() && end == word.data() + word.size();
      const bool ran = byNumber ? app_.routines().run(number, app_, nullptr) : app_.routines().run(word, app_, nullptr);
      if (!ran) return bad("no routine '" + word + "'");
      break;
    }
    case Op::Ini: {
      const std::string& file = c.words[0];
      if (file.find('/') != std::string::npos || file.find("..") != std::string::npos)
        return bad("ini reads files of the save folder by plain name");
      IniFile ini(app_.diag());
      ini.open(app_.savePath(file));
      out_ << file << " " << c.words[1] << " " << c.words[2] << "=";
      // keyExists tells a missing key from one with an empty value, which readText with its ""
      // default could not.
      if (ini.keyExists(c.words[1], c.words[2])) out_ << ini.readText(c.words[1], c.words[2], "");
      else out_ << "<absent>";
      out_ << "\n";
      ini.close();
      break;
    }
    case Op::Map:
    case Op::ExpectMap: {
      // A protected map file of the save folder; the key "today" names today's day key.
      const std::string& file = c.words[0];
      if (file.find('/') != std::string::npos || file.find("..") != std::string::npos)
        return bad("map reads files of the save folder by plain name");
      // Lets a tour name the current day without a date, also after advance-days has moved the
      // clock.
      const std::string key = c.words[1] == "today" ? todayKey(app_) : c.words[1];
      const std::optional<ValueMap> map = loadMapFile(app_, file);
      // A file that cannot be loaded and a key that is not in it give different words, and
      // expect-map compares against them too, so a tour can expect "<absent>".
      std::string value = "<absent>";
      if (!map) value = "<unreadable>";
      else if (map->contains(key)) value = mapText(*map, key, "");
      if (c.op == Op::Map) out_ << file << " " << key << "=" << value << "\n";
      else if (value != c.words[2]) fail(file + " " + key + " is " + value + ", expected " + c.words[2]);
      break;
    }
    case Op::AdvanceDays: {
      // Only a fixed clock moves; headless runs always have one.
      auto* fixed = dynamic_cast<FixedCalendar*>(&app_.calendar());
      if (!fixed) return bad("advance-days needs the fixed clock of a headless or --date run");
      // The days are added to the clock's present value, so two commands of 1 day move it by 2.
      fixed->set(addDays(fixed->now(), static_cast<int>(n[0])));
      break;
    }
    case Op::ExpectSound:
    case Op::ExpectNoSound: {
      // The history exists only in the recording player, so a window run ends up in bad().
      auto* audio = dynamic_cast<RecordingAudioPlayer*>(&app_.audio());
      if (!audio) return bad("sound checks need the recording audio player of a headless run");
      const auto& calls = audio->history();
      bool asked = false;
      // Only requests to play or loop count; other calls in the history are passed over. The min
      // keeps the start within the list.
      for (std::size_t i = std::min(soundMark_, calls.size()); i < calls.size(); ++i)
        asked = asked || ((calls[i].op == "play" || calls[i].op == "loop") && matches(c.words[0], calls[i].name));
      if (c.op == Op::ExpectSound && !asked) fail("no sound " + c.words[0] + " was asked for since the last sound check");
      if (c.op == Op::ExpectNoSound && asked) fail("the sound " + c.words[0] + " was asked for since the last sound check");
      // Set by failed checks too, so the next window starts here whatever the result.
      nextSoundMark_ = calls.size();
      break;
    }
    case Op::WaitHttp: {
      // Headless frames outrun any server: frames pass, with a little real time each, until no
      // request or picture is waiting for its answer.
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(n[0]));
      // Requests and pictures are added together, since either may still bring an answer.
      auto waiting = [&] { return app_.http().pending() + app_.images().pending() > 0; };
      // Uses the steady clock because the app's own calendar is fixed in headless runs and would
      // never reach a deadline.
      while (waiting() && !app_.ended() && std::chrono::steady_clock::now() < deadline) {
        driver_.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (waiting()) fail("HTTP answers still pending after " + std::to_string(static_cast<long>(n[0])) + " ms");
      driver_.frames(1);  // the last answer's event is handled
      break;
    }
    // Asks for the end; run() sees it through ended() before the next command.
    case Op::Quit: app_.runtime().requestEnd(); break;
  }
  return true;
}
