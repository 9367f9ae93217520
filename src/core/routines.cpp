/*
 * Keeps routines in two groups: numbered ones, with an index from name to number, and ones known
 * only by name. Lookups by name try the numbered group first, so a numbered routine hides a named
 * one with the same name.
 */
#include "core/routines.h"

void RoutineTable::add(int number, std::string name, RoutineFn fn) {
  // The name is copied here because the next line moves it into the entry.
  byName_[name] = number;
  byNumber_[number] = Entry{std::move(name), std::move(fn)};
}

bool RoutineTable::run(int number, App& app, Instance* caller) const {
  auto it = byNumber_.find(number);
  // An empty std::function is treated like an unknown number, since calling it would throw.
  if (it == byNumber_.end() || !it->second.fn) return false;
  it->second.fn(app, caller);
  return true;
}

void RoutineTable::addNamed(std::string name, RoutineFn fn) { named_[std::move(name)] = std::move(fn); }

bool RoutineTable::has(std::string_view name) const {
  if (number(name)) return true;
  auto it = named_.find(name);
  return it != named_.end() && it->second;
}

bool RoutineTable::run(std::string_view name, App& app, Instance* caller) const {
  if (auto n = number(name)) return run(*n, app, caller);
  auto it = named_.find(name);
  if (it == named_.end() || !it->second) return false;
  it->second(app, caller);
  return true;
}

std::optional<int> RoutineTable::number(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return std::nullopt;
  return it->second;
}

std::string RoutineTable::name(int number) const {
  auto it = byNumber_.find(number);
  return it == byNumber_.end() ? "none" : it->second.name;
}
