/*
 * Fetches the article feed, turns it into at most three cards and makes the room taller when they
 * do not fit. Control runs from create, which sends the request, through httpAnswer, which keeps
 * the body, to three timers that decode it, copy it into the arrays and build the cards. ricevuti
 * opens the way to the build and StopRichiesta closes it again. buildCards hands a card and its
 * picture their data just after creating them, and the picture then loads and draws its own image.
 */
#include "home/obj_main_articoli.h"

#include <algorithm>

#include "core/analytics.h"
#include "core/config.h"
#include "kit/style.h"
#include "kit/loaders.h"
#include "kit/screen_frame.h"
#include "core/screen_table.h"
#include "home/content_links.h"
#include "platform/json.h"

namespace {

constexpr int kTimerDecode = 0, kTimerRead = 1, kTimerBuild = 2;
constexpr int kReadDelay = 5;
constexpr double kTitleLines = 35;
constexpr double kFirstCardY = 170;
constexpr double kGapUnderPicture = 25, kGapAfterCard = 50;
constexpr int kPictureInFront = -1;

TextStyle titleStyle(double wrap) {
  return TextStyle{.font = "OpenSans18", .color = kBlack, .wrapWidth = static_cast<float>(wrap),
                   .lineSep = static_cast<float>(kTitleLines)};
}

// Looks the key up with find because indexing a const json object with a missing key is undefined
// behaviour.
std::string textOrNone(const nlohmann::json& item, const char* key) {
  auto it = item.find(key);
  if (it == item.end() || !it->is_string()) return "none";
  return it->get<std::string>();
}

}  // namespace

TxtMainArticoli SCR_TXT_MAIN_ARTICOLI(std::string_view lingua) {
  if (lingua == "it") return {"Approfondimenti:"};
  if (lingua == "es") return {"Ahondamientos:"};
  return {"Insights:"};
}

// An empty list gives an empty vector, not nullopt. The difference matters to the screen: an empty
// vector goes on to a build with no cards that ends the loaders, while nullopt stops at the read
// timer.
std::optional<std::vector<Articolo>> readArticlesFeed(std::string_view body) {
  std::optional<nlohmann::json> doc = decodeJson(body);
  if (!doc || !doc->is_object()) return std::nullopt;
  auto list = doc->find("default");
  if (list == doc->end() || !list->is_array()) return std::nullopt;
  std::vector<Articolo> out;
  out.reserve(list->size());
  for (const nlohmann::json& item : *list) {
    Articolo a;
    if (item.is_object()) {
      a.titolo = textOrNone(item, "titolo");
      a.link = webLinkOrNone(textOrNone(item, "link"));
      a.urlfoto = webLinkOrNone(textOrNone(item, "urlfoto"));
    }
    out.push_back(std::move(a));
  }
  return out;
}

// ---- OBJ_MAIN_ARTICOLI ----

void OBJ_MAIN_ARTICOLI::create() {
  App& a = app();
  AppGlobals& gl = g();
  Runtime& rt = runtime();
  const LinkEsterni links = SCR_DATA_LINK_ESTERNI(a);
  TitoloRoom = std::string(SCR_TXT_MAIN_ARTICOLI(gl.GlobalLingua).TitoloRoom);

  ScreenFrame::build(*this);
  rt.createByName("OBJ_DEBUG_GO_RESETTA");

  gl.GlobalYview = 0;
  gl.StanzaPrecedente = ROOM_MAIN_HOME;
  ricevuti = 0;
  StopRichiesta = 0;

  if (a.device().connected()) {
    richiesta = a.http().get(std::string(links.JsonArticoli));
    rt.createByName("OBJ_SCROLL_MAIN");
  } else {
    rt.gotoRoom(ROOM_NESSUNA_CONNESSIONE);  // applied when this handler ends
  }

  ScreenFrame::header(*this, kit::kGrigioScuro, TitoloRoom, gl.AreaSinistra);

  // The loaders are created only when none exists, because buildCards can restart the room without
  // ending them.
  if (rt.instanceCount(OBJ_LOADER_LINE::kName) == 0) {
    auto* line = rt.create<OBJ_LOADER_LINE>(0, static_cast<float>(kit::contentTop(gl)));
    line->LoaderX = 0;
    line->LoaderY = kit::contentTop(gl);
    line->LoaderW = gl.AreaSinistra;
  }
  if (rt.instanceCount(OBJ_LOADER_SPINNER::kName) == 0) rt.create<OBJ_LOADER_SPINNER>();

  SCR_ANALYTICS_SCREEN_VIEW(a);
}

