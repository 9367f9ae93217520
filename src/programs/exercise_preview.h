#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "kit/overlay_screen.h"
#include "kit/style.h"

class ExerciseAnimation;

// The exercise previews: the animation on a fixed panel, the exercise's name, its description
// and tips below (scrolling when long), and a column of buttons that play its voice clips.
class ExercisePreview : public OverlayScreen {
 public:
  static constexpr Color kSfondo = kit::kGrigioPerla;
  static constexpr const char* kSprPulsanteAudio = "SPR_VOCE_ON";
  static constexpr float kLineSep = 35;
  static constexpr float kPanelTop = 40, kPanelH = 300;
  static constexpr float kTitleTop = 365;  // 40 + 300 + 25
  static constexpr float kButtonSize = 50, kButtonTop = 60, kButtonStep = 60;

  struct ClipButton {
    std::string clip;
    float x = 0, y = 0;  // top left, screen space
    float alpha = 1;
  };

  void create() override;
  void globalPress(float x, float y) override;
  void globalRelease(float x, float y) override;
  void touchCancel() override;
  void draw(Renderer& r) override;
  void drawGui(Renderer& r) override;

  const std::vector<ClipButton>& buttons() const { return buttons_; }
  const std::string& title() const { return title_; }
  const std::string& text() const { return text_; }
  double contentHeight() const { return contentH_; }
  ExerciseAnimation* animation() const { return animation_; }

 protected:
  struct Kind {
    bool nameClip;       // a fourth button speaks the exercise's name
    bool silenceFirst;   // every sound stops before a clip plays
  };
  explicit ExercisePreview(Kind kind) : kind_(kind) {}
  // The id of row GlobalNumeroEsercizio of the list this preview belongs to.
  virtual std::string rowExerciseId() = 0;

 private:
  ClipButton* buttonAt(float x, float y);
  float wrap() const;

  Kind kind_;
  std::vector<ClipButton> buttons_;
  std::string title_, text_;
  float titleH_ = 0;
  double contentH_ = 0;
  ExerciseAnimation* animation_ = nullptr;
};

// Screen 39: an exercise of the current program day.
class OBJ_ANTEPRIMA final : public ExercisePreview {
 public:
  static constexpr const char* kName = "OBJ_ANTEPRIMA";
  OBJ_ANTEPRIMA() : ExercisePreview({.nameClip = false, .silenceFirst = false}) {}

 protected:
  std::string rowExerciseId() override;
};

// Screen 40: an exercise of the catalogue.
class OBJ_ANTEPRIMA_ELENCO final : public ExercisePreview {
 public:
  static constexpr const char* kName = "OBJ_ANTEPRIMA_ELENCO";
  OBJ_ANTEPRIMA_ELENCO() : ExercisePreview({.nameClip = true, .silenceFirst = true}) {}

 protected:
  std::string rowExerciseId() override;
};
