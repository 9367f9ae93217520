#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_object.h"
#include "kit/list_rows.h"

// SCR_TXT_MAIN_ARTICOLI: the header title.
struct TxtMainArticoli {
  std::string_view TitoloRoom;
};
TxtMainArticoli SCR_TXT_MAIN_ARTICOLI(std::string_view lingua);

// One article of the feed. A missing or non-text key, and a link or picture address that is not
// http/https, read as "none".
struct Articolo {
  std::string titolo = "none", link = "none", urlfoto = "none";
};

// Reads the articles of a feed answer: a JSON list (which the JSON reader delivers under
// "default") of objects. Nothing when the body is not such a list; an item that is not an object
// gives an article of "none"s.
std::optional<std::vector<Articolo>> readArticlesFeed(std::string_view body);

// The articles screen (23): up to three article cards from the maker's feed, each with a picture
// loaded from the network; a tap opens the article.
class OBJ_MAIN_ARTICOLI final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_MAIN_ARTICOLI";
  static constexpr int NumeroArticoli = 3;

  std::string TitoloRoom;
  int richiesta = 0;  // id of this build's articles request (0 = none sent)
  std::array<std::string, NumeroArticoli> Titolo, Link, UrlFoto;
  int ricevuti = 0;       // 1 once the arrays are filled
  int StopRichiesta = 0;  // 1 once the cards are built
  double QuiY = 170;
  double AltezzaRoom = 0;

  void create() override;
  void httpAnswer(const HttpEvent& e) override;
  void timer(int n) override;
  void step() override;

  int articoli() const { return count_; }

 private:
  void buildCards();

  std::string body_;
  std::optional<std::vector<Articolo>> decoded_;
  int count_ = 0;  // items read, at most NumeroArticoli
};

// An article card: picture area, title, and the article's link.
class OBJ_ITEM_ARTICOLO final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_ITEM_ARTICOLO";
  static constexpr double AltezzaImmagine = 270;

  std::string TitoloArticolo = "none";
  std::string LinkArticolo = "none";
  double AltezzaTitolo = 0;
  double width = 400, height = 0;

  void create() override;
  void release(float px, float py) override;
  void draw(Renderer& r) override;

 protected:
  void setup() override;
};

// The picture of an article card, loaded from UrlFotoArticolo and shown over the picture area.
class OBJ_FOTO_ARTICOLO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_FOTO_ARTICOLO";

  std::string UrlFotoArticolo = "none";
  int DaCaricare = 1;
  int richiesta = 0;  // id of the image load (0 = none pending)
  double areaW = 400, areaH = 270;

  void step() override;
  void timer(int n) override;
  void imageLoaded(const ImageEvent& e) override;
  void draw(Renderer& r) override;
};
