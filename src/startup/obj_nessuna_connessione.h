#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "kit/prompt_card.h"

struct TxtNessunaConnessione {
  std::string TxtNessunaConnessione;
  std::string TxtAttivala;
  std::string TxtRiprova;
  std::string TxtChiudiApplicazione;
};
TxtNessunaConnessione SCR_TXT_NESSUNA_CONNESSIONE(std::string_view lingua);

// Screen 68: where a route that needs the network ends while offline. "Try again!" runs the
// start-up again from ROOM_INI; the second button ends the app.
class OBJ_NESSUNA_CONNESSIONE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_NESSUNA_CONNESSIONE";

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  const PromptCard& cardLayout() const { return card_; }

 private:
  TxtNessunaConnessione txt_;
  PromptCard card_;
};
