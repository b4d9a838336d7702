// The browser's saves under Node, on a localStorage made of a Map: an item
// holding a NUL byte or a lone surrogate is kept aside as the very string it
// was, an unusable entry's copy aside too, and a key beyond ASCII comes back
// as written. Built with Emscripten (cmake/web.cmake) and run by
// scripts/web-check; prints one line per check and exits 1 on any failure.
#include <emscripten.h>

#include <cstdio>
#include <map>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/web/local_storage_files.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
  if (!ok) ++failures;
}

// clang-format off
EM_JS(void, bf_check_reset, (), {
  var items = new Map();
  globalThis.window = {localStorage: {
    getItem: function(k) { return items.has(k) ? items.get(k) : null; },
    setItem: function(k, v) { items.set(k, String(v)); },
    removeItem: function(k) { items.delete(k); },
    key: function(i) { return Array.from(items.keys())[i] === undefined ? null : Array.from(items.keys())[i]; },
    get length() { return items.size; }
  }};
  globalThis.bfSaves = {
    nul: String.fromCharCode(123, 34, 76, 34, 58, 51, 125, 0, 120),
    lone: String.fromCharCode(123, 34, 0xD800, 34, 58, 51, 125),
    unusable: String.fromCharCode(123, 34, 76, 34, 58, 51, 44, 34, 0xE9, 0xD83D, 0xDE00, 34, 58, 34, 120, 34, 125)
  };
});
// clang-format on

// clang-format off
EM_JS(void, bf_check_put, (const char* name), {
  window.localStorage.setItem("blockfuze:/user/prefs.json", bfSaves[UTF8ToString(name)]);
});
// clang-format on

// clang-format off
EM_JS(int, bf_check_aside_is, (const char* name), {
  return window.localStorage.getItem("blockfuze:/user/prefs.json.corrupt-1") === bfSaves[UTF8ToString(name)] ? 1 : 0;
});
// clang-format on

}  // namespace

int main() {
  engine::Log::SetSink(
      [](engine::LogLevel, std::string_view line) { std::printf("  %.*s\n", int(line.size()), line.data()); });
  const char* path = "/user/prefs.json";
  for (const char* save : {"nul", "lone"}) {
    bf_check_reset();
    bf_check_put(save);
    auto prefs = engine::Preferences::OpenFile(path, engine::LocalStorageFiles());
    Check(prefs->values().empty(), save);
    Check(bf_check_aside_is(save) == 1, "kept aside as the very string it was");
  }

  bf_check_reset();
  bf_check_put("unusable");
  {
    auto prefs = engine::Preferences::OpenFile(path, engine::LocalStorageFiles());
    Check(prefs->values() == std::map<std::string, int>{{"L", 3}}, "an unusable entry costs its key alone");
    Check(bf_check_aside_is("unusable") == 1, "its copy aside is the very string it was");
    prefs->SetInt("\xC3\xA9\xF0\x9F\x98\x80", 7);
  }
  auto again = engine::Preferences::OpenFile(path, engine::LocalStorageFiles());
  Check(again->values() == std::map<std::string, int>{{"L", 3}, {"\xC3\xA9\xF0\x9F\x98\x80", 7}},
        "a key beyond ASCII comes back as written");
  std::printf("%d failed\n", failures);
  return failures ? 1 : 0;
}
