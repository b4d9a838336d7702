#pragma once
// A pool of plain records: GetPoolData hands out the first free record (or a
// new one) and marks it taken; ReturnAllToPool frees them all. Records live as
// long as the pool, so a reference handed out stays valid.
#include <concepts>
#include <memory>
#include <vector>

#include "game/framework/utility/factories/i_factoires_data.h"

namespace zu::tarn::framework::utility::pooling {

template <class TFactoriesData>
requires std::derived_from<TFactoriesData, factories::IFactoiresData> && std::default_initializable<TFactoriesData>
class AbsDataPooling {
 public:
  TFactoriesData& GetPoolData() {
    TFactoriesData* record = nullptr;
    for (const auto& r : _poolingData)
      if (!r->IsDeclared()) {
        record = r.get();
        break;
      }
    if (!record) record = _poolingData.emplace_back(std::make_unique<TFactoriesData>()).get();
    record->SetIsDeclared(true);
    return *record;
  }

  void ReturnAllToPool() {
    for (const auto& r : _poolingData) r->SetIsDeclared(false);
  }

 protected:
  std::vector<std::unique_ptr<TFactoriesData>> _poolingData;
};

}  // namespace zu::tarn::framework::utility::pooling
