#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/app_object.h"
#include "engine/hit_rect.h"
#include "kit/style.h"

// A legal text page: one shipped text in the user's language under a black title band, with page
// buttons in a black bottom band. The page creates nothing else (no view setter, no back key):
// its buttons are the way out. Taps are releases anywhere, so a drag that ends over a button
// presses it.
class LegalPage : public Controller {
 public:
  static constexpr float kTextTop = 140;
  static constexpr float kTextWrap = 430;
  static constexpr float kLineSep = 27;
  static constexpr double kPageExtra = 371;  // title band, margins and bottom band round the text

  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;
  void globalRelease(float x, float y) override;

  std::string text;  // TxtAvvertenze / TxtPrivacy: the file's first line
  double AltezzaTesto = 0;
  double AltezzaRoom = 0;

  // Screen-space box across the bottom band.
  struct Button : HitRect {
    std::string label;
    Color color;
    int target;  // the screen it opens; -1 = StanzaPrecedente
  };
  const std::vector<Button>& buttons() const { return buttons_; }
  float buttonTop() const;
  float buttonBottom() const;

 protected:
  // Reads `<family>_<it|es|en>.txt` of the data root (a missing file reads as an empty text),
  // measures it and sizes the page; the subclass then adds its buttons.
  void buildPage(std::string_view family, std::string_view title);
  void addButton(float left, float right, std::string_view label, Color color, int target);

 private:
  std::string title_;
  std::vector<Button> buttons_;
};

inline constexpr Color kLegalGiallo = kit::kGialloPlacca;

// The texts of the two privacy pages.
struct TxtPrivacy {
  std::string_view TxtTitolo, Pagina1, Pagina2, TxtChiudi;
};
TxtPrivacy SCR_TXT_PRIVACY(std::string_view lingua);

// The two privacy pages side by side: PAGE 1, PAGE 2 and CLOSE; the page shown is green.
class PrivacyPage : public LegalPage {
 protected:
  void buildPrivacy(std::string_view family, int page);
};
