#pragma once
#include <string>
#include <vector>

// A blocking message with one button.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(const std::string& text) = 0;
};

class RecordingMessageBox final : public MessageBox {
 public:
  void show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};
