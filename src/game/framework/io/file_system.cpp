#include "game/framework/io/file_system.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/file_layer.h"
#include "engine/services/web_request.h"
#include "game/framework/io/atomic_file.h"
#include "game/framework/io/text_decoding.h"

namespace zu::tarn::framework::io {

// Level files are a few kilobytes; one past this holds no board the game can play.
constexpr std::size_t kMaxTextFileBytes = 8u << 20;

IoResult<std::string> FileSystem::ReadAllText(const std::string& filePath) { return ReadAllTextOnAndroid(filePath); }

IoResult<std::string> FileSystem::ReadAllTextOnAndroid(const std::string& filePath) {
  if (filePath.find("://") != std::string::npos) {
    // The fetched bytes are the text as they are: UTF-8, every byte kept.
    auto response = engine::WebRequest::Get(filePath);
    if (!response.ok) return {false, std::nullopt, std::move(response.error)};
    return {true, std::move(response.bytes), {}};
  }
  std::string bytes;
  if (const auto error = engine::DiskFileLayer()->Read(filePath, bytes, kMaxTextFileBytes))
    return {false, std::nullopt, "cannot read '" + filePath + "': " + error.message()};
  return {true, DecodeText(bytes), {}};
}

IoResult<nlohmann::json> FileSystem::ParseJson(const std::string& text, const std::string& filePath) {
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank) return {true, std::nullopt, {}};
  // A key given twice in one object would silently keep its last value: which
  // one the author meant is unknown, so the text is refused.
  std::vector<std::set<std::string>> keys;  // per open object
  std::string repeated;
  const auto watch = [&keys, &repeated](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) keys.emplace_back();
    if (event == Event::object_end && !keys.empty()) keys.pop_back();
    if (event == Event::key && !keys.empty() && !keys.back().insert(parsed.get<std::string>()).second &&
        repeated.empty())
      repeated = parsed.get<std::string>();
    return true;
  };
  try {
    auto json = nlohmann::json::parse(text, watch);
    if (!repeated.empty())
      return {false, std::nullopt,
              "'" + filePath + "' is not valid JSON: key \"" + repeated + "\" appears twice in one object"};
    if (json.is_null()) return {true, std::nullopt, {}};
    return {true, std::move(json), {}};
  } catch (const nlohmann::json::exception& e) {
    return {false, std::nullopt, "'" + filePath + "' is not valid JSON: " + e.what()};
  }
}

IoStatus FileSystem::WriteAllText(const std::string& filePath, const std::string& text) {
  return WriteFileAtomically(*engine::DiskFileLayer(), filePath, text);
}

}  // namespace zu::tarn::framework::io
