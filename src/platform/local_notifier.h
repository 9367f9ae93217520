#pragma once
#include <string>
#include <vector>

#include "platform/calendar.h"

struct PendingNotification {
  int id = 0;
  DateTime when;
  std::string title, text, data;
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
