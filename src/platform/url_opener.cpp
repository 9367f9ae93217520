#include "platform/url_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cctype>

bool isOpenableLink(std::string_view url) {
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon + 1 >= url.size()) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest = url.substr(colon + 1);
  bool web = (scheme == "http" || scheme == "https") && rest.starts_with("//") && rest.size() > 2 && rest[2] != '/';
  bool mail = scheme == "mailto";
  if (!web && !mail) return false;
  for (unsigned char c : url)
    if (c < ' ' || c == 0x7f) return false;  // a line break is never part of a link
  return true;
}

bool XdgUrlOpener::open(const std::string& url, const std::string& target) {
  (void)target;  // the desktop browser decides about windows
  if (!isOpenableLink(url)) {
    diag_.line("Link rifiutato");
    return false;
  }
  // Double fork: the browser helper is reparented to init, so no zombie is left behind.
  pid_t child = ::fork();
  if (child < 0) {
    diag_.line("Link non aperto");
    return false;
  }
  if (child == 0) {
    if (::fork() == 0) {
      char* const argv[] = {const_cast<char*>(program_.c_str()), const_cast<char*>(url.c_str()), nullptr};
      ::execvp(argv[0], argv);
      ::_exit(127);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}
