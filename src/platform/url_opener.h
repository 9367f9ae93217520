#pragma once
#include <string>
#include <vector>

// Hands a link to the system. Only http, https and mailto links are opened.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // target is "_top" or "_blank"; returns whether the link was handed on.
  virtual bool open(const std::string& url, const std::string& target) = 0;
};

bool isOpenableLink(std::string_view url);  // http, https or mailto, and not empty

class RecordingUrlOpener final : public UrlOpener {
 public:
  bool open(const std::string& url, const std::string& target) override;
  struct Opened { std::string url, target; };
  std::vector<Opened> opened;
  std::vector<std::string> refused;
};
