// Small screens that show the kit's widgets together, for tests and tours (numbers 950 and up).
#include <algorithm>

#include "core/app.h"
#include "kit/circle_button.h"
#include "kit/header.h"
#include "kit/style.h"
#include "kit/test/widget_test_screens.h"
#include "kit/list_rows.h"
#include "kit/loaders.h"
#include "kit/overlay_frame.h"
#include "kit/overlay_screen.h"
#include "kit/screen_frame.h"
#include "kit/start_bar.h"

namespace {

// Each number identifies one room and must stay unique among registered rooms.
constexpr ScreenId kProvaMain = 950, kProvaLista = 951, kProvaLoader = 952;

// A main screen: top bar, side menu, header with a picture band, rows, a round button and START.
class OBJ_PROVA_KIT_MAIN final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_PROVA_KIT_MAIN";

  // Lays the page out from top to bottom with quiY as a running cursor: each widget is placed at
  // quiY, then its own height is added for the next one.
  void create() override {
    ScreenFrame::build(*this);
    g().StanzaPrecedente = ROOM_MAIN_HOME;
    ScreenFrame::header(*this, kit::kFucsia, "Kit: rows and bars");
    band_ = PictureBand{"SPR_TESTATA_HOME", 200, kit::kFucsia};
    const float left = 25;
    double quiY = kit::contentTop(g()) + band_.AltezzaImmagineHead;
    // Kept before the cursor moves on, because draw() starts the white page exactly where the
    // picture band ends.
    pageTop_ = quiY;
    auto* title = runtime().create<OBJ_ITEM_TITOLO_SOCIAL>(left, static_cast<float>(quiY));
    title->TestoTitolo = "Perché allenarsi: è più facile così";
    quiY += title->AltezzaPlacca;
    struct Row {
      const char* tipo;
      const char* testo;
      const char* link;
      const char* icona;
    };
    // For a ROOM row the link is a room number written as text, for LINK it is an address, and the
    // SHARE and SCRIPT rows carry "none".
    static constexpr Row kRows[] = {
        {"LINK", "Seguici su Facebook", "https://vivakor.example/facebook", "SPR_FACEBOOK_ICO"},
        {"ROOM", "Consigli del giorno", "62", "SPR_ICO_LENTE"},
        {"SHARE", "Condividi l'app con un amico", "none", "SPR_ICO_INVITA"},
        {"SCRIPT", "Attività della settimana", "none", "SPR_ICO_ATTIVITA"},
        {"ROOM", "Risorse utili e video", "24", "SPR_ICO_PLAY"},
        {"ROOM", "Calendario del programma", "11", "SPR_ICO_CALENDAR_RANGE"},
    };
    for (const Row& r : kRows) {
      // The fields are filled in after the row exists, so nothing that runs during its creation
      // can see them.
      auto* row = runtime().create<OBJ_ITEM_SOCIAL>(left, static_cast<float>(quiY));
      row->TipoItem = r.tipo;
      row->TestoItem = r.testo;
      row->LinkItem = r.link;
      row->SpriteItem = r.icona;
      row->ColoreCerchio = kit::kFucsia;
      row->ColoreIcona = kWhite;
      // The height is read right away; a row that changes its height later is not counted in quiY.
      quiY += row->AltezzaItem;
    }
    runtime().create<OBJ_CERCHIO_BUTTON_ROOM>(0, 0);
    // The position does not matter for START: it draws and tests its presses from the screen
    // height and the camera.
    runtime().create<OBJ_BARRA_START>(0, 0);
    // The extra 100 equals START's default height, which leaves the last row room to scroll clear
    // of the bar.
    contentBottom_ = quiY + 100;
    ScreenFrame::contentHeight(*this, contentBottom_);
  }

  void draw(Renderer& r) override {
    // The band goes first so that the white page, drawn after it, can cover it.
    SCR_DRAW_IMMAGINE_HEAD(*this, band_, r);
    // The page slides over the band as the list scrolls.
    const float bottom = std::max(static_cast<float>(runtime().roomHeight()), runtime().camera().y + runtime().camera().height);
    // The page ends at the room's foot or the camera's, whichever is lower: a room of 1200 seen
    // from 300 with a height of 1024 is painted down to 1324.
    r.drawRect(0, static_cast<float>(pageTop_), static_cast<float>(g().AreaSinistra), bottom, kWhite);
  }

