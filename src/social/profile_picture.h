#pragma once
#include <string>

#include "core/app_object.h"

// The social network's public profile picture of a user, loaded 10 frames after the id is set;
// the placeholder stands until it has loaded, and stays when the load fails. Only a usable id
// is ever loaded.
class ProfilePicture : public AppObject {
 public:
  static constexpr int kLoadTimer = 0;
  static constexpr int kLoadFrames = 10;
  static constexpr const char* kPlaceholder = "SPR_FOTO_PROFILO";

  // Its place: a loaded picture larger than this is scaled down to fit, keeping its proportions.
  float placeW = 64, placeH = 64;

  void step() override;
  void timer(int n) override;
  void imageLoaded(const ImageEvent& e) override;
  void draw(Renderer& r) override;

  const std::string& picture() const { return loaded_; }
  int loadRequest() const { return request_; }

 protected:
  virtual const std::string& userId() const = 0;
  virtual bool forgetsAtFirstNotice() const { return false; }
  void drawPicture(Renderer& r, float px, float py);

 private:
  bool armed_ = false, done_ = false;
  int request_ = 0;
  std::string loaded_;
};

// OBJ_FOTO_PROFILO: the sender's picture on a request card, the coach's on a coach plate.
class OBJ_FOTO_PROFILO final : public ProfilePicture {
 public:
  static constexpr const char* kName = "OBJ_FOTO_PROFILO";
  std::string friendID = "0000";

 protected:
  const std::string& userId() const override { return friendID; }
};

// A coach's picture with the coach's id beside it (no screen creates it).
class OBJ_COACH_PROFILE final : public ProfilePicture {
 public:
  static constexpr const char* kName = "OBJ_COACH_PROFILE";
  std::string IdCoach = "0000";
  void draw(Renderer& r) override;

 protected:
  const std::string& userId() const override { return IdCoach; }
  bool forgetsAtFirstNotice() const override { return true; }
};

// Draws an id and its image only (no screen creates it).
class OBJ_PICTURE final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_PICTURE";
  std::string IdMittente = "0000";
  void draw(Renderer& r) override;
};

// Creates one coach picture per id of ListaCoach, all at (15, 71) (no screen creates it).
class OBJ_ELENCO_COACH final : public AppObject {
 public:
  static constexpr const char* kName = "OBJ_ELENCO_COACH";
  void create() override;
};
