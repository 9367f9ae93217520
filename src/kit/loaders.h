#pragma once
#include "core/app_object.h"

class Runtime;

// Shown while content arrives from the network. A loader survives a restart of its screen and
// ends with a screen change, or 34 frames after its creator sets Scompari to 1.
class OBJ_LOADER : public AppObject {
 public:
  int Scompari = 0;

  void create() override;
  void step() override;

  int screen() const { return room_; }

 private:
  int room_ = -1;
  double countdown_ = 1;
};

// A green segment running along a track, in content coordinates.
class OBJ_LOADER_LINE final : public OBJ_LOADER {
 public:
  static constexpr const char* kName = "OBJ_LOADER_LINE";
  double LoaderX = 0, LoaderY = 0;
  double LoaderW = 576;  // Larghezza
  double LoaderH = 5;

  void create() override;
  void step() override;
  void draw(Renderer& r) override;

  double segmentX() const { return segX_; }

 private:
  double segX_ = 0;
  bool started_ = false;
};

// A turning spinner on a white circle under the header (content coordinates).
class OBJ_LOADER_SPINNER : public OBJ_LOADER {
 public:
  static constexpr const char* kName = "OBJ_LOADER_SPINNER";
  void step() override;
  void draw(Renderer& r) override;

  double angle() const { return angle_; }

 protected:
  void paint(Renderer& r, float cx, float cy);

 private:
  double angle_ = 0;
};

// The same spinner at the screen centre, in the screen-space layer.
class OBJ_LOADER_SPINNER_GUI final : public OBJ_LOADER_SPINNER {
 public:
  static constexpr const char* kName = "OBJ_LOADER_SPINNER_GUI";
  void draw(Renderer& r) override {}
  void drawGui(Renderer& r) override;
};

// Ends every line loader and spinner of the screen at once (their content has arrived).
void endLoaders(Runtime& rt);
