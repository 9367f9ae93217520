#pragma once
#include <dlfcn.h>

#include <initializer_list>

// Libraries the app needs only for some runs (the network, the sound mixer) are opened on first
// use instead of at start-up, where the dynamic linker would map them and their dependencies.

// The first of `names` that opens (kept open for the run), or nullptr.
inline void* openSharedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (void* lib = ::dlopen(name, RTLD_NOW | RTLD_LOCAL)) return lib;
  return nullptr;
}

// Points `fn` at the library's function `name`; false when it has none.
template <class F>
bool loadFunction(void* lib, F& fn, const char* name) {
  fn = reinterpret_cast<F>(::dlsym(lib, name));
  return fn != nullptr;
}

// Declares `struct Api`, a pointer for each function of LIST (an X-macro of the functions' own
// names), and `const Api* openApi()`: the library (the first of the names after LIST that opens)
// opened and its functions found on the first call; nullptr when it or any function is missing.
#define VIVAKOR_LIBRARY_POINTER(fn) decltype(&::fn) fn = nullptr;
#define VIVAKOR_LIBRARY_LOAD(fn) whole = loadFunction(lib, api.fn, #fn) && whole;
#define VIVAKOR_LIBRARY(Api, LIST, ...)                             \
  struct Api {                                                      \
    LIST(VIVAKOR_LIBRARY_POINTER)                                   \
  };                                                                \
  const Api* open##Api() {                                          \
    static const Api* const loaded = []() -> const Api* {          \
      void* lib = openSharedLibrary({__VA_ARGS__});                 \
      if (!lib) return nullptr;                                     \
      static Api api;                                               \
      bool whole = true;                                            \
      LIST(VIVAKOR_LIBRARY_LOAD)                                    \
      return whole ? &api : nullptr;                                \
    }();                                                            \
    return loaded;                                                  \
  }
