#pragma once
#include <string_view>

#include "core/app_object.h"
#include "kit/style.h"
#include "services/social_texts.h"

class OBJ_ITEM_SOCIAL;

// Screen 17, the social hub: share the app, invite friends, received messages and the maker's
// community pages, as rows in the content column. The first visit hands over to the first-visit
// page once.
class OBJ_MAIN_SOCIAL final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_MAIN_SOCIAL";
  static constexpr Color kColoreHeader = kit::kGrigioScuro;
  static constexpr double kTitleH = 60;
  static constexpr double kActionH = 100;

  void create() override;

  double QuiY = 0;  // running y of the rows

 private:
  void SCR_MAIN_SOCIAL(const TxtMainSocial& txt);
  void title(std::string_view text);
  OBJ_ITEM_SOCIAL* action(std::string_view text, const char* kind, Color circle, const char* icon);
  void link(std::string_view text, std::string_view url, Color circle, const char* icon);
};
