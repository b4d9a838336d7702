#pragma once
// The state lines a scripted run printed, one JSON object a line, read by an
// independent JSON library so the game's own writer is checked too.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<nlohmann::json> States(const std::string& out) {
  std::vector<nlohmann::json> states;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
  return states;
}

}  // namespace testing_support
