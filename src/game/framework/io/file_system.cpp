/*
 * Reads text from a path or URL, parses JSON text and writes text back, reporting failures through
 * the returned result. The header's Load calls ReadAllText and then Parse, which relies on
 * ParseJson; Save ends in WriteAllText. The kind of a failed read or write is passed up unchanged,
 * while the message gains the path, except for a failed web request, whose error is passed on as
 * it came.
 */
#include "game/framework/io/file_system.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/json_reader.h"
#include "engine/prefs/atomic_write.h"
#include "engine/prefs/file_layer.h"
#include "engine/services/web_request.h"
#include "game/framework/io/text_decoding.h"

namespace zu::tarn::framework::io {

using Text = engine::Result<std::string>;

engine::Result<std::string> FileSystem::ReadAllText(const std::string& filePath, std::size_t maxBytes) {
  return ReadAllTextOnAndroid(filePath, maxBytes);
}

engine::Result<std::string> FileSystem::ReadAllTextOnAndroid(const std::string& filePath, std::size_t maxBytes) {
  if (filePath.find("://") != std::string::npos) {
    // The fetched bytes are the text as they are: UTF-8, every byte kept.
    auto response = engine::WebRequest::Get(filePath);
    if (!response.ok) return Text::Failed(std::move(response.error), response.kind);
    const std::string& fetched = *response.value;
    // The request takes no limit, so the size is checked here: with maxBytes 10, a body of 10
    // bytes passes and 11 fail as TooLarge.
    if (fetched.size() > maxBytes) {
      const auto tooLarge = engine::Status::Failed("", engine::Status::Kind::TooLarge);
      return Text::Failed("'" + filePath + "' cannot be read: " + engine::ReadErrorWords(tooLarge, maxBytes),
                          tooLarge.kind);
    }
    return Text::Done(std::move(*response.value));
  }
  std::string bytes;
  if (const engine::Status read = engine::PlatformFiles()->Read(filePath, bytes, maxBytes); !read.ok)
    return Text::Failed("'" + filePath + "' cannot be read: " + engine::ReadErrorWords(read, maxBytes), read.kind);
  // The limit applied to the raw bytes; decoded text can be longer, since a two-byte UTF-16 unit
  // may become three bytes of UTF-8.
  return Text::Done(DecodeText(bytes));
}

engine::Result<engine::Json> FileSystem::ParseJson(const std::string& text, const std::string& filePath) {
  // An empty text counts as blank because all_of is true for an empty range. The unsigned char
  // parameter matters: isspace is undefined for negative values, which UTF-8 bytes can give.
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  using Parsed = engine::Result<engine::Json>;
  if (blank) return Parsed::Done(std::nullopt);
  engine::JsonParse parsed = engine::ParseJson(text);
  if (!parsed.ok())
    return Parsed::Failed("'" + filePath + "' is not valid JSON: " + engine::JsonSyntaxWords(parsed.syntax, text));
  // A key given twice in one object would silently keep its last value: which
  // one the author meant is unknown, so the text is refused.
  if (!parsed.repeatedKey.empty())
    return Parsed::Failed("'" + filePath + "' is not valid JSON: key \"" + parsed.repeatedKey +
                          "\" appears twice in one object");
  if (parsed.value.IsNull()) return Parsed::Done(std::nullopt);
  return Parsed::Done(std::move(parsed.value));
}

engine::Status FileSystem::WriteAllText(const std::string& filePath, const std::string& text) {
  const engine::Status written = engine::WriteFileAtomically(*engine::PlatformFiles(), filePath, text);
  if (!written.ok) return engine::Status::Failed("cannot write '" + filePath + "': " + written.error, written.kind);
  return written;
}

}  // namespace zu::tarn::framework::io
