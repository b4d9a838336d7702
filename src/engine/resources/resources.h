#pragma once
// Data assets loaded by name: "<assetsFolder>/<Name>.json", read once and kept
// per name. A missing or invalid asset gives an empty result and one log line
// naming the file.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/status.h"
#include "engine/resources/json_words.h"

namespace engine {

class Resources {
 public:
  explicit Resources(std::string assetsFolder) : assetsFolder_(std::move(assetsFolder)) {}
  const std::string& assetsFolder() const { return assetsFolder_; }

  // Any other asset file (images, fonts, sounds), relative to the assets folder.
  std::string PathOf(const std::string& relative) const;

  // The asset's JSON, or why it could not be had, in words ("is not valid
  // JSON: at line 3, column 7: unexpected '}'").
  Result<Json> LoadJson(const std::string& name);
  // The same words for `name`; empty when it gave a value or was not asked.
  std::string ProblemOf(const std::string& name) const;

  // A table made once per runtime from a JSON asset and shared: `make` gets the
  // asset's JSON (nothing when it is missing or unreadable) and gives the
  // table. One name is always one table type.
  template <class T, class Make>
  std::shared_ptr<const T> Table(const std::string& name, Make make) {
    auto& slot = tables_[name];
    if (!slot) slot = std::shared_ptr<const T>(make(LoadJson(name).value));
    return std::static_pointer_cast<const T>(slot);
  }

  // The asset read into a T through its FromJson; empty (and one log line)
  // when the JSON does not fit T.
  template <class T>
  std::optional<T> Load(const std::string& name) {
    const auto json = LoadJson(name);
    if (!json.ok) return std::nullopt;
    try {
      return json.value->template Get<T>();
    } catch (const JsonError& e) {
      Log::Warning("asset '" + FileOf(name) + "' does not fit the expected record: " + JsonErrorWords(e));
      return std::nullopt;
    }
  }

 private:
  std::string FileOf(const std::string& name) const;

  std::string assetsFolder_;
  std::map<std::string, Result<Json>> cache_;  // failures too: reported once
  std::map<std::string, std::shared_ptr<const void>> tables_;
};

}  // namespace engine
