#include "platform/ini_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>

// UTF-8 passes through untouched; the template bodies are compiled here rather than linked.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "platform/numbers.h"
#include "platform/text_file.h"

// ---- value escaping ----
// Ordinary values are stored as they are, so shipped files stay plain INI. A value that INI
// could not hold exactly (line breaks, control bytes, spaces at its ends, a leading comment or
// section mark, or our own escape mark) is stored as '\' + an escaped form on one line.
namespace {

constexpr char kEscapeMark = '\\';

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool needsEscape(std::string_view v) {
  if (v.empty()) return false;
  char first = v.front();
  if (first == ';' || first == '#' || first == '[' || first == kEscapeMark || first == ' ' || v.back() == ' ')
    return true;
  if (v.starts_with("<<<")) return true;
  for (char c : v)
    if (isControl(static_cast<unsigned char>(c))) return true;
  return false;
}

std::string escapeValue(std::string_view v) {
  if (!needsEscape(v)) return std::string(v);
  std::string out(1, kEscapeMark);
  for (std::size_t i = 0; i < v.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(v[i]);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == ' ' && (i == 0 || i + 1 == v.size())) {
      out += "\\s";  // INI readers trim spaces at a value's ends
    } else if (isControl(c)) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string unescapeValue(std::string_view v) {
  if (v.empty() || v.front() != kEscapeMark) return std::string(v);
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 1; i < v.size(); ++i) {
    char c = v[i];
    if (c != '\\' || i + 1 == v.size()) {
      out += c;
      continue;
    }
    char e = v[++i];
    switch (e) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 's': out += ' '; break;
      case 'x':
        if (i + 2 < v.size() && hexDigit(v[i + 1]) >= 0 && hexDigit(v[i + 2]) >= 0) {
          out += static_cast<char>(hexDigit(v[i + 1]) * 16 + hexDigit(v[i + 2]));
          i += 2;
          break;
        }
        [[fallthrough]];
      default:  // not ours: keep it as written
        out += '\\';
        out += e;
    }
  }
  return out;
}

// Section and key names come from the app, but one that INI cannot hold would silently make
// another key or section, so such a write is refused.
bool storableName(std::string_view name, bool isSection) {
  if (name.empty()) return isSection;
  if (name.starts_with("\xEF\xBB\xBF")) return false;  // would read as the file's byte-order mark
  if (name.front() == ' ' || name.back() == ' ' || name.front() == ';' || name.front() == '#' ||
      name.front() == '[')
    return false;
  for (char c : name) {
    if (isControl(static_cast<unsigned char>(c))) return false;
    if (isSection ? c == ']' : c == '=') return false;
  }
  return true;
}

std::string numberForFile(double value) {
  if (!std::isfinite(value)) return "0";
  if (std::fabs(value) < 1e15 && value == std::floor(value)) return numberToText(value);
  // Shortest text that reads back exactly; a huge value keeps every digit.
  std::string out(400, '\0');
  auto [end, ec] = std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::fixed);
  if (ec != std::errc()) return numberToText(value);
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

}  // namespace

// ---- IniFile ----

IniFile::IniFile(Diagnostics& diag) : diag_(diag) {}

IniFile::~IniFile() { (void)close(); }

bool IniFile::exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string ini_value::encode(std::string_view value) { return escapeValue(value); }
std::string ini_value::decode(std::string_view stored) { return unescapeValue(stored); }

bool IniFile::open(const std::filesystem::path& path, std::string_view asideTag) {
  (void)close();
  path_ = path;
  asideTag_ = asideTag;
  open_ = true;
  if (!exists(path)) return false;
  if (!loadText(readTextFile(path))) {
    diag_.line("INI danneggiato: " + path.filename().string() + " (" + damage_ + "), le altre chiavi restano");
    return false;
  }
  return true;
}

void IniFile::markDamaged(std::string_view why) {
  if (damage_.empty()) damage_ = why;
  if (open_) dirty_ = true;
}

namespace {

// Lines INI would misread: a NUL ends the text for the parser and a section mark never closed
// swallows the lines after it, so both would hide keys that are still intact.
std::string withoutUnreadableLines(std::string_view text, std::string& damage) {
  std::string out;
  out.reserve(text.size());
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    std::string_view body = line;
    if (body.ends_with('\r')) body.remove_suffix(1);
    const std::size_t first = body.find_first_not_of(" \t");
    bool control = false;
    for (char c : body) control = control || (c != '\t' && c != '\r' && isControl(static_cast<unsigned char>(c)));
    const bool openSection =
        first != std::string_view::npos && body[first] == '[' && body.find(']', first) == std::string_view::npos;
    if (control || openSection) {
      if (damage.empty()) damage = "riga " + std::to_string(number) + (control ? ": byte di controllo" : ": [ non chiusa");
      continue;
    }
    out.append(line);
    out += '\n';
  }
  return out;
}

}  // namespace

