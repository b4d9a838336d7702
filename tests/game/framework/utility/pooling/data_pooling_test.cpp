// A pool of plain records.
#include <gtest/gtest.h>

#include "game/framework/utility/factories/base_factories_data.h"
#include "game/framework/utility/pooling/abs_data_pooling.h"

namespace {

using zu::tarn::framework::utility::factories::BaseFactoriesData;

struct Score : BaseFactoriesData {
  int points = 0;
};

class ScorePool : public zu::tarn::framework::utility::pooling::AbsDataPooling<Score> {};

TEST(DataPoolingTest, RecordsAreHandedOutOnceUntilReturnedOrDisposed) {
  ScorePool pool;
  Score& first = pool.GetPoolData();
  first.points = 10;
  Score& second = pool.GetPoolData();
  EXPECT_NE(&first, &second);
  EXPECT_TRUE(first.IsDeclared());
  EXPECT_TRUE(second.IsDeclared());

  pool.ReturnAllToPool();
  EXPECT_FALSE(second.IsDeclared());
  Score& again = pool.GetPoolData();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.points, 10);  // a record is not cleared: its user fills it in
  EXPECT_EQ(&pool.GetPoolData(), &second);

  second.Dispose();  // a record given back on its own
  EXPECT_EQ(&pool.GetPoolData(), &second);
  Score& third = pool.GetPoolData();
  EXPECT_NE(&third, &first);
  EXPECT_NE(&third, &second);
}

}  // namespace
