#pragma once
// A 3D vector as plain fields, for records that are written to JSON.
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace zu::tarn::framework::utility {

struct SerializableVector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  SerializableVector3() = default;
  SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  explicit SerializableVector3(engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}

  bool operator==(const SerializableVector3&) const = default;
};

// As {"x": .., "y": .., "z": ..}; a missing member reads 0.
engine::Json ToJson(const SerializableVector3& v);
void FromJson(const engine::Json& j, SerializableVector3& v);

}  // namespace zu::tarn::framework::utility
