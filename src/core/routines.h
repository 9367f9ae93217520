#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class App;
class Instance;

// Routines run by number: rows, menu entries and bars store a routine number and run it when
// tapped; the routine runs on behalf of that control (`caller`) and may read its fields.
using RoutineFn = std::function<void(App& app, Instance* caller)>;

inline constexpr int kNoRoutine = -1;  // the "none" value

class RoutineTable {
 public:
  void add(int number, std::string name, RoutineFn fn);
  // A routine found only by its name (pages built by name, such as the generic page's).
  void addNamed(std::string name, RoutineFn fn);
  bool has(std::string_view name) const;
  // Returns false for kNoRoutine or an unknown number (nothing runs).
  bool run(int number, App& app, Instance* caller) const;
  bool run(std::string_view name, App& app, Instance* caller) const;
  std::optional<int> number(std::string_view name) const;
  std::string name(int number) const;  // "none" when unknown

 private:
  struct Entry {
    std::string name;
    RoutineFn fn;
  };
  std::map<int, Entry> byNumber_;
  std::map<std::string, int, std::less<>> byName_;
  std::map<std::string, RoutineFn, std::less<>> named_;
};
