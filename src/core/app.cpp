#include "core/app.h"

#include "core/logical_screen.h"

namespace {
// A finger that moved farther than this from where it went down was scrolling, not tapping.
constexpr float kTouchSlop = 10;
}  // namespace

App::App(AppOptions options, AppServices services)
    : options_(std::move(options)),
      s_(std::move(services)),
      runtime_(*s_.diag),
      random_(options_.seed) {
  if (options_.settingsFile.empty()) options_.settingsFile = options_.dataRoot / "settings.ini";
  settings_ = BuildSettings::load(options_.settingsFile, *s_.diag);
  std::error_code ec;
  std::filesystem::create_directories(options_.saveDir, ec);
  runtime_.setUserData(this);
  // Debug mode by platform from the very first line, as start-up will set it.
  globals_.GlobalDebug = globals_.VisualDebug = isPhone() ? 0 : 1;
  followDebugMode();
  // One logical unit is display height / Altezza device pixels; the window backend updates it.
  if (s_.device->displayHeight() > 0) {
    const LogicalScreenSize size = logicalScreenFor(isPhone(), s_.device->displayWidth(), s_.device->displayHeight());
    runtime_.setDisplayScale(static_cast<float>(s_.device->displayHeight() / size.height));
  }
  AssetRegistry* assets = s_.assets.get();
  runtime_.setTouchSlop(kTouchSlop);
  runtime_.setSpriteInfo([assets](std::string_view name) {
    SpriteBox box;
    if (const SpriteAsset* a = assets->sprite(name)) {
      box.left = -a->originX;
      box.top = -a->originY;
      box.width = static_cast<float>(a->width);
      box.height = static_cast<float>(a->height);
      box.frames = static_cast<int>(a->frames.size());
    } else {
      box.frames = 0;
    }
    return box;
  });
}

App::~App() = default;

void App::start() { runtime_.start(options_.firstRoom); }

// Diagnostic lines reach standard error only in debug mode, which the hidden switches change.
void App::followDebugMode() {
  if (auto* err = dynamic_cast<StderrDiagnostics*>(s_.diag.get())) err->setEnabled(globals_.GlobalDebug == 1);
}

void App::frame(const InputFrame& input) {
  for (auto& e : s_.http->poll()) runtime_.broadcastHttp(e);
  for (auto& e : s_.images->poll()) runtime_.broadcastImage(e);
  s_.social->poll();
  runtime_.frame(input, *s_.renderer);
  followDebugMode();
  s_.audio->update(1000 / 30);
  s_.calendar->framePassed();
}

std::filesystem::path App::dataPath(std::string_view relative) const { return options_.dataRoot / relative; }

std::filesystem::path App::savePath(std::string_view relative) const { return options_.saveDir / relative; }

bool App::isPhone() const {
  auto k = s_.device->platform();
  return k == PlatformKind::Android || k == PlatformKind::Ios;
}
