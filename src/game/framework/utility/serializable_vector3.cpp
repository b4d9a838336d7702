/*
 * Turns the vector into a three-member JSON object and back; reading overwrites the whole target,
 * so no old field survives.
 */
#include "game/framework/utility/serializable_vector3.h"

namespace zu::tarn::framework::utility {

engine::Json ToJson(const SerializableVector3& v) {
  return engine::Json::MakeObject({{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

void FromJson(const engine::Json& j, SerializableVector3& v) {
  v = SerializableVector3(j.Value("x", 0.f), j.Value("y", 0.f), j.Value("z", 0.f));
}

}  // namespace zu::tarn::framework::utility
