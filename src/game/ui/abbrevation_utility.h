#pragma once
// Every coin display: 1000 and more as whole thousands, millions or billions
// with one decimal that is cut, never rounded up into the whole part
// ("1.9K" for 1960), and a point whatever the device's language.
#include <string>

namespace zu::tarn::game {

class AbbrevationUtility {
 public:
  static std::string AbbreviateNumber(float number);
};

}  // namespace zu::tarn::game
