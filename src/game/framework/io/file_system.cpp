#include "game/framework/io/file_system.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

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
  return Text::Done(DecodeText(bytes));
}

namespace {

// Reads a parsed text once more, event by event, for a key given twice in one
// object. A reader of its own: the JSON reader's parse with a callback looks
// through the whole enclosing list at the end of every object, so a list of
// many pieces would take time in the square of its length.
class RepeatedKeyWatch final : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string repeated;  // the first key given twice, empty when none

  bool start_object(std::size_t) override {
    keys_.emplace_back();
    return true;
  }
  bool end_object() override {
    keys_.pop_back();
    return true;
  }
  bool key(string_t& key) override {
    if (!keys_.back().insert(key).second) repeated = key;
    return repeated.empty();  // the first one is enough: stop there
  }
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

 private:
  std::vector<std::set<std::string>> keys_;  // per open object
};

}  // namespace

engine::Result<nlohmann::json> FileSystem::ParseJson(const std::string& text, const std::string& filePath) {
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  using Parsed = engine::Result<nlohmann::json>;
  if (blank) return Parsed::Done(std::nullopt);
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return Parsed::Failed("'" + filePath + "' is not valid JSON: " + engine::JsonParseErrorWords(e, text));
  } catch (const nlohmann::json::exception& e) {
    return Parsed::Failed("'" + filePath + "' is not valid JSON: " + engine::JsonErrorWords(e));
  }
  // A key given twice in one object would silently keep its last value: which
  // one the author meant is unknown, so the text is refused.
  RepeatedKeyWatch watch;
  nlohmann::json::sax_parse(text, &watch);
  if (!watch.repeated.empty())
    return Parsed::Failed("'" + filePath + "' is not valid JSON: key \"" + watch.repeated +
                          "\" appears twice in one object");
  if (json.is_null()) return Parsed::Done(std::nullopt);
  return Parsed::Done(std::move(json));
}

engine::Status FileSystem::WriteAllText(const std::string& filePath, const std::string& text) {
  const engine::Status written = engine::WriteFileAtomically(*engine::PlatformFiles(), filePath, text);
  if (!written.ok) return engine::Status::Failed("cannot write '" + filePath + "': " + written.error, written.kind);
  return written;
}

}  // namespace zu::tarn::framework::io
