#pragma once
#include <string>

#include "core/app_object.h"
#include "kit/list_rows.h"
#include "engine/runtime.h"

// The cards of the home column. The content plan creates each at x 25 and its running y and sets
// its fields right after; a tap opens the card's screen through a card-expansion transition.

inline constexpr const char* kSprProgrammaPlaceholder = "SPR_PROGRAMMA_PLACEHOLDER";
inline constexpr const char* kSprTestataHome = "SPR_TESTATA_HOME";

// The family's common part: fields, body, outline and the tap rule. The big program card
// OBJ_ITEM_HOME_ALLENAMENTO is the family's plain member.
class HomeCard : public DeferredSetup {
 public:
  std::string IdProgramma = "none";      // becomes GlobalProgrammaCorrente on a tap
  std::string TestoPrincipale = "none";  // title
  std::string SottoTesto;
  std::string DettagliProgramma;
  std::string SpriteProgramma = kSprProgrammaPlaceholder;  // "" = no picture
  Color ColoreRettangolo = kBlack;
  ScreenId StanzaTarget = -1;  // none
  double AltezzaPlacca = 270;
  double LarghezzaPlacca = 400;  // AreaSinistra - 50, set at creation

  void create() override;
  void step() override;
  void release(float px, float py) override;

  // The release y (content coordinates) counts as a tap on a home card.
  bool tapCounts(double releaseY) const;

 protected:
  virtual void onTap() {}
  bool hasProgram() const { return IdProgramma != "none"; }

  void drawBody(Renderer& r, Color tint = kWhite) const;
  void drawColouredTop(Renderer& r) const;
  void drawPicture(Renderer& r, const std::string& name) const;  // centred on the coloured top
  void drawTitle(Renderer& r) const;
  void drawSubText(Renderer& r) const;
  void drawPlayButton(Renderer& r) const;
  void drawOutline(Renderer& r, bool underShadow) const;
  void drawUnderShadow(Renderer& r) const;
  // A section card: coloured top with its icon, title, sub text, outline.
  void drawIconCard(Renderer& r, const std::string& icon) const;

  // Starts the card expansion from the lower edge of the 150-high top, in screen space.
  template <class T>
  T* expand(ScreenId target, const std::string& picture);
  // Gives screen `target` the height `height` before it opens.
  void sizeTarget(ScreenId target, double height) const;
};

class OBJ_ITEM_HOME_ALLENAMENTO final : public HomeCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_ALLENAMENTO";
  void draw(Renderer& r) override;

 protected:
  void onTap() override;
};

// A program card without a coloured top; 200 high when it shows a details line.
class OBJ_ITEM_HOME_ALLENAMENTO_SMALL final : public HomeCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_ALLENAMENTO_SMALL";
  void create() override;
  void draw(Renderer& r) override;

 protected:
  void setup() override;
  void onTap() override;
};

// The shadow under the group of small cards.
class OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL final : public HomeCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_FINALIZZATORE_PLACCHE_SMALL";
  void create() override;
  void draw(Renderer& r) override;
};

// The group header over the small cards: a coloured top with the group picture and a grey line.
class OBJ_ITEM_HOME_TESTATA final : public HomeCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_TESTATA";
  void create() override;
  void draw(Renderer& r) override;
};

// A 250-high section card opening screen IdRoom, which it gives the height AltezzaRoom first.
class HomeRoomCard : public HomeCard {
 public:
  ScreenId IdRoom = 0;
  double AltezzaRoom = 1024;  // Altezza at creation
  void create() override;
};

// The diet card: sets the current program and the header colour at the tap.
class OBJ_ITEM_HOME_SPECIALE final : public HomeRoomCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_SPECIALE";
  void draw(Renderer& r) override;

 protected:
  void onTap() override;
};

// A section card with an icon, opening a screen; the current program stays.
class OBJ_ITEM_HOME_GOROOM final : public HomeRoomCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_GOROOM";
  std::string SpriteIcona;
  void draw(Renderer& r) override;

 protected:
  void onTap() override;
};

// A section card with an icon, opening a link.
class OBJ_ITEM_HOME_GOLINK final : public HomeCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_GOLINK";
  std::string SpriteIcona;
  std::string IdLink;
  void create() override;
  void draw(Renderer& r) override;

 protected:
  void onTap() override;
};

// A card whose top is its own picture, changing screen at once.
class OBJ_ITEM_HOME_FANPAGE final : public HomeRoomCard {
 public:
  static constexpr const char* kName = "OBJ_ITEM_HOME_FANPAGE";
  void draw(Renderer& r) override;

 protected:
  void setup() override;
  void onTap() override;
};

void registerHomeCards(Runtime& rt);
