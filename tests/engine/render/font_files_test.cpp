// The text is drawn with the faces the game carries in its assets' fonts/
// when they are there (an installed game), and with the system's otherwise.
#include "engine/sdl/font_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services/temp_folder.h"

namespace {

using testing_support::TempFolder;

// Asks engine::FontFile for a regular or bold face over assets folders in different states, and
// expects the path of the carried file when it is there, or the system's DejaVu path otherwise.
TEST(FontFiles, CarriedFacesComeBeforeTheSystems) {
  const TempFolder carrying;
  testing_support::WriteText(carrying / "fonts/DejaVuSans.ttf", "regular face");
  testing_support::WriteText(carrying / "fonts/DejaVuSans-Bold.ttf", "bold face");
  const TempFolder bare;
  // Holds the regular face alone, so asking it for bold shows that each face is looked up by
  // itself.
  const TempFolder onlyRegular;
  testing_support::WriteText(onlyRegular / "fonts/DejaVuSans.ttf", "regular face");
  const TempFolder folderInPlaceOfAFace;
  // A directory bears the face's file name, so a check that merely asks whether the path exists
  // would accept it; the expected answer is the system's file.
  std::filesystem::create_directories(folderInPlaceOfAFace / "fonts/DejaVuSans.ttf");
  const std::string system = "/usr/share/fonts/truetype/dejavu/";
  struct Case {
    const char* name;
    std::string assets;
    bool bold;
    std::string expected;
  };
  const Case cases[] = {
      {"carried regular", carrying.path().string(), false, carrying / "fonts/DejaVuSans.ttf"},
      {"carried bold", carrying.path().string(), true, carrying / "fonts/DejaVuSans-Bold.ttf"},
      {"none carried", bare.path().string(), false, system + "DejaVuSans.ttf"},
      {"no assets folder", "", true, system + "DejaVuSans-Bold.ttf"},
      {"one face carried, the other the system's", onlyRegular.path().string(), true, system + "DejaVuSans-Bold.ttf"},
      {"a folder is no face", folderInPlaceOfAFace.path().string(), false, system + "DejaVuSans.ttf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::FontFile(c.assets, c.bold), c.expected);
  }
}

}  // namespace
