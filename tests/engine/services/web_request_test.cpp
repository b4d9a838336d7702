/*
 * Fetches URLs through WebRequest::Get and checks the bytes or the error that come back. One test
 * reads a file through several spellings of its URL; the other pairs each URL that must fail with
 * text its error has to contain. The files live in a TempFolder, which must outlive the requests
 * because it deletes them when it goes.
 */
#include "engine/services/web_request.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/services/temp_folder.h"

namespace {

using engine::WebRequest;
using testing_support::TempFolder;
using testing_support::WriteText;

// Percent-encodes every byte outside the unreserved set and '/'.
std::string FileUrl(const std::string& path, const std::string& prefix = "file://") {
  std::string url = prefix;
  const char* hex = "0123456789ABCDEF";
  // Unsigned, so that bytes from 0x80 up stay valid for isalnum and the shift below gives an index
  // from 0 to 15; a space, 0x20, becomes %20.
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

TEST(WebRequest, FileUrlsReturnEveryByteOfTheFile) {
  TempFolder folder;
  const std::string path = folder / "level data %1 é.json";
  // The explicit 16 keeps what follows the embedded NUL: 3 bytes of byte order mark, 7 of JSON,
  // the NUL, 4 of tail and the literal's own closing NUL.
  const std::string bytes = std::string("\xEF\xBB\xBF{\"a\":1}\0tail", 16);
  WriteText(path, bytes);
  const std::string cases[] = {
      FileUrl(path),
      FileUrl(path, "file://localhost"),
      FileUrl(path, "FILE://"),
      FileUrl(path) + "?version=2#top",
  };
  for (const auto& url : cases) {
    const auto response = WebRequest::Get(url);
    EXPECT_TRUE(response.ok) << url << ": " << response.error;
    EXPECT_EQ(response.value.value_or(""), bytes) << url;
  }
}

TEST(WebRequest, AnythingElseFailsWithAMessageAndNoBytes) {
  TempFolder folder;
  // This file exists, so the URLs with another host or a cut-off escape must fail for their form
  // and not for a missing file.
  WriteText(folder / "present.json", "{}");
  struct Case {
    std::string url;
    const char* mentions;
  };
  const Case cases[] = {
      {"http://example.com/level.json", "http://"},
      {"https://example.com/level.json", "not supported"},
      {"ftp://example.com/level.json", "ftp://"},
      {"no scheme at all", "not a URL"},
      {"://nothing", "not a URL"},
      {"file://otherhost" + folder / "present.json", "otherhost"},
      {"file://", "names no file"},
      {FileUrl(folder / "missing.json"), "No such file"},
      {FileUrl(folder.path().string()), "Is a directory"},
      {FileUrl(folder / "present.json") + "%2", "percent"},
      {"file://" + folder / "present%zz.json", "percent"},
      {"file://" + folder / "present%00.json", "NUL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const auto response = WebRequest::Get(c.url);
    EXPECT_FALSE(response.ok);
    EXPECT_FALSE(response.value.has_value());
    EXPECT_NE(response.error.find(c.mentions), std::string::npos) << response.error;
  }
}

}  // namespace
