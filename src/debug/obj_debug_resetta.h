#pragma once
#include <array>
#include <string>

#include "core/app_object.h"
#include "engine/hit_rect.h"

// ROOM_DEBUG_RESETTA (107), reached only through the hidden hold gate: five bars that lower
// (left half) or raise (right half) the rating-prompt flag, the count of finished workouts, one
// counter key and the points counter, each change written to the store at once, and ESCI back
// home. Values have no bounds. The stored values are read when the screen is built and again
// after each change.
class OBJ_DEBUG_RESETTA final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_DEBUG_RESETTA";
  static constexpr int kBarre = 5;
  static constexpr float kBarX = 20, kBarTop = 20, kBarH = 60, kBarStep = 70;

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  std::string QualContatore;
  // The part of a bar (0-4) from screen x `left` to `right`.
  static HitRect barPart(int bar, double left, double right);
  const std::string& label(int bar) const { return labels_[bar]; }

 private:
  void readStore();
  void change(int bar, bool raise);

  double contatore_ = 0;  // QualContatore's stored value
  std::array<std::string, kBarre> labels_;
};
