#pragma once
#include <array>
#include <string>

#include "core/app_object.h"
#include "engine/hit_rect.h"
#include "platform/color.h"

// The numeric keypads on which the user types one body value. All five share one layout,
// computed at creation from the panel width S and the key height, and one release handler;
// the variants differ only in S, the key height, the feet-and-inches fields and what OK records.

struct KeypadLayout {
  float S = 0, keyW = 0, keyH = 0, marginX = 0, firstY = 0;
  std::array<HitRect, 10> digits;  // by digit
  HitRect point, ok, reset, close, units;
  float typedY = 0, promptY = 0;
  // Feet-and-inches keypad only.
  HitRect feet, inches;
  float fieldTextY = 0;

  // `keyH` <= 0 gives square keys.
  static KeypadLayout compute(float S, float keyH, float altezza, bool feetInches);
};

class NumericKeypad : public AppObject {
 public:
  // Under the top bar and the header (lower depth is in front): the back arrow stays visible.
  static constexpr int kDepth = 5;

  std::string CosaModifico;  // "PesoInKg", "AltezzaInCm" or "EtaInAnni"; set by the opener
  std::string Testo;         // the prompt; set by the opener
  double SpazioDisponibile = 450;
  std::string Numero;        // typed so far
  std::string TxtCambiaUnita;

  void create() override;
  void globalRelease(float x, float y) override;
  void drawGui(Renderer& r) override;

  const KeypadLayout& layout() const { return layout_; }

 protected:
  enum class Kind { Metric, Pound, FeetInches };
  NumericKeypad(Kind kind, bool fullWidth, bool tenthKeys) : kind_(kind), fullWidth_(fullWidth), tenthKeys_(tenthKeys) {}
  // The text the keys type into.
  virtual std::string& field() { return Numero; }
  // Tested after the close square, before the units button.
  virtual void fieldTaps(float, float) {}
  virtual void drawFields(Renderer&) {}
  virtual void drawTyped(Renderer& r);
  // OK's writes for the typed value v.
  // Whether every file of the entry reached the disk.
  virtual bool record(double v);

  KeypadLayout layout_;

 private:
  void pressOk();
  Kind kind_;
  bool fullWidth_;
  bool tenthKeys_;  // key height Altezza / 10 instead of square keys
};

// Kilograms, centimetres or years, over the content column.
class OBJ_DIETA_TASTIERINO_NUMERICO final : public NumericKeypad {
 public:
  static constexpr const char* kName = "OBJ_DIETA_TASTIERINO_NUMERICO";
  OBJ_DIETA_TASTIERINO_NUMERICO() : NumericKeypad(Kind::Metric, false, false) {}
};

// Kilograms across the whole screen (the weight chart).
class OBJ_DIETA_TASTIERINO_NUMERICO_BIG final : public NumericKeypad {
 public:
  static constexpr const char* kName = "OBJ_DIETA_TASTIERINO_NUMERICO_BIG";
  OBJ_DIETA_TASTIERINO_NUMERICO_BIG() : NumericKeypad(Kind::Metric, true, true) {}
};

// Pounds, over the content column.
class OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO final : public NumericKeypad {
 public:
  static constexpr const char* kName = "OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO";
  OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO() : NumericKeypad(Kind::Pound, false, false) {}
};

// Pounds across the whole screen. Its keys are a tenth of the screen high like the metric big
// keypad's: square keys would push its close square onto the units button, and on wider screens
// its prompt off the top.
class OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG final : public NumericKeypad {
 public:
  static constexpr const char* kName = "OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG";
  OBJ_DIETA_TASTIERINO_NUMERICO_ANGLO_BIG() : NumericKeypad(Kind::Pound, true, true) {}
};

// A height in feet and inches, typed into two fields; the selected one takes the keys.
class OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN final : public NumericKeypad {
 public:
  static constexpr const char* kName = "OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN";
  std::string NumeroFT, NumeroIN;
  std::string QualeCampo = "FT";
  OBJ_DIETA_TASTIERINO_NUMERICO_FT_IN() : NumericKeypad(Kind::FeetInches, false, false) {}

 protected:
  std::string& field() override { return QualeCampo == "IN" ? NumeroIN : NumeroFT; }
  void fieldTaps(float x, float y) override;
  void drawFields(Renderer& r) override;
  void drawTyped(Renderer& r) override;
  bool record(double v) override;
};

void registerKeypads(App& app);
