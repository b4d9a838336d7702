#pragma once
// Conversions between the engine's 3D vector and its serialisable form.
#include "engine/core/math.h"
#include "game/framework/utility/serializable_vector3.h"

namespace zu::tarn::framework::extensions {

struct Vector3Extensions {
  static engine::Vec3 ToVector3(const utility::SerializableVector3& v) { return {v.x, v.y, v.z}; }
  static utility::SerializableVector3 FromVector3(engine::Vec3 v) { return utility::SerializableVector3(v); }
};

}  // namespace zu::tarn::framework::extensions
