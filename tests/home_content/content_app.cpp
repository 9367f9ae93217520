/*
 * Prepares inputs for the content screen tests: a copy of the shipped settings with another feed
 * host, and plain PNG pictures built in memory.
 */
#include "content_app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <vector>

std::filesystem::path settingsWithFeedHost(const std::filesystem::path& folder, const std::string& feedHost) {
  std::ifstream in(TestApp::shippedData() / "settings.ini");
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  const std::string key = "feed_host = ";
  // The key has to be in the shipped file in exactly this form; its value runs to the end of the
  // line.
  const auto at = s.find(key);
  const auto end = s.find('\n', at);
  s.replace(at + key.size(), end - at - key.size(), feedHost);
  std::filesystem::create_directories(folder);
  const auto file = folder / "settings.ini";
  std::ofstream(file) << s;
  return file;
}

std::string pngBytes(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 60, 255));
  std::vector<char> buf(4 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  IMG_SavePNG_RW(s, rw, 0);
  // The write position is the PNG's length; the rest of the buffer is unused.
  const auto size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buf.data(), static_cast<std::size_t>(size));
}
