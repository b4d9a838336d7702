#pragma once
// Turns the bytes of a text file into UTF-8. A byte-order mark selects the
// encoding (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE) and is dropped; without one the
// bytes are taken as UTF-8 as they are. Broken UTF-16/32 units become U+FFFD.
#include <string>
#include <string_view>

namespace zu::tarn::framework::io {

std::string DecodeText(std::string_view bytes);

}  // namespace zu::tarn::framework::io