void OBJ_MAIN_ARTICOLI::httpAnswer(const HttpEvent& e) {
  // Only the answer to this build's own request counts (one sent before a restart does not).
  if (richiesta == 0 || e.id != richiesta || e.status != kHttpFinished) return;
  // The event is only borrowed for this call, so the body is copied for the timer that decodes it.
  body_ = e.body;
  setTimer(kTimerDecode, 1);
}

void OBJ_MAIN_ARTICOLI::timer(int n) {
  if (n == kTimerDecode) {
    if (StopRichiesta == 0) {
      decoded_ = readArticlesFeed(body_);
      setTimer(kTimerRead, kReadDelay);
    }
  } else if (n == kTimerRead) {
    // A body that is not a list of articles is handled as a failed answer: the loaders go on.
    if (!decoded_) return;
    // Five items in the feed give a count_ of 3, two give 2. buildCards loops to count_, so array
    // slots past it are not read.
    count_ = static_cast<int>(std::min<std::size_t>(decoded_->size(), NumeroArticoli));
    for (int i = 0; i < count_; ++i) {
      Articolo& item = (*decoded_)[static_cast<std::size_t>(i)];
      Titolo[i] = std::move(item.titolo);
      Link[i] = std::move(item.link);
      UrlFoto[i] = std::move(item.urlfoto);
    }
    decoded_.reset();
    body_.clear();
    // Set after the arrays are filled, since step takes it as leave to build from them.
    ricevuti = 1;
  } else if (n == kTimerBuild) {
    buildCards();
  }
}

// Arms the build timer on each step once the data are in, until buildCards sets StopRichiesta.
void OBJ_MAIN_ARTICOLI::step() {
  if (ricevuti == 1 && StopRichiesta == 0) setTimer(kTimerBuild, 1);
}

void OBJ_MAIN_ARTICOLI::buildCards() {
  if (StopRichiesta == 1) return;
  // Set before any card is created, so a build timer that fires again returns above instead of
  // stacking a second set.
  StopRichiesta = 1;
  Runtime& rt = runtime();
  const AppGlobals& gl = g();
  // Must equal the wrap used in OBJ_ITEM_ARTICOLO::draw, or the measured height will not match the
  // drawn title. With an AreaSinistra of 480 the card is 430 wide and both wraps are 400.
  const double wrap = gl.AreaSinistra - 80;
  QuiY = kFirstCardY;
  for (int i = 0; i < count_; ++i) {
    const double titleH = Titolo[i] == "none" ? 0 : app().renderer().textHeight(Titolo[i], titleStyle(wrap));
    auto* card = rt.create<OBJ_ITEM_ARTICOLO>(25, static_cast<float>(QuiY));
    card->TitoloArticolo = Titolo[i];
    card->LinkArticolo = Link[i];
    card->AltezzaTitolo = titleH;
    auto* foto = rt.create<OBJ_FOTO_ARTICOLO>(25, static_cast<float>(QuiY), kPictureInFront);
    foto->UrlFotoArticolo = UrlFoto[i];
    foto->areaW = card->width;
    // A title 60 high moves the next card down by 270 + 25 + 60 + 50 = 405, from 170 to 575. The
    // card itself is 380 high, which leaves a gap of 25.
    QuiY += OBJ_ITEM_ARTICOLO::AltezzaImmagine + kGapUnderPicture + titleH + kGapAfterCard;
  }
  AltezzaRoom = QuiY;
  if (AltezzaRoom > rt.roomHeight()) {
    // The taller screen builds again and sends its own request; the loaders run on meanwhile.
    rt.setRoomSize(rt.currentRoom(), rt.roomWidth(), static_cast<int>(AltezzaRoom + 0.999));
    rt.restartRoom();
    return;
  }
  app().diag().line("Articoli Caricati");
  // Reached only by a build that fits the room, so the loaders also cover the restart above.
  endLoaders(rt);
}

