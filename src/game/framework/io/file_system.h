#pragma once
// Reading and writing JSON records and whole text files. A path containing
// "://" is a URL (how the app's data folder is reached on phones) and is read
// through the platform's web request, synchronously.
#include <cstddef>
#include <exception>
#include <string>

#include "engine/core/json.h"
#include "engine/core/status.h"
#include "engine/resources/json_words.h"

namespace zu::tarn::framework::io {

class FileSystem {
 public:
  FileSystem() = delete;

  // The record in the JSON text at `filePath`, a file of at most `maxBytes`.
  // An empty (or blank) text, or a JSON null, succeeds without a value; a
  // file that cannot be read, a text that does not parse or does not fit T
  // fails with one message in plain words that starts with the quoted path.
  template <class T>
  static engine::Result<T> Load(const std::string& filePath, std::size_t maxBytes);
  // The record in `text`, read as Load reads a file's; `filePath` names it in the messages.
  template <class T>
  static engine::Result<T> Parse(const std::string& text, const std::string& filePath);

  // Writes `value` as JSON through its ToJson (members in the record's
  // order, no indentation),
  // UTF-8 without a byte-order mark. Missing folders are made. The file is
  // replaced atomically: a crash leaves the old content or the new, never a
  // torn or empty file.
  template <class T>
  static engine::Status Save(const std::string& filePath, const T& value);

  // The whole text, as UTF-8 (a byte-order mark selects UTF-16 or UTF-32 and is
  // dropped), of a regular file of at most `maxBytes`: a folder, a device, a
  // pipe or a larger file is refused in words.
  static engine::Result<std::string> ReadAllText(const std::string& filePath, std::size_t maxBytes);

 private:
  // One path for every platform: phones reach the data folder by URL.
  static engine::Result<std::string> ReadAllTextOnAndroid(const std::string& filePath, std::size_t maxBytes);
  // Parses `text`; a blank text or a JSON null gives no value.
  static engine::Result<engine::Json> ParseJson(const std::string& text, const std::string& filePath);
  static engine::Status WriteAllText(const std::string& filePath, const std::string& text);
};

template <class T>
engine::Result<T> FileSystem::Load(const std::string& filePath, std::size_t maxBytes) {
  using Record = engine::Result<T>;
  auto text = ReadAllText(filePath, maxBytes);
  if (!text.ok) return Record::Failed(std::move(text.error), text.kind);
  return Parse<T>(*text.value, filePath);
}

template <class T>
engine::Result<T> FileSystem::Parse(const std::string& text, const std::string& filePath) {
  using Record = engine::Result<T>;
  auto parsed = ParseJson(text, filePath);
  if (!parsed.ok) return Record::Failed(std::move(parsed.error), parsed.kind);
  if (!parsed.value) return Record::Done(std::nullopt);
  try {
    return Record::Done(parsed.value->template Get<T>());
  } catch (const std::exception& e) {
    return Record::Failed("'" + filePath + "' does not hold the expected record: " + e.what());
  }
}

template <class T>
engine::Status FileSystem::Save(const std::string& filePath, const T& value) {
  std::string text;
  try {
    using engine::ToJson;
    text = ToJson(value).Dump();
  } catch (const std::exception& e) {
    return engine::Status::Failed("cannot write '" + filePath + "' as JSON: " + e.what());
  }
  return WriteAllText(filePath, text);
}

}  // namespace zu::tarn::framework::io
