#pragma once
#include <string>
#include <string_view>

#include "core/app_object.h"
#include "engine/hit_rect.h"
#include "kit/text_fit.h"

// The inbox's cards and the action rows that answer each kind of request.

struct TxtPopRichiesta {
  std::string TxtScrive;
};
TxtPopRichiesta SCR_TXT_POP_RICHIESTA(std::string_view lingua);
struct TxtVuoi {
  std::string TxtAccetto, TxtRifiuto, TxtMessage, TxtMancaDestinatario;
};
TxtVuoi SCR_TXT_VUOI(std::string_view lingua);
struct TxtAccettato {
  std::string TxtConferma, TxtCoachInserito, TxtCoachPresente, TxtMancaDestinatario;
};
TxtAccettato SCR_TXT_ACCETTATO(std::string_view lingua);
struct TxtValuta {
  std::string Txt1Punto, Txt2Punti, Txt3Punti, TxtMancaDestinatario;
};
TxtValuta SCR_TXT_VALUTA(std::string_view lingua);
struct TxtPunti {
  std::string TxtIncassa;
};
TxtPunti SCR_TXT_PUNTI(std::string_view lingua);
struct TxtLetto {
  std::string TxtLetto;
};
TxtLetto SCR_TXT_LETTO(std::string_view lingua);
struct TxtLoadingPoint {
  std::string TxtControllando;
};
TxtLoadingPoint SCR_TXT_LOADING_POINT(std::string_view lingua);

// One received request: sender, message, and 30 frames after it is filled the sender's picture
// and the action row its data word calls for.
class OBJ_POP_RICHIESTA final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_POP_RICHIESTA";
  static constexpr int kPictureTimer = 0, kActionTimer = 1;
  static constexpr int kActiveFrames = 30;
  static constexpr float kHeight = 230;

  std::string NomeAmico = "Nessuno";
  std::string IdMittente = "0000";
  std::string MessageAmico = "Messaggio";
  std::string Data = "ZZZ";
  std::string RichiestaId;

  void create() override;
  void step() override;
  void timer(int n) override;
  void draw(Renderer& r) override;

 private:
  bool armed_ = false;
  TxtPopRichiesta txt_;
  kit::TextFitter name_, nameOnly_, says_, message_;
};

// Base of the action rows: a strip the screen wide and 60 high at the bottom of its card.
class RequestAction : public AppObject {
 public:
  static constexpr float kHeight = 60;
  static constexpr int kReplyTimer = 0;
  static constexpr int kReplyFrames = 10;

  std::string IdMittente;
  std::string RichiestaId;

  void globalRelease(float x, float y) override;

  // A button of the strip, in content coordinates.
  struct Button : HitRect {
    Color colour;
    std::string label;
  };

 protected:
  // A counted release on the strip, in content coordinates.
  virtual void released(float x, float y) = 0;
  // Button boxes, in content x.
  Button button(float left, float width, Color colour, std::string label) const {
    return {{x + left, y, x + left + width, y + kHeight}, colour, std::move(label)};
  }
  void drawButtons(Renderer& r, std::initializer_list<const Button*> buttons) const;
  // Graph DELETE of the request; false (nothing sent) when its id is unusable.
  bool consume();
  // The read plate over the card, and the row goes.
  void removeRow();
  // The sender to reply to; empty when missing or unusable.
  std::string recipient() const;
};

// Invitation: Accept (reply "accettato" 10 frames later) or Reject.
class OBJ_VUOI final : public RequestAction {
 public:
  static constexpr const char* kName = "OBJ_VUOI";
  void create() override;
  void timer(int n) override;
  void draw(Renderer& r) override;

 protected:
  void released(float x, float y) override;

 private:
  Button accept() const;
  Button reject() const;
  TxtVuoi txt_;
};

// Acceptance: Confirm adds the sender to the coach list.
class OBJ_ACCETTATO final : public RequestAction {
 public:
  static constexpr const char* kName = "OBJ_ACCETTATO";
  void create() override;
  void draw(Renderer& r) override;

 protected:
  void released(float x, float y) override;

 private:
  TxtAccettato txt_;
};

// Rating request: 1, 2 or 3 UP points, sent 10 frames after the last choice.
class OBJ_VALUTA final : public RequestAction {
 public:
  static constexpr const char* kName = "OBJ_VALUTA";
  int Valutazione = 2;
  void create() override;
  void timer(int n) override;
  void draw(Renderer& r) override;

 protected:
  void released(float x, float y) override;

 private:
  Button choice(int points) const;
  TxtValuta txt_;
};

// Award: Earn Points adds them to PuntiUP.
class OBJ_PUNTI final : public RequestAction {
 public:
  static constexpr const char* kName = "OBJ_PUNTI";
  int Punti = 1;
  void create() override;
  void draw(Renderer& r) override;

 protected:
  void released(float x, float y) override;

 private:
  TxtPunti txt_;
};

// Over a card whose request has been answered.
class OBJ_LETTO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_LETTO";
  void create() override;
  void draw(Renderer& r) override;

 private:
  TxtLetto txt_;
};

// A loading label (no screen creates it).
class OBJ_LOADING_POINT final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_LOADING_POINT";
  void create() override;
  void draw(Renderer& r) override;

 private:
  TxtLoadingPoint txt_;
};
