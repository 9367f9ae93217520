#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/diagnostics.h"

// Hands a link to the system. Only http, https and mailto links are opened.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // target is "_top" or "_blank"; returns whether the link was handed on.
  virtual bool open(const std::string& url, const std::string& target) = 0;
};

bool isOpenableLink(std::string_view url);  // http, https or mailto, and not empty

// Desktop: hands the link to xdg-open as one argument (never through a shell).
class XdgUrlOpener final : public UrlOpener {
 public:
  explicit XdgUrlOpener(Diagnostics& diag, std::string program = "xdg-open")
      : diag_(diag), program_(std::move(program)) {}
  bool open(const std::string& url, const std::string& target) override;

 private:
  Diagnostics& diag_;
  std::string program_;
};
