#pragma once
#include <string>

#include "kit/list_rows.h"

// The information page: a title band and a column of rows whose kinds and texts come from the
// shipped INI_INFO_APP.ini. No path of the app opens it.
class OBJ_MAIN_INFO final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_MAIN_INFO";
  std::string TitoloInfo;
  int TotaleElementi = 0;
  double AltezzaPagina = 0;

  void create() override;
  void drawGui(Renderer& r) override;

 protected:
  void setup() override;
};

// What the page gives every row it creates.
class InfoRow : public AppObject {
 public:
  std::string TestoElemento = "none";
  double AltezzaTesto = 0;
  int ElementoNumero = 0;
  double width = 400;

  void create() override;

 protected:
  // Plate, text at (x + textDx, y + 25) wrapped at width - wrapLess, green top line and, when
  // asked, the grey bottom line.
  void drawTextRow(Renderer& r, float textDx, float wrapLess, bool bottomLine) const;
};

class OBJ_ITEM_TESTO final : public InfoRow {
 public:
  static constexpr const char* kName = "OBJ_ITEM_TESTO";
  void draw(Renderer& r) override { drawTextRow(r, 25, 50, true); }
};

class OBJ_ITEM_TITOLO final : public InfoRow {
 public:
  static constexpr const char* kName = "OBJ_ITEM_TITOLO";
  void draw(Renderer& r) override { drawTextRow(r, 25, 50, false); }
};

class OBJ_ITEM_PUNTO final : public InfoRow {
 public:
  static constexpr const char* kName = "OBJ_ITEM_PUNTO";
  void draw(Renderer& r) override;
};

class OBJ_ITEM_PARAGRAFO final : public InfoRow {
 public:
  static constexpr const char* kName = "OBJ_ITEM_PARAGRAFO";
  std::string TestoParagrafo = "none";
  double AltezzaPlacca = 150;
  void draw(Renderer& r) override;
};

// An app row: picture, name, price; a release opens its link.
class OBJ_ITEM_FINE final : public InfoRow {
 public:
  static constexpr const char* kName = "OBJ_ITEM_FINE";
  std::string TestoApp = "none", LinkApp = "none", SpriteApp = "none", Prezzo = "none";

  void create() override;
  void globalRelease(float px, float py) override;
  void draw(Renderer& r) override;
};

void registerInfoPage(App& app);
