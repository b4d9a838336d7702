#include "game/framework/io/file_system.h"

#include <algorithm>
#include <cctype>

#include "engine/prefs/file_layer.h"
#include "engine/services/web_request.h"
#include "game/framework/io/atomic_file.h"
#include "game/framework/io/text_decoding.h"

namespace zu::tarn::framework::io {

IoResult<std::string> FileSystem::ReadAllText(const std::string& filePath) { return ReadAllTextOnAndroid(filePath); }

IoResult<std::string> FileSystem::ReadAllTextOnAndroid(const std::string& filePath) {
  if (filePath.find("://") != std::string::npos) {
    // The fetched bytes are the text as they are: UTF-8, every byte kept.
    auto response = engine::WebRequest::Get(filePath);
    if (!response.ok) return {false, std::nullopt, std::move(response.error)};
    return {true, std::move(response.bytes), {}};
  }
  std::string bytes;
  if (const auto error = engine::DiskFileLayer()->Read(filePath, bytes))
    return {false, std::nullopt, "cannot read '" + filePath + "': " + error.message()};
  return {true, DecodeText(bytes), {}};
}

IoResult<nlohmann::json> FileSystem::ParseJson(const std::string& text, const std::string& filePath) {
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank) return {true, std::nullopt, {}};
  try {
    auto json = nlohmann::json::parse(text);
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
