#pragma once
#include <string>

enum class PlatformKind { Desktop, Android, Ios };

// What the device says of itself.
class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual PlatformKind platform() const = 0;
  virtual int displayWidth() const = 0;   // pixels
  virtual int displayHeight() const = 0;
  virtual std::string language() const = 0;  // device language code ("it", "de" ...)
  virtual bool connected() const = 0;
  virtual void keepScreenOn(bool on) = 0;
};

// Settable by the command line, tests and tours.
class FixedDeviceInfo final : public DeviceInfo {
 public:
  PlatformKind platform() const override { return kind; }
  int displayWidth() const override { return width; }
  int displayHeight() const override { return height; }
  std::string language() const override { return lang; }
  bool connected() const override { return online; }
  void keepScreenOn(bool on) override { screenOn = on; }

  PlatformKind kind = PlatformKind::Desktop;
  int width = 576, height = 1024;
  std::string lang = "en";
  bool online = true;
  bool screenOn = false;
};

const char* platformName(PlatformKind k);
bool parsePlatform(std::string_view text, PlatformKind& out);
// The desktop's language code from the locale environment (LC_ALL, LC_MESSAGES, LANG); "en"
// when none is set.
std::string systemLanguageCode();
