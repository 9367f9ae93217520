#pragma once
#include "core/app_object.h"

// The player's timers. Each player screen creates exactly one of the three; each adds the debug
// skip control when created (debug mode). The two countdowns keep their frames left in `timer`,
// which others may write: the Increase Rest band adds to it, the debug skip sets it to 1.

// The countdown model: one frame after creation GlobalSecondoCorrente takes the seconds and the
// count the seconds x 30 frames; every frame GlobalSecondoCorrente := the count / 30 rounded
// (before the frame's decrement), then the count drops by 1 until it has gone below 0, where it
// holds at 0. The clock ticks 15 frames after the start and then every 31 frames.
class PlayerCountdown : public AppObject {
 public:
  int shownSeconds() const;  // the count / 30, rounded
  int frames() const { return count_; }

  void create() override;
  void step() override;
  void timer(int n) final;

 protected:
  virtual double seconds() const = 0;
  virtual void makeRing() = 0;
  // `timer` of the derived classes (a field of that name hides the event handler there).
  int count_ = 0;

 private:
  bool running_ = false;
  bool started_ = false;
};

// The rest countdown of the get-ready screen, its seconds over the blue ring in the screen-space
// layer.
class OBJ_TIMER_PREPARATI final : public PlayerCountdown {
 public:
  static constexpr const char* kName = "OBJ_TIMER_PREPARATI";
  double SecondiPausa = 0;
  int& timer = count_;

  void drawGui(Renderer& r) override;

 protected:
  double seconds() const override { return SecondiPausa; }
  void makeRing() override;
};

// The work countdown of a timed exercise, its seconds on the green ring at the top left.
class OBJ_TIMER_ESECUZIONE final : public PlayerCountdown {
 public:
  static constexpr const char* kName = "OBJ_TIMER_ESECUZIONE";
  double SecondiEsecuzione = 0;
  int& timer = count_;

  void draw(Renderer& r) override;

 protected:
  double seconds() const override { return SecondiEsecuzione; }
  void makeRing() override;
};

// The repetition counter of a counted exercise: it counts nothing itself (the animation does) and
// draws done/target on the green ring.
class OBJ_CONTATORE_ESECUZIONE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_CONTATORE_ESECUZIONE";
  int NumeroRipetizioni = 0;

  void create() override;
  void timer(int n) override;
  void draw(Renderer& r) override;

  float figureScale() const { return scale_; }

 private:
  // The text drawn and its scale, worked out again only when the count changes.
  int shownDone_ = -1, shownTarget_ = -1;
  char text_[32] = "";
  float scale_ = 0.9f;
};

// Timer rings: pictures turning counterclockwise by 1 degree a frame.
class OBJ_CERCHIO_AZZURRO final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_CERCHIO_AZZURRO";
  void step() override { rotation += 1; }
  void draw(Renderer&) override {}
  void drawGui(Renderer& r) override;
};

class OBJ_CERCHIO_VERDE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_CERCHIO_VERDE";
  void step() override { rotation += 1; }
  void draw(Renderer& r) override;
};

// Where the timers stand.
namespace player {
inline constexpr float kRestRingY = 300;  // centre of the rest seconds, in the get-ready panel
inline constexpr float kWorkRingX = 115, kWorkRingY = 190;
// The width the figures may take inside the green ring (its inner edge is 75 from the centre).
inline constexpr float kWorkRingRoom = 130;
}  // namespace player

void registerPlayerTimers(App& app);
