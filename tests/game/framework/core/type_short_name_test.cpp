// The class names that the framework's log lines show.
#include "game/framework/core/type_short_name.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace outer::inner {
struct Plain {};
// Being a template, Box puts its arguments into the full type name, both for itself and for the
// nested Lid.
template <class T>
struct Box {
  struct Lid {};
};
}  // namespace outer::inner

namespace {
struct Local {};
}  // namespace

TEST(TypeShortNameTest, NamesTheClassWithoutNamespacesEnclosingClassesOrTemplateArguments) {
  using zu::tarn::framework::core::TypeShortName;
  struct Case {
    const std::type_info& type;
    const char* expected;
  };
  // The map argument brings its own "::", commas and nested angle brackets. Cutting the full name
  // at its last "::" would return a piece of the argument instead of Box.
  const std::vector<Case> cases = {
      {typeid(outer::inner::Plain), "Plain"},
      {typeid(outer::inner::Box<std::map<int, std::string>>), "Box"},
      {typeid(outer::inner::Box<outer::inner::Box<int>>::Lid), "Lid"},
      {typeid(Local), "Local"},
  };
  for (const Case& c : cases) EXPECT_EQ(TypeShortName(c.type), c.expected) << c.type.name();
}
