#include "app/script/script_input.h"

#include <vector>

#include "app/script/script_command.h"
#include "engine/prefs/file_layer.h"

namespace blockfuze::app::script {

engine::Result<std::string> ReadScriptFile(const std::string& path) {
  using Kind = engine::Status::Kind;
  using Script = engine::Result<std::string>;
  std::string text;
  const engine::Status read = engine::PlatformFiles()->Read(path, text, kMaxScriptBytes);
  if (read.ok) return Script::Done(std::move(text));
  const std::string named = "the script '" + path + "' ";
  switch (read.kind) {
    case Kind::Folder:
      return Script::Failed(named + "is a folder, not a file of commands", read.kind);
    case Kind::NotRegular:
      return Script::Failed(named + "is not a regular file (a device or a pipe); '-' reads standard input", read.kind);
    case Kind::TooLarge:
      return Script::Failed(
          named + "is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB, the most a script may hold",
          read.kind);
    default:
      return Script::Failed("cannot read " + named + "(" + read.error + ")", read.kind);
  }
}

bool RefusedScript(const engine::Result<std::string>& read) {
  using Kind = engine::Status::Kind;
  return read.Is(Kind::Folder) || read.Is(Kind::NotRegular) || read.Is(Kind::TooLarge);
}

LineRead ReadBoundedLine(std::istream& in, std::string& text) {
  // One byte more than a line may hold tells a line at the limit from a
  // longer one; nothing past it is taken from the stream.
  std::vector<char> buffer(kMaxLineBytes + 2);
  in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  const auto taken = static_cast<std::size_t>(in.gcount());
  if (in.bad() || (in.fail() && taken == 0)) {
    text.clear();
    return LineRead::End;
  }
  // The buffer filled before a newline came: the line is longer than it.
  if (in.fail()) {
    text.assign(buffer.data(), taken);
    return LineRead::TooLong;
  }
  // The newline is counted but not stored; the last line may have none.
  const std::size_t length = in.eof() ? taken : taken - 1;
  text.assign(buffer.data(), length);
  return length > kMaxLineBytes ? LineRead::TooLong : LineRead::Line;
}

}  // namespace blockfuze::app::script
