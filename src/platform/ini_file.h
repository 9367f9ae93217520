#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/diagnostics.h"

// An INI file opened, read or written, and closed within one handler.
// A missing file, section or key reads as the caller's default. Writes are kept in memory and
// reach the disk atomically (temporary file in the same folder, flush, rename) at close(),
// which the destructor also runs. Any text round-trips exactly, including line breaks, '=',
// '[' and a leading ';': a value can never add a key or a section.
// A file with lines it cannot read (a NUL or other control byte, a section mark never closed)
// is damaged: those lines are skipped, every other key still reads, and the next save keeps the
// damaged file beside the fresh one (NAME.unreadable-<asideTag>) before writing.
// How one value is kept on its line: ordinary values as they are, others escaped.
namespace ini_value {
std::string encode(std::string_view value);
std::string decode(std::string_view stored);
}  // namespace ini_value

class IniFile {
 public:
  explicit IniFile(Diagnostics& diag);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Returns whether the file existed and could be read whole; the object is usable either way.
  bool open(const std::filesystem::path& path, std::string_view asideTag = {});
  // Writes what changed; false when that write failed (one diagnostic line names the file).
  bool close();
  bool isOpen() const { return open_; }
  // Why the file read is not whole (empty when it is); a caller that finds one of its values
  // spoiled marks the file so the next save keeps it aside too.
  const std::string& damage() const { return damage_; }
  void markDamaged(std::string_view why);

  std::string readText(std::string_view section, std::string_view key, std::string_view def) const;
  double readNumber(std::string_view section, std::string_view key, double def) const;
  // A count the file gives of its own rows, 0 when missing or negative. Above `most`, more than its
  // format holds, it is cut to the last row up to `most` that `rowExists` finds, with a line saying so.
  int readCount(std::string_view section, std::string_view key, int most,
                const std::function<bool(int)>& rowExists) const;
  // The same for rows that are the sections "1" .. N.
  int readCount(std::string_view section, std::string_view key, int most) const;
  void writeText(std::string_view section, std::string_view key, std::string_view value);
  void writeNumber(std::string_view section, std::string_view key, double value);
  bool keyExists(std::string_view section, std::string_view key) const;
  bool sectionExists(std::string_view section) const;
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(std::string_view section) const;
  void deleteSection(std::string_view section);
  void deleteKey(std::string_view section, std::string_view key);

  static bool exists(const std::filesystem::path& path);

  // The file's text form, as open() reads and close() writes it (tests, fuzzing); false when
  // some lines could not be read.
  bool loadText(std::string_view text);
  std::string toText() const;

 private:
  bool save();
  Diagnostics& diag_;
  std::filesystem::path path_;
  std::string asideTag_, damage_;
  bool open_ = false, dirty_ = false;
  // section -> key -> value, in file order where it matters little; sections kept sorted.
  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> data_;
  std::vector<std::string> sectionOrder_;
};
