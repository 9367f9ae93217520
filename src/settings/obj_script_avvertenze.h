#pragma once
#include <string_view>

#include "settings/legal_page.h"

struct TxtScriptAvvertenze {
  std::string_view TxtTitolo, TxtChiudi;
};
TxtScriptAvvertenze SCR_TXT_SCRIPT_AVVERTENZE(std::string_view lingua);

// ROOM_SCRIPT_AVVERTENZE: the terms of use shipped with the app (CONDIZIONI_TESTO_<lang>.txt), one
// pink CLOSE across the bottom back to the previous screen.
class OBJ_SCRIPT_AVVERTENZE final : public LegalPage {
 public:
  static constexpr const char* kName = "OBJ_SCRIPT_AVVERTENZE";
  void create() override;
};
