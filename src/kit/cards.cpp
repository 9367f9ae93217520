/*
 * Draws shared plates and shades from one-unit black strips, builds the catalogue's section titles
 * and shows exercise icons over their cards. The icon object looks its sprite up from a timer set
 * in create(), and draw() shows nothing until a sprite is found.
 */
#include "kit/cards.h"

#include "core/app.h"
#include "kit/list_rows.h"
#include "kit/style.h"

namespace {
constexpr float kShade[7] = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.05f, 0.02f};
}  // namespace

void drawCardPlate(Renderer& r, float x, float y, float w, float h) {
  r.drawRect(x, y - 1, x + w, y, kBlack, 0.1f);
  r.drawRect(x - 1, y, x, y + h, kBlack, 0.2f);
  r.drawRect(x + w, y, x + w + 1, y + h, kBlack, 0.2f);
  const float below[4] = {0.2f, 0.15f, 0.1f, 0.05f};
  for (int i = 0; i < 4; ++i) r.drawRect(x, y + h + i, x + w, y + h + i + 1, kBlack, below[i]);
  r.drawRect(x, y, x + w, y + h, kWhite);
}

void drawShade(Renderer& r, float x1, float x2, float edgeY, int dir) {
  for (int i = 0; i < 7; ++i) {
    // The darkest strip touches the edge: from edgeY 100 the strips lie at 100 to 106 going down,
    // and at 99 to 93 going up.
    const float y = dir > 0 ? edgeY + i : edgeY - i - 1;
    r.drawRect(x1, y, x2, y + 1, kBlack, kShade[i]);
  }
}

void createCatalogueTitle(Runtime& rt, float y, const std::string& text, double height) {
  auto* t = rt.create<OBJ_ITEM_TITOLO_SOCIAL>(25, y);
  t->TestoTitolo = text;
  t->AltezzaPlacca = height;
  t->Carattere = 1;
  t->ColoreFont = kBlack;
}

// ---- OBJ_ITEM_ANTEPRIMA_SPRITE ----

void OBJ_ITEM_ANTEPRIMA_SPRITE::create() {
  SpriteOffsetX = (g().AreaSinistra - 180) / 2;
  // The delay lets the creator fill in IdEsercizio, from which timer() makes the sprite name: "12"
  // gives SPR_E12_ICONA.
  setTimer(kit::kSetupTimer, 1);
}

void OBJ_ITEM_ANTEPRIMA_SPRITE::timer(int n) {
  if (n != kit::kSetupTimer) return;
  const std::string name = "SPR_E" + IdEsercizio + "_ICONA";
  if (app().assets().isSprite(name))
    icon_ = name;
  else
    app().messages().show("Manca: " + name);
}

void OBJ_ITEM_ANTEPRIMA_SPRITE::draw(Renderer& r) {
  if (NumeroEsercizio == 0 || icon_.empty()) return;
  r.drawSprite(icon_, 0, x + static_cast<float>(SpriteOffsetX), y + static_cast<float>(SpriteOffsetY),
               static_cast<float>(Sprite_W), static_cast<float>(Sprite_H));
}

void registerCards(App& app) {
  app.runtime().registerClass<OBJ_ITEM_ANTEPRIMA_SPRITE>(OBJ_ITEM_ANTEPRIMA_SPRITE::kName);
}
