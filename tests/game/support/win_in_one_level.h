#pragma once
// A level won by one slide: the single from column 3 to 2 lines up the three
// blue items of the only goal.
namespace blockfuze::testing {

inline constexpr const char* kWinInOne =
    R"({"Height":4,"Width":5,"MoveCount":10,"TargetColorsCount":[3,0,0,0,0],"LevelDataList":[)"
    R"({"PrefabID":2,"ColorID":[0,0],"PositionX":0,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[0],"PositionX":3,"PositionY":0},)"
    R"({"PrefabID":1,"ColorID":[2],"PositionX":4,"PositionY":0}]})";

}  // namespace blockfuze::testing
