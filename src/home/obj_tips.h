#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "kit/list_rows.h"
#include "kit/style.h"

// SCR_TXT_TIPS (also SCR_TXT_SI_REGALO): the list's header title.
struct TxtTips {
  std::string_view TitoloStanza;
};
TxtTips SCR_TXT_TIPS(std::string_view lingua);

// SCR_TXT_ITEM_CONSIGLIO: the card's label, share bar and shared description start.
struct TxtItemConsiglio {
  std::string_view TxtConsiglio, TxtCondividi, TxtIntro;
};
TxtItemConsiglio SCR_TXT_ITEM_CONSIGLIO(std::string_view lingua);

// The shipped tips file EXTRA/INI_CONSIGLI.ini in the language GlobalLingua.
struct TipsFile {
  std::string TitoloRoom = "NessunaDescrizione";
  std::vector<std::string> tips;  // "1" to TotaleConsigli, a missing one "Nessun Consiglio"
};
TipsFile readTipsFile(App& app);

// Creates the tip cards from `quiY`, each measured at `measureWrap`; returns the y under them.
double buildTipCards(AppObject& screen, const TipsFile& file, double quiY, double measureWrap);

// The tips list (62): every tip as a numbered card with a share bar. Without a social login it
// hands over to the login-required screen, which brings the user back here.
class OBJ_TIPS final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_TIPS";
  static constexpr Color BluFace = kit::kBluSocial;
  double AltezzaRoom = 0;

  void create() override;
  void draw(Renderer& r) override;
};

// A tip card; a release on its share bar posts the tip to the user's feed.
class OBJ_ITEM_CONSIGLIO final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_ITEM_CONSIGLIO";
  static constexpr int kVeilFrames = 30;

  std::string TestoConsiglio = "none";
  double AltezzaConsiglio = 0;
  int ConsiglioNumero = 0;
  int Carattere = 2;
  Color ColoreTesto = kit::kVerdeScuro;
  int CreaVelo = 0;
  double width = 400;

  void create() override;
  void release(float px, float py) override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  double height() const { return AltezzaConsiglio + 120; }
  double shareBarTop() const { return y + AltezzaConsiglio + 70; }

 protected:
  void setup() override;
  void onTimer(int n) override;

 private:
  TxtItemConsiglio txt_;
  std::string label_;
};
