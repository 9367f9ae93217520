#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

// A scratch folder for a run, removed afterwards. It sits in memory when the machine offers
// it: the stores flush every write to the disk, and these runs write thousands of them.
struct ScratchDir {
  explicit ScratchDir(std::string_view tag) {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) base = "/dev/shm";
    path = base / ("vivakor-" + std::string(tag) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::filesystem::path path;
};
