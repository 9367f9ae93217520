#pragma once
#include <string>

#include "core/app_object.h"

// The exercise animations OBJ_ANIMAZIONE_1 .. _4, played from the exercise's image strips. Each
// completed movement adds 1 to GlobalRipetizioniEffettuate (the counter of a counted exercise);
// the animation also plays the repetition sound, the hold cues and the breathing guide.
// Creators set the fields right after creating it; they hold from the first tick on.
class ExerciseAnimation : public AppObject {
 public:
  std::string TipoEsecuzione = "Tempo";  // or "Ripetizioni"
  double ContrazioneInizio = 0;          // start hold, seconds (kind 1)
  double ContrazioneFine = 0;            // end hold, seconds (kind 1)
  int TipoRespiro = 0;                   // 0 none, 1 paced cues, 2 fast loop, 3 deep loop
  int OrdineRespiro = 0;                 // 0: out on the way to the end position, 1: the reverse
  int SequenzaInversa = 0;               // 1: a repetition is counted on the return to the start
  std::string lato;                      // "", "dx" or "sx"
  // Set by an execution screen whose exercise ended: the breathing guide starts nothing more
  // while the ripple runs.
  bool Muto = false;

  void create() override;
  void step() override;
  void timer(int n) override;
  void draw(Renderer&) override {}  // drawn in the screen-space layer
  void drawGui(Renderer& r) override;

  int frame() const { return static_cast<int>(imageIndex); }

 protected:
  // Kind-specific movement of one tick over a strip of `frames` frames.
  virtual void tick(int frames) = 0;
  // Chooses the strip to show before the tick (kinds 2 and 3).
  virtual void prepare() {}
  virtual int firstCueFrame() const { return 1; }
  virtual int secondCueFrame(int frames) const { return frames - 1; }
  // Kind 3 breathes out on cue 1 and in on cue 2 whatever OrdineRespiro says.
  virtual bool fixedBreathOrder() const { return false; }
  virtual int inhalePriority() const { return 2; }
  // Timer 0 and 1 end the start and end holds (kind 1).
  virtual void holdEnded(int n) { (void)n; }

  void countRepetition();
  // Kinds 2 and 3: a strip played forward to its last frame and back (`ritorno` marks the way
  // back); says when this tick arrived at either end. The caller switches strips at the start.
  enum class Turn { None, BackAtStart, AtEnd };
  Turn forwardAndBack(int frames, int& ritorno);
  bool stripExists(const std::string& name) const;

  int createdOn_ = -1;
  std::string contrazione_, movimento_;  // hold cues in the language of the creation

 private:
  void breathingCue(bool first);
  bool breathingAllowed() const;
  bool cue1Armed_ = false, cue2Armed_ = false;
};

// Ping-pong with optional holds at both ends.
class OBJ_ANIMAZIONE_1 final : public ExerciseAnimation {
 public:
  static constexpr const char* kName = "OBJ_ANIMAZIONE_1";
  int PrimaFatta = 0;
  int SoundContrazioneAttivo = 0, SoundMovimentoAttivo = 0;  // which hold cue played last

 protected:
  void tick(int frames) override;
  void holdEnded(int n) override;
  int firstCueFrame() const override { return ContrazioneInizio > 0 ? 2 : 1; }
  int secondCueFrame(int frames) const override { return ContrazioneFine > 0 ? frames - 2 : frames - 1; }

 private:
  void beginHold(int n, double seconds);
  int holding_ = -1;  // timer of the hold under way
};

// Two strips alternated, each forward and back.
class OBJ_ANIMAZIONE_2 final : public ExerciseAnimation {
 public:
  static constexpr const char* kName = "OBJ_ANIMAZIONE_2";
  int PrimaFatta = 0;
  int ritorno = 0;

 protected:
  void prepare() override;
  void tick(int frames) override;

 private:
  std::string a_, b_, forLato_, forId_;
  bool onB_ = false;
};

// Three strips in the order A, B, A, C.
class OBJ_ANIMAZIONE_3 final : public ExerciseAnimation {
 public:
  static constexpr const char* kName = "OBJ_ANIMAZIONE_3";
  int ritorno = 0;
  int cambio = 0;  // 0 while B follows the next A, 1 while C does

 protected:
  void prepare() override;
  void tick(int frames) override;
  bool fixedBreathOrder() const override { return true; }
  int inhalePriority() const override { return 4; }

 private:
  std::string strips_[3];
  int current_ = 0;  // 0 A, 1 B, 2 C
  bool named_ = false;
};

// One strip looped forward.
class OBJ_ANIMAZIONE_4 final : public ExerciseAnimation {
 public:
  static constexpr const char* kName = "OBJ_ANIMAZIONE_4";

 protected:
  void tick(int frames) override;
};

// Creates "OBJ_ANIMAZIONE_<kind>" at (x, y); nullptr for a kind without an animation.
ExerciseAnimation* createExerciseAnimation(App& app, int kind, float x, float y, int depth = 0);

void registerAnimations(App& app);
