/*
 * Converts the vector to and from a JSON object.
 */
#include "game/framework/utility/serializable_vector3.h"

namespace zu::tarn::framework::utility {

void to_json(nlohmann::ordered_json& j, const SerializableVector3& v) {
  j = nlohmann::ordered_json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

void from_json(const nlohmann::json& j, SerializableVector3& v) {
  // The default covers an absent key only; a member that is not a number, such as a string,
  // throws.
  v = SerializableVector3(j.value("x", 0.f), j.value("y", 0.f), j.value("z", 0.f));
}

}  // namespace zu::tarn::framework::utility
