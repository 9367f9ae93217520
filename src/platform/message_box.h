#pragma once
#include <string>
#include <utility>
#include <vector>

// A blocking message with one button.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void show(const std::string& text) = 0;
};

struct SDL_Window;

// Desktop: SDL's own message box, which waits for its button.
class SdlMessageBox final : public MessageBox {
 public:
  explicit SdlMessageBox(SDL_Window* parent = nullptr, std::string title = "Vivakor")
      : parent_(parent), title_(std::move(title)) {}
  void show(const std::string& text) override;
  void setParent(SDL_Window* parent) { parent_ = parent; }

 private:
  SDL_Window* parent_;
  std::string title_;
};
