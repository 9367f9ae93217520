/*
 * Reads files whole, replaces them in one step and moves unreadable ones out of the way. A write
 * fills a hidden temporary in the target's folder, flushes and closes it, then renames it over the
 * target, so a reader meets the old content or the new, not a mixture. The two aside functions get
 * a free name from asideName: one renames the damaged file, the other gives it a second name and
 * then goes through the same atomic write. Failures come back as an empty result or false, and the
 * aside functions also log their own.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string_view>

std::string readTextFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text;
  // The last block usually comes up short, which makes read() report failure although bytes
  // arrived; the gcount() test keeps them. A file of 20000 bytes comes as 16384 and then 3616.
  char buf[16384];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) text.append(buf, static_cast<std::size_t>(in.gcount()));
  return text;
}

std::string readFirstLine(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  // Binary mode leaves line ends as they are and getline drops just the '\n', so a CRLF file would
  // otherwise keep its '\r' in the result.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

namespace {

bool writeAll(int fd, std::string_view content) {
  // write() may take fewer bytes than offered, so what it took is cut from the front and the rest
  // offered again. A signal that interrupts it before any byte is written (EINTR) is a retry, not
  // a failure.
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// After the rename the folder entry itself must reach the disk too.
void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened by now, so a folder that cannot be opened does not turn the
  // write into a failure.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
  if (path.empty() || !path.has_filename()) return false;
  const std::filesystem::path folder = path.parent_path();
  // The temporary sits beside the target so the rename never crosses file systems.
  std::string tmpl = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  // mkstemp creates the file and puts its real name into tmpl in place of the six X's; the rename
  // and the unlink below depend on that changed text.
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  // The content must reach the disk before the rename, or a crash could leave the target's name on
  // an incomplete file.
  bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
  // close() stands first so that && cannot skip it: the descriptor is released even after a failed
  // write, and an error from close itself also counts.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(tmpl.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmpl.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

// ---- damaged files ----

namespace {

constexpr std::string_view kAsideMark = ".unreadable-";
constexpr std::string_view kTemporaryMark = ".tmp-";

std::string plainTag(std::string_view tag) {
  std::string out;
  if (tag.empty()) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d-%H-%M-%S", &local);
    return buf;
  }
  // Works byte by byte: "v1.2/a" becomes "v1-2-a", and a letter outside ASCII gives one '-' for
  // each of its UTF-8 bytes.
  for (char c : tag) {
    bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    out += plain ? c : '-';
  }
  return out;
}

bool taken(const std::filesystem::path& p) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as taken. So does a path
  // whose state cannot be read, since that is not "not found".
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

void asideLine(Diagnostics& diag, const std::filesystem::path& path, const std::filesystem::path& aside,
               std::string_view why) {
  diag.line("File illeggibile messo da parte: " + path.filename().string() + " -> " + aside.filename().string() +
            " (" + std::string(why) + ")");
}

}  // namespace

std::filesystem::path asideName(const std::filesystem::path& path, std::string_view tag) {
  const std::string base = path.filename().string() + std::string(kAsideMark) + plainTag(tag);
  std::filesystem::path target = path.parent_path() / base;
  // For a.json with tag "v1" this tries a.json.unreadable-v1, then -2, -3 and so on to -1000. If
  // even that is taken the result is an empty path, which both callers treat as failure.
  for (int n = 2; taken(target) && n <= 1000; ++n) target = path.parent_path() / (base + "-" + std::to_string(n));
  return taken(target) ? std::filesystem::path() : target;
}

bool keepFileAside(const std::filesystem::path& path, std::string_view tag, std::string_view why, Diagnostics& diag) {
  if (!taken(path)) return true;
  const std::filesystem::path target = asideName(path, tag);
  std::error_code ec;
  if (!target.empty()) std::filesystem::rename(path, target, ec);
  if (target.empty() || ec) {
    diag.line("File illeggibile non spostato: " + path.filename().string());
    return false;
  }
  asideLine(diag, path, target, why);
  return true;
}

bool replaceKeepingAside(const std::filesystem::path& path, std::string_view content, std::string_view tag,
                         std::string_view why, Diagnostics& diag) {
  if (!taken(path)) return writeFileAtomically(path, content);
  const std::filesystem::path target = asideName(path, tag);
  std::error_code ec;
  // The atomic write below renames a new file over `path` instead of changing the old one's bytes,
  // so a hard link is enough to preserve the damaged content.
  if (!target.empty()) {
    // A second name for the same bytes; where the file system has no links, a copy.
    std::filesystem::create_hard_link(path, target, ec);
    // Just a regular file is copied. For anything else ec keeps the link's error, and the check
    // below refuses to overwrite.
    if (ec && std::filesystem::is_regular_file(path)) {
      ec.clear();
      std::filesystem::copy_file(path, target, ec);
    }
  }
  if (target.empty() || ec) {
    diag.line("File illeggibile non copiato, non sovrascritto: " + path.filename().string());
    return false;
  }
  if (!writeFileAtomically(path, content)) {
    // The damaged file still has its own name, so the second one is dropped and a later attempt
    // can use it again.
    std::filesystem::remove(target, ec);
    return false;
  }
  asideLine(diag, path, target, why);
  return true;
}

// Call it while no atomic write is under way in the folder: a temporary in use has the same kind
// of name and would be removed too. A folder that cannot be listed ends the loop at once.
void removeStaleTemporaries(const std::filesystem::path& folder, Diagnostics& diag) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // .NAME.tmp-XXXXXX, as writeFileAtomically makes them
    const std::size_t mark = name.rfind(kTemporaryMark);
    // For ".a.tmp-Ab12Cd" the mark is at 2 and 13 - 2 - 5 leaves the 6 characters mkstemp filled
    // in. A mark before 2 would mean no file name between the dot and the mark.
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2 ||
        name.size() - mark - kTemporaryMark.size() != 6 || !it->is_regular_file())
      continue;
    std::error_code rm;
    if (std::filesystem::remove(it->path(), rm)) diag.line("File temporaneo rimasto rimosso: " + name);
  }
}
