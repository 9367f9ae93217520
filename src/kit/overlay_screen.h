#pragma once
#include <string>

#include "core/app_object.h"
#include "kit/fixed_bands.h"
#include "kit/style.h"

class OBJ_OVERLAY_NEW;
class OBJ_ITEM_SETTING;
class OBJ_ITEM_TITOLO_SOCIAL;

// The white card of an overlay screen: GlobalOverlayW wide, centred, from y 40 to Altezza - 40.
struct OverlayCard {
  float left = 0, right = 0, top = 40, bottom = 0, width = 0, centre = 0;
  static OverlayCard of(const AppGlobals& g);
};

// Base of the controllers of overlay screens: the content sits on the card, between the fixed
// white bands of the frame (y 90 to Altezza - 90), and scrolls under them.
class OverlayScreen : public Controller {
 public:
  OverlayCard card() const { return OverlayCard::of(g()); }

 protected:
  struct FrameParts {
    Color frame = kit::kTealOverlay;        // ColorOvelay
    const char* backObject = "OBJ_BACK";    // back-key object class, nullptr = none
    bool closeButton = true;                // OBJ_CHIUDI at the top right
    bool viewSetter = true;                 // OBJ_SCRIPT_VIEW_SX
  };
  // Creates the view setter, the back-key object, the close button and the frame, in that order.
  OBJ_OVERLAY_NEW* buildOverlayFrame(const FrameParts& parts);
  OBJ_OVERLAY_NEW* buildOverlayFrame() { return buildOverlayFrame(FrameParts{}); }
};

// The settings-style arrangement of an overlay card: a fixed title strip, a parallax plate with
// the screen's icon, a grey page of OBJ_ITEM_SETTING rows from y 350, and a fixed bottom band
// with one button. Subclasses fill `look` and add rows in their create(), then call finishList().
class OverlayListScreen : public OverlayScreen, public FixedBand {
 public:
  struct ListLook {
    Color plate = kit::kTealOverlay;  // the plate's colour
    const char* icon = kit::kSprGear; // centred on the plate, nullptr = none
    bool turningIcon = true;          // the gear turns by camera y / 2 degrees
    float plateHeight = 250;          // welcome: 300
    float pageTop = 340;              // welcome: 390
    std::string title;                // written in the top strip, "" = none
    std::string buttonText;           // the bottom button (TxtChiudi, or the accept text)
    Color buttonColor = kit::kRosa;   // pink close, or green accept
    float buttonInset = 15;           // hit inset from the card's sides (welcome: 10)
  };

  ListLook look;
  double QuiY = 350;  // running y of the rows

  void draw(Renderer& r) override;     // plate, icon and page (content layer)
  void drawGui(Renderer& r) override;  // top strip, bottom band and button (screen space)
  void globalRelease(float x, float y) override;

  // Fixed bounds of the bottom button on screen (for tests and for the screens that draw more).
  float buttonTop() const;
  float buttonBottom() const;
  // The bottom band with its button.
  float fixedFootFrom(const AppGlobals& g) const override;

 protected:
  // Adds a generic settings row at the card's left + 25, at QuiY, with its text measured at
  // its own wrap width, and advances QuiY by the row's height.
  OBJ_ITEM_SETTING* addRow(std::string text, int routine, int icon = 89);
  // Adds a section title row (OBJ_ITEM_TITOLO_SOCIAL) and advances QuiY by its height.
  OBJ_ITEM_TITOLO_SOCIAL* addTitle(std::string text, double height = 60);
  // Applies the tall-screen rule to QuiY + bottomMargin.
  void finishList(double bottomMargin = 140);

  // The bottom button was released. Default: back to StanzaPrecedente, or home when that is
  // this screen.
  virtual void bottomButton();
};
