#include "engine/services/web_request.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/prefs/file_layer.h"

namespace engine {

// A file URL serves the data folder's files; nothing there is near this.
constexpr std::size_t kMaxFileUrlBytes = 64u << 20;
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Takes either letter case; -1 marks a character that is no hex digit, which PercentDecode turns
// into a failure.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" fails here, while "%41" passes and gives 4 * 16 +
    // 1 = 65, 'A'.
    if (i + 2 >= text.size()) return std::nullopt;
    const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

WebResponse Fail(std::string error) { return WebResponse::Failed(std::move(error)); }

}  // namespace

WebResponse WebRequest::Get(const std::string& url) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos || schemeEnd == 0) return Fail("'" + url + "' is not a URL");
  const std::string scheme = Lower(std::string_view(url).substr(0, schemeEnd));
  if (scheme != "file")
    return Fail("cannot fetch '" + url + "': the " + scheme +
                ":// scheme is not supported (only file:// URLs, no network)");

  std::string_view rest = std::string_view(url).substr(schemeEnd + 3);
  // With neither mark present the search gives npos and the whole rest is kept.
  rest = rest.substr(0, rest.find_first_of("?#"));
  const auto slash = rest.find('/');
  const std::string host = Lower(rest.substr(0, slash == std::string_view::npos ? rest.size() : slash));
  if (!host.empty() && host != "localhost")
    return Fail("cannot fetch '" + url + "': file URLs on another host ('" + host + "') are not supported");
  if (slash == std::string_view::npos) return Fail("cannot fetch '" + url + "': the URL names no file");

  const auto path = PercentDecode(rest.substr(slash));
  if (!path) return Fail("cannot fetch '" + url + "': malformed percent escape");
  // "%00" decodes to a NUL, where a C-string path would end early.
  if (path->find('\0') != std::string::npos) return Fail("cannot fetch '" + url + "': the path holds a NUL byte");

  std::string bytes;
  if (const Status read = PlatformFiles()->Read(*path, bytes, kMaxFileUrlBytes); !read.ok)
    return WebResponse::Failed("cannot fetch '" + url + "': " + read.error, read.kind);
  return WebResponse::Done(std::move(bytes));
}

}  // namespace engine
