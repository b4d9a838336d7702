#pragma once
// A record of a data pool that starts free; Dispose gives it back.
#include "game/framework/utility/factories/i_factoires_data.h"

namespace zu::tarn::framework::utility::factories {

class BaseFactoriesData : public IFactoiresData {
 public:
  bool IsDeclared() const override { return isDeclared_; }
  void SetIsDeclared(bool value) override { isDeclared_ = value; }
  void Dispose() { isDeclared_ = false; }

 private:
  bool isDeclared_ = false;
};

}  // namespace zu::tarn::framework::utility::factories
