#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/diagnostics.h"

struct PendingNotification {
  int id = 0;
  DateTime when;
  std::string title, text, data;
  bool operator==(const PendingNotification&) const = default;
};

// Local notifications tagged with a data word ("daily_workout").
class LocalNotifier {
 public:
  virtual ~LocalNotifier() = default;
  virtual int schedule(const DateTime& when, const std::string& title, const std::string& text,
                       const std::string& data) = 0;
  virtual std::vector<PendingNotification> pending() const = 0;
  virtual void cancel(int id) = 0;
};

// Headless: keeps the pending list in memory and records every cancel.
class RecordingLocalNotifier : public LocalNotifier {
 public:
  int schedule(const DateTime& when, const std::string& title, const std::string& text,
               const std::string& data) override;
  std::vector<PendingNotification> pending() const override { return pending_; }
  void cancel(int id) override;
  std::vector<int> cancelled;

 protected:
  virtual void changed() {}
  std::vector<PendingNotification> pending_;
  int nextId_ = 1;
};

// Desktop: the same list, kept in a JSON file (the save folder's notifications.json) so it
// survives restarts. A damaged file reads as an empty list with one diagnostic line.
class FileLocalNotifier final : public RecordingLocalNotifier {
 public:
  FileLocalNotifier(std::filesystem::path file, Diagnostics& diag);

 private:
  void changed() override;
  std::filesystem::path file_;
  Diagnostics& diag_;
  bool damaged_ = false;
};
