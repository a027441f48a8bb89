// The lottery helpers' reflection fill: an entity class by name, filled from a reply object by the
// properties it declares itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "YRKLTInterfaceCommonFunc.h"

namespace yrk {
namespace YRKLTInterfaceCommonFunc_test {

namespace CF = YRKLTInterfaceCommonFunc;

// Both texts start as "unset", so a test can tell a property the fill wrote as empty from one it
// never touched.
class DrawEntity : public fnd::Object {
  FND_CLASS(DrawEntity)

 public:
  std::string gameId = "unset";
  std::string drawNo = "unset";
};

// The count starts at -1 because a fill without the key would write 0; the two outcomes stay
// distinct.
class WinEntity : public DrawEntity {
  FND_CLASS(WinEntity)

 public:
  int64_t winedCount = -1;
  bool isBig = false;
};

class Empty : public fnd::Object {
  FND_CLASS(Empty)
};

// Each test builds its own registry and passes it along, so nothing is added to the shared one.
struct Registry {
  Registry() {
    using fnd::PropertyKind;
    r.add<DrawEntity>({fnd::property("gameId", PropertyKind::String, &DrawEntity::gameId),
                       fnd::property("drawNo", PropertyKind::String, &DrawEntity::drawNo)});
    // The table lists only what this class declares, with the base named as the second type
    // argument. That is why the key list below has two names and no "gameId".
    r.add<WinEntity, DrawEntity>({fnd::property("winedCount", PropertyKind::Int, &WinEntity::winedCount),
                                  fnd::property("isBig", PropertyKind::Bool, &WinEntity::isBig)});
    r.add<Empty>();
  }
  fnd::ClassRegistry r;
};

TEST(LotteryReflectionFill, OwnPropertiesByUpperCasedNames) {
  Registry reg;
  EXPECT_EQ(CF::getObjectAllKeys("WinEntity", reg.r), (std::vector<std::string>{"winedCount", "isBig"}));
  EXPECT_TRUE(CF::getObjectAllKeys("Empty", reg.r).empty());

  // The number 7 reaches a text property as "7". The fill looks for "DrawNo", so the key "drawNo"
  // counts as absent and "unset" is overwritten with the empty text.
  auto draw = CF::setObjectAllValues<DrawEntity>(
      fnd::Value::dictionary({{"GameId", 7}, {"drawNo", "2027001"}}), reg.r);
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->gameId, "7");
  EXPECT_EQ(draw->drawNo, "") << "keys match exactly";

  // A subclass fills only what it declares; its base keeps what the initialiser gave it.
  auto win = CF::setObjectAllValues<WinEntity>(
      fnd::Value::dictionary({{"GameId", "3"}, {"WinedCount", "12"}, {"IsBig", "true"}}), reg.r);
  ASSERT_TRUE(win);
  EXPECT_EQ(win->className(), "WinEntity");
  EXPECT_EQ(win->winedCount, 12);
  EXPECT_TRUE(win->isBig);
  EXPECT_EQ(win->gameId, "unset");

  // An object without keys still makes an entity, with every declared text emptied, while a nil,
  // null or list value makes none.
  auto blank = CF::setObjectAllValues<DrawEntity>(fnd::Value::dictionary(), reg.r);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->gameId, "");
  EXPECT_EQ(blank->drawNo, "");
  for (const fnd::Value& none : {fnd::Value(), fnd::Value::null(), fnd::Value::array({1})})
    EXPECT_FALSE(CF::setObjectAllValues<DrawEntity>(none, reg.r));
  EXPECT_FALSE(CF::setObjectAllValues("Nowhere", fnd::Value::dictionary(), reg.r));
}

}  // namespace YRKLTInterfaceCommonFunc_test
}  // namespace yrk
