#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct AnalyticsRecord {
  std::string kind;  // "start", "event" or "screen"
  std::string category, action, label;
  double value = 0;
};

// Analytics: start, events (category, action, label, value) and screen views.
class AnalyticsTracker {
 public:
  virtual ~AnalyticsTracker() = default;
  virtual void start(const std::string& trackingId) = 0;
  virtual void event(const std::string& category, const std::string& action, const std::string& label,
                     double value) = 0;
  virtual void screenView(const std::string& name) = 0;
};

// Desktop and headless runs: each call becomes one JSON line appended to a file (the save
// folder's analytics.jsonl), so what the app reports can be read afterwards.
class JsonlAnalyticsTracker final : public AnalyticsTracker {
 public:
  explicit JsonlAnalyticsTracker(std::filesystem::path file) : file_(std::move(file)) {}
  void start(const std::string& trackingId) override;
  void event(const std::string& category, const std::string& action, const std::string& label,
             double value) override;
  void screenView(const std::string& name) override;

 private:
  void append(const AnalyticsRecord& r);
  std::filesystem::path file_;
};
