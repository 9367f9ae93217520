#pragma once
#include <string>
#include <vector>

#include "core/app_object.h"
#include "kit/style.h"

// ROOM_DEBUG_TOTALE (80): the configuration as text. The "ANALYTICS" view shows the two
// analytics tracking ids large, in red; the full view lists, small, the tracking ids and then
// the links, share texts and invitation texts of English, Spanish and Italian. The back key goes
// to the settings list the moment it is pressed; the close button to the previous screen.
class OBJ_DEBUG_TOTALE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_DEBUG_TOTALE";
  static constexpr double kAltezzaRoom = 6500;
  static constexpr Color kBlu = kit::kBluNotte;

  void create() override;
  void backPress() override;
  void draw(Renderer& r) override;

  // One line of the page, in content coordinates.
  struct Line {
    float y;
    std::string text;
    Color color;
    float scale;
  };
  const std::vector<Line>& lines() const { return lines_; }

 private:
  // The page is laid out once per build; the configuration does not change during a visit.
  void layOutAnalytics();
  void layOutFull();

  std::vector<Line> lines_;
};
