#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

// The player's command bar at the foot of every player screen: STOP (the leave question), PAUSE
// (the pause page) or START on the instruction page, and on the execution screens the music,
// breathing and voice toggles, each saved at once.

struct TxtBarraComandi {
  std::string TxtStop, TxtPausa, TxtStart;
};
TxtBarraComandi SCR_TXT_BARRA_COMANDI(std::string_view lingua);

struct TxtVuoiAbbandonare {
  std::string TxtDomanda, TxtNo, TxtSi;
};
TxtVuoiAbbandonare SCR_TXT_VUOI_ABBANDONARE(std::string_view lingua);

// Texts no screen shows.
struct TxtAnnulla {
  std::string TxtStop, TxtPausa;
};
TxtAnnulla SCR_TXT_ANNULLA(std::string_view lingua);
struct TxtItemAbbandona {
  std::string TxtAbbandona;
};
TxtItemAbbandona SCR_TXT_ITEM_ABBANDONA(std::string_view lingua);

class OBJ_BARRA_COMANDI final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_BARRA_COMANDI";
  static constexpr float kTop = 924, kButtonTop = 944, kButtonH = 60, kToggleLine = 974, kToggleZone = 929;
  double Attesa = 0;  // the get-ready mode: -1 = instruction page (START instead of PAUSE)

  void create() override;
  void globalRelease(float x, float y) override;
  // While the leave question is open the back key answers it as NO does.
  void backRelease() override;
  void drawGui(Renderer& r) override;

  bool onGetReady() const;

 private:
  void toggleMusic();
  void toggleBreathing();
  void toggleVoice();
  std::string screen_;
  TxtBarraComandi txt_;
};

// The leave question: a white sheet with NO and YES. NO resumes the workout where it stood; YES
// resets the workout cursor and goes back to the screen the workout was started from, recording
// nothing. The command bar that opened it stays active.
class OBJ_VUOI_ABBANDONARE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_VUOI_ABBANDONARE";
  static constexpr float kButtonW = 150, kButtonH = 80, kNoTop = 562, kSiTop = 662;
  static constexpr float kDomandaW = 220;  // the question's column

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;
  void answerNo();
  void answerYes();
  float questionScale() const { return domandaScale_; }

 private:
  static TextStyle domandaStyle(float scale);
  TxtVuoiAbbandonare txt_;
  float domandaScale_ = 1;
};

// The pause page: the program colour over the whole screen with a play sign; the next release
// anywhere resumes everything.
class OBJ_PAUSA_RESTART final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PAUSA_RESTART";

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;
};

void registerCommandBar(App& app);
