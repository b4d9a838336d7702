#pragma once
// Five columns, four rows. Sliding the blue single from column 3 to 2 lines
// up three blue; the rest needs new pieces from the feeder: a level whose
// games end soon.
namespace testing_support {

constexpr const char* kSmallLevel =
    R"({"Height":4,"Width":5,"MoveCount":8,"TargetColorsCount":[6,3,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":2,"ColorID":[0,0],"PositionX":0,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":3,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[2],"PositionX":4,"PositionY":0},)"
    R"({"PrefabID":2,"ColorID":[1,1],"PositionX":0,"PositionY":1},)"
    R"({"PrefabID":1,"ColorID":[3],"PositionX":3,"PositionY":1}]})";

}  // namespace testing_support
