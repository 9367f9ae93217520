#pragma once
#include <string>
#include <string_view>

// The few translated words of the debug screens; everything else they show is written for
// makers and stays as it is in every language.
struct TxtDebug {
  std::string_view TxtChiudi;
};
TxtDebug SCR_TXT_DEBUG(std::string_view lingua);

// The next language of the debug screens' walk "it" -> "en" -> "es" -> "it"; any other code
// walks on as "en".
std::string nextLinguaDebug(std::string_view lingua);

// Runs `body` once with GlobalLingua set to each code in turn and puts back exactly the code it
// found, whatever `body` changes.
template <class Globals, class Fn>
void withLingua(Globals& g, std::string_view code, Fn&& body) {
  const std::string kept = g.GlobalLingua;
  g.GlobalLingua = std::string(code);
  body();
  g.GlobalLingua = kept;
}
