#pragma once
#include <string>
#include <string_view>

#include "kit/list_rows.h"

// The rows of a program calendar: section titles and days.

struct TxtItemGiornoProgramma {
  std::string TxtGiorno;
  std::string TxtMessaggio;  // the locked-day message
};
TxtItemGiornoProgramma SCR_TXT_ITEM_GIORNO_PROGRAMMA(std::string_view lingua);

// A day: its state circle, "DAY n", its phrase and minutes. Opens the day, or the locked-day toast.
class OBJ_ITEM_GIORNO_PROGRAMMA final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_ITEM_GIORNO_PROGRAMMA";
  static constexpr double kLineSep = 30;

  int NumeroGiorno = 0;
  int IdGiorno = 0;
  std::string IdProgramma = "none";
  int EsecizioSingolo = 0;
  int ElementoCorrente = 0;
  std::string Frase = "none";
  double AltezzaFrase = 0;
  int GiornoSbloccato = 1;
  double Durata = 0;
  double MargineItem = 120;

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

  double height() const { return height_; }
  int verifiedMinutes() const { return verified_; }
  // The phrase's height as the calendar measures it.
  static double measure(Renderer& r, std::string_view frase, double areaSinistra);

 protected:
  void setup() override;

 private:
  TxtItemGiornoProgramma txt_;
  double height_ = 120;
  int verified_ = 0;
  float fraseScale_ = 1;  // below 1 for a phrase longer than the room right of the circle
  std::string label_, minutes_;
};

// An older calendar row that no program screen creates: "Frequenza Consigliata" over seven locked
// weekday circles on a dark plate, 200 high. A release opens the day like a day row, always on
// the day screen (13), without changing GlobalElementoCorrente; debug mode opens no locked day.
class OBJ_ITEM_FREQUENZA_PROGRAMMA final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_ITEM_FREQUENZA_PROGRAMMA";
  static constexpr const char* kTitolo = "Frequenza Consigliata";  // the same in every language
  static constexpr double kAltezza = 200;

  std::string IdProgramma = "none";
  int IdGiorno = 0;
  int GiornoSbloccato = 1;

  void create() override;
  void globalRelease(float x, float y) override;
  void draw(Renderer& r) override;

  double height() const { return height_; }

 protected:
  void setup() override { height_ = kAltezza; }

 private:
  TxtItemGiornoProgramma txt_;
  double height_ = 0;
};

// A section title, 80 high; no taps.
class OBJ_ITEM_TITOLO_PROGRAMMA final : public DeferredSetup {
 public:
  static constexpr const char* kName = "OBJ_ITEM_TITOLO_PROGRAMMA";
  std::string Frase = "none";
  double AltezzaItem = 80;

  void draw(Renderer& r) override;
  double height() const { return height_; }

 protected:
  void setup() override { height_ = AltezzaItem; }

 private:
  double height_ = 80;
};
