#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"

struct TxtFrasiDaCondividere {
  std::string TxtConsiglioOggi, TxtCondividilo, TxtLoCondivido, TxtNoGrazie;
};
TxtFrasiDaCondividere SCR_TXT_SCRIPT_FRASI_DA_CONDIVIDERE(std::string_view lingua);

// The shipped share phrases, EXTRA/INI_FRASI_DA_CONDIVIDERE.ini: Generali/NumeroFrasi = N and,
// in the section of each language, the phrases "0" to "N".
inline constexpr std::string_view kSharePhrasesFile = "EXTRA/INI_FRASI_DA_CONDIVIDERE.ini";
inline constexpr int kMostPhrases = 1000;  // more phrases than this is a miswritten count
// The number k (0 to N, both included) drawn by a generator seeded with the clock's second.
int drawPhraseNumber(int second, int numeroFrasi);
// Phrase k in `lingua`, "" when the file lacks it.
std::string readSharePhrase(App& app, std::string_view lingua, int k);
int readNumeroFrasi(App& app);

// The tip-of-the-day page (38) that ends the after-workout road: one phrase drawn from the
// share phrases, offered for sharing on the social feed. Every way out opens the resources
// screen at once. The reminders prompt comes over it while the user has never answered it.
class OBJ_FRASI_DA_CONDIVIDERE final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_FRASI_DA_CONDIVIDERE";
  static constexpr float kButtonH = 70;

  void create() override;
  void globalRelease(float x, float y) override;
  void backRelease() override;
  void drawGui(Renderer& r) override;

  std::string FraseSorteggiata;
  int drawnNumber() const { return k_; }
  // Screen-space geometry.
  float left() const;
  float shareTop() const { return static_cast<float>(g().Altezza) - 200; }
  float noTop() const { return static_cast<float>(g().Altezza) - 120; }

 private:
  TxtFrasiDaCondividere txt_;
  int k_ = 0;
  bool left_ = false;
};