 private:
  PictureBand band_;
  double pageTop_ = 0, contentBottom_ = 0;
};

// An overlay list: a settings-style card with ticks, chevrons and a close button.
class OBJ_PROVA_KIT_LISTA final : public OverlayListScreen {
 public:
  static constexpr const char* kName = "OBJ_PROVA_KIT_LISTA";

  // Fills one card with two titled groups. Between them the rows use kTick, kNoIcon and kChevron,
  // and two labels are much longer than the rest to show how a row treats long text.
  void create() override {
    buildOverlayFrame();
    look.title = "Impostazioni";
    look.buttonText = "CHIUDI";
    addTitle("Audio e voce");
    addRow("Musica durante l'allenamento", 112, OBJ_ITEM_SETTING::kTick);
    addRow("Suoni del respiro", 112, OBJ_ITEM_SETTING::kNoIcon);
    addRow("Voce dell'allenatore: conteggi, consigli e cambi di lato spiegati passo per passo", 112,
           OBJ_ITEM_SETTING::kTick);
    addTitle("Lingua e unità");
    addRow("Lingua / Idioma / Language: italiano, español, english", 112, OBJ_ITEM_SETTING::kChevron);
    addRow("Unità di misura", 112, OBJ_ITEM_SETTING::kChevron);
    addRow("Promemoria giornalieri", 112, OBJ_ITEM_SETTING::kChevron);
    addRow("Termini e condizioni d'uso", 112, OBJ_ITEM_SETTING::kChevron);
    addRow("Informativa sulla privacy", 112, OBJ_ITEM_SETTING::kChevron);
    finishList();
  }
};

// A loader screen: the line under the header and the spinner, ended by a tap on the page.
class OBJ_PROVA_KIT_LOADER final : public Controller {
 public:
  static constexpr const char* kName = "OBJ_PROVA_KIT_LOADER";

  void create() override {
    ScreenFrame::build(*this);
    ScreenFrame::header(*this, kit::kMenuArticoli, "Kit: loaders");
    // A restart keeps the loaders: make them only when none of that kind is there.
    if (runtime().instanceCount(OBJ_LOADER_LINE::kName) == 0) {
      // Each kind of loader is checked on its own, so if one is still there, only the other is
      // made. The line sits at contentTop(), directly under the header band.
      auto* line = runtime().create<OBJ_LOADER_LINE>(0, 0);
      line->LoaderY = kit::contentTop(g());
      line->LoaderW = g().AreaSinistra;
    }
    if (runtime().instanceCount(OBJ_LOADER_SPINNER::kName) == 0) runtime().create<OBJ_LOADER_SPINNER>(0, 0);
  }

  void globalRelease(float x, float y) override {
    // Only a tap inside the column and below 400 ends the loaders, so touching the header leaves
    // them running.
    if (x < g().AreaSinistra && y > 400) endLoaders(runtime());
  }
};

// Registers a controller and its room in one go. T must have a kName: the same string registers
// the class and is what the room uses to find its controller, so the two cannot differ.
template <class T>
void addScreen(App& app, ScreenId number, const char* room) {
  app.runtime().registerClass<T>(T::kName);
  app.runtime().registerRoom(RoomInfo{number, room, T::kName, 0, 0, kWhite});
}

}  // namespace

void registerKitWidgetTestScreens(App& app) {
  addScreen<OBJ_PROVA_KIT_MAIN>(app, kProvaMain, "ROOM_PROVA_KIT_MAIN");
  addScreen<OBJ_PROVA_KIT_LISTA>(app, kProvaLista, "ROOM_PROVA_KIT_LISTA");
  addScreen<OBJ_PROVA_KIT_LOADER>(app, kProvaLoader, "ROOM_PROVA_KIT_LOADER");
}
