#pragma once
#include <string>
#include <string_view>

// The rest-day texts: the line under the rest picture and the rest bar's label. The day screens,
// the catalogue and its debug twin share them.
struct TxtRiposo {
  std::string TxtTornaDomani;
  std::string TxtOkDomani;
};
TxtRiposo SCR_TXT_RIPOSO(std::string_view lingua);