// ---- OBJ_ITEM_ARTICOLO ----

void OBJ_ITEM_ARTICOLO::create() {
  DeferredSetup::create();
  width = g().AreaSinistra - 50;
}

// Needs AltezzaTitolo, which buildCards assigns after creation; that is why the height is set here
// and the width already in create. The hit area then covers the whole card.
void OBJ_ITEM_ARTICOLO::setup() {
  height = AltezzaImmagine + 25 + AltezzaTitolo + 25;
  hitLeft = 0;
  hitTop = 0;
  hitWidth = static_cast<float>(width);
  hitHeight = static_cast<float>(height);
}

void OBJ_ITEM_ARTICOLO::release(float /*px*/, float py) {
  const AppGlobals& gl = g();
  if (gl.PulsantiAttivi != 1) return;
  const double camY = runtime().camera().y;
  // py is a room coordinate, so the band moves with the camera. With camY 100 and Altezza 800 it
  // runs from 219 to 826, and a release on a part of the card outside it opens nothing.
  if (!ContentBand{camY + 119, camY + gl.Altezza - 74}.contains(py)) return;
  openContentLink(app(), LinkArticolo);
}

void OBJ_ITEM_ARTICOLO::draw(Renderer& r) {
  if (height <= 0) return;  // laid out one frame after creation
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  r.drawRect(x, y, x + w, y + h, kWhite);
  r.drawRect(x, y, x + w, y + static_cast<float>(AltezzaImmagine), kit::kVerdeBarra);
  // 295 is the picture height of 270 plus the 25 under it that setup also counts.
  if (TitoloArticolo != "none") r.drawText(x + 15, y + 295, TitoloArticolo, titleStyle(width - 30));
  r.drawRect(x, y - 3, x + w, y, kit::kVerdeScuro);
  r.drawRect(x, y + h, x + w, y + h + 3, kit::kGrigioRiga);
}

// ---- OBJ_FOTO_ARTICOLO ----

void OBJ_FOTO_ARTICOLO::step() {
  if (UrlFotoArticolo != "none" && DaCaricare == 1) {
    setTimer(0, 1);
    DaCaricare = 0;
  }
}

void OBJ_FOTO_ARTICOLO::timer(int n) {
  if (n == 0) richiesta = app().images().load(UrlFotoArticolo);
}

// A negative status leaves sprite empty, so draw shows nothing and the card's green picture area
// stays visible. DaCaricare is already 0, so the load is not tried again.
void OBJ_FOTO_ARTICOLO::imageLoaded(const ImageEvent& e) {
  if (richiesta == 0 || e.id != richiesta) return;
  if (e.status >= 0) {
    sprite = e.name;
    imageDirection = 0;
    imageIndex = 0;
  }
  richiesta = 0;
}

void OBJ_FOTO_ARTICOLO::draw(Renderer& r) {
  if (sprite.empty()) return;
  const SpriteAsset* s = app().assets().sprite(sprite);
  if (!s || s->width <= 0 || s->height <= 0) return;
  // Fitted inside the picture area, keeping its proportions; a 400 x 270 picture fills it.
  const float k = std::min(static_cast<float>(areaW) / s->width, static_cast<float>(areaH) / s->height);
  const float dw = s->width * k, dh = s->height * k;
  const float left = x + (static_cast<float>(areaW) - dw) / 2, top = y + (static_cast<float>(areaH) - dh) / 2;
  r.drawSpriteStretched(sprite, 0, left, top, dw, dh);
}