bool IniFile::loadText(std::string_view text) {
  data_.clear();
  sectionOrder_.clear();
  damage_.clear();
  const std::string readable = withoutUnreadableLines(text, damage_);
  CSimpleIniCaseA ini(true, false, false);
  if (ini.LoadData(readable.data(), readable.size()) < 0) {
    damage_ = "non leggibile";
    return false;
  }
  CSimpleIniCaseA::TNamesDepend sections;
  ini.GetAllSections(sections);
  sections.sort(CSimpleIniCaseA::Entry::LoadOrder());
  // A damaged file can yield names no app code uses and INI could not write back (a section
  // name across lines, a key with control bytes); they are left out rather than turned into
  // other sections. Keys before any section only count when there are some.
  for (const auto& s : sections) {
    if (!storableName(s.pItem, true)) continue;
    std::map<std::string, std::string, std::less<>> keys;
    if (const auto* section = ini.GetSection(s.pItem))
      for (const auto& [k, v] : *section)
        if (storableName(k.pItem, false)) keys.emplace(k.pItem, unescapeValue(v));
    if (!*s.pItem && keys.empty()) continue;
    data_.emplace(s.pItem, std::move(keys));
    // Keys without a section can only be written at the top, so that is where they stand.
    sectionOrder_.emplace(*s.pItem ? sectionOrder_.end() : sectionOrder_.begin(), s.pItem);
  }
  return damage_.empty();
}

bool IniFile::close() {
  bool saved = !(open_ && dirty_) || save();
  if (!saved) diag_.line("INI non salvato: " + path_.filename().string());
  open_ = dirty_ = false;
  data_.clear();
  sectionOrder_.clear();
  damage_.clear();
  return saved;
}

bool IniFile::save() {
  if (damage_.empty() || !exists(path_)) return writeFileAtomically(path_, toText());
  return replaceKeepingAside(path_, toText(), asideTag_, "INI: " + damage_, diag_);
}

std::string IniFile::toText() const {
  CSimpleIniCaseA ini(true, false, false);
  for (const auto& name : sectionOrder_) {
    auto it = data_.find(name);
    if (it == data_.end()) continue;
    ini.SetValue(name.c_str(), nullptr, nullptr);  // keeps an empty section
    for (const auto& [k, v] : it->second) ini.SetValue(name.c_str(), k.c_str(), escapeValue(v).c_str());
  }
  std::string text;
  ini.Save(text);
  return text;
}

std::string IniFile::readText(std::string_view section, std::string_view key, std::string_view def) const {
  auto s = data_.find(section);
  if (s == data_.end()) return std::string(def);
  auto k = s->second.find(key);
  return k == s->second.end() ? std::string(def) : k->second;
}

double IniFile::readNumber(std::string_view section, std::string_view key, double def) const {
  auto s = data_.find(section);
  if (s == data_.end()) return def;
  auto k = s->second.find(key);
  if (k == s->second.end()) return def;
  return wholeTextNumber(k->second).value_or(def);  // "3e6" is a number, "2 938 405" is not
}

int IniFile::readCount(std::string_view section, std::string_view key, int most,
                       const std::function<bool(int)>& rowExists) const {
  const double n = readNumber(section, key, 0);
  if (!(n >= 1)) return 0;  // NaN included
  if (n <= most) return static_cast<int>(n);
  int last = most;
  while (last > 0 && !rowExists(last)) --last;
  diag_.line("Conteggio tagliato: " + path_.filename().string() + " " + std::string(section) + "/" +
             std::string(key) + " " + numberToText(n) + " -> " + std::to_string(last));
  return last;
}

int IniFile::readCount(std::string_view section, std::string_view key, int most) const {
  return readCount(section, key, most, [this](int n) { return sectionExists(std::to_string(n)); });
}

void IniFile::writeText(std::string_view section, std::string_view key, std::string_view value) {
  if (!open_) {
    diag_.line("INI non aperto: scrittura ignorata");
    return;
  }
  if (!storableName(section, true) || !storableName(key, false)) {
    diag_.line("INI: nome di sezione o chiave non valido");
    return;
  }
  auto s = data_.find(section);
  if (s == data_.end()) {
    s = data_.emplace(std::string(section), std::map<std::string, std::string, std::less<>>{}).first;
    sectionOrder_.emplace_back(section);
  }
  s->second.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}

void IniFile::writeNumber(std::string_view section, std::string_view key, double value) {
  writeText(section, key, numberForFile(value));
}

bool IniFile::keyExists(std::string_view section, std::string_view key) const {
  auto s = data_.find(section);
  return s != data_.end() && s->second.find(key) != s->second.end();
}

bool IniFile::sectionExists(std::string_view section) const { return data_.find(section) != data_.end(); }

std::vector<std::string> IniFile::sections() const {
  std::vector<std::string> out;
  for (const auto& name : sectionOrder_)
    if (data_.find(name) != data_.end()) out.push_back(name);
  return out;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
  std::vector<std::string> out;
  auto s = data_.find(section);
  if (s != data_.end())
    for (const auto& [k, v] : s->second) out.push_back(k);
  return out;
}

void IniFile::deleteSection(std::string_view section) {
  auto s = data_.find(section);
  if (s == data_.end()) return;
  data_.erase(s);
  std::erase(sectionOrder_, std::string(section));
  if (open_) dirty_ = true;
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
  auto s = data_.find(section);
  if (s == data_.end()) return;
  auto k = s->second.find(key);
  if (k == s->second.end()) return;
  s->second.erase(k);
  if (open_) dirty_ = true;
}
