// Badges by key: which types make a badge, the delegate deciding what shows (nothing without
// one), and a parent that follows its children (a nested dependence counted by its own key):
// shown by the showing pass, hidden only by the hiding pass.
#include "CMBadgeManagement.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace yrk {
namespace CMBadgeManagement_test {

class Decider : public CMBadgeManagementDelegate {
 public:
  std::optional<bool> isBadgeShowWithKey(const std::string& key) override {
    auto it = show.find(key);
    return it == show.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  std::optional<bool> isBadgeHideWithKey(const std::string& key) override {
    auto it = hide.find(key);
    return it == hide.end() ? std::nullopt : std::optional<bool>(it->second);
  }
  std::map<std::string, bool> show, hide;
};

TEST(UIBadgeTypes, OnlyTheKnownTypesMakeABadge) {
  for (int64_t type : {0, 1, 7}) EXPECT_FALSE(UIBadge::creatBadgeWithFrame({0, 0, 20, 10}, type)) << type;
  for (int64_t type : {2, 3, 5, 6}) {
    auto badge = UIBadge::creatBadgeWithFrame({0, 0, 25, 11}, type);
    ASSERT_TRUE(badge) << type;
    EXPECT_EQ(badge->tag(), UIBadge::kTag);
    badge->setFrame({0, 0, 40, 16});
    EXPECT_EQ(badge->sizeThatFits({40, 16}), (gfx::Size{40, 16}));
    EXPECT_EQ(badge->viewWithTag(UIBadge::kImageTag)->frame(), (gfx::Rect{0, 0, 40, 16})) << "the picture fills it";
  }
  auto dot = UIBadge::creatBadgeWithFrame({0, 0, 8, 8}, 4);
  ASSERT_TRUE(dot);
  dot->setFrame({0, 0, 12, 12});
  dot->sizeThatFits({12, 12});
  EXPECT_EQ(dot->layer()->cornerRadius(), 6);
}

TEST(CMBadgeManagementParents, ChildrenDecideTheParentOneWayEach) {
  CMBadgeManagement badges;
  ui::View host({0, 0, 100, 40});
  for (const char* key : {"news", "hot", "a", "b", "group", "all"}) badges.addBadgeOnView(host, key, {0, 0, 8, 8}, 4);
  // Without a delegate every badge hides.
  badges.refreshBadges();
  for (const char* key : {"news", "hot", "all"}) EXPECT_TRUE(badges.badge(key)->isHidden()) << key;

  auto decider = std::make_shared<Decider>();
  badges.setDelegate(decider);
  badges.registerDependence(fnd::Value::dictionary(
      {{"all", fnd::Value::array({"news", fnd::Value::array({"hot"}), fnd::Value::dictionary({{"group", fnd::Value::array({"a", "b"})}})})}}));
  decider->show = {{"news", false}, {"hot", false}, {"a", true}, {"b", false}};
  badges.refreshBadges();
  EXPECT_FALSE(badges.badge("a")->isHidden());
  EXPECT_EQ(badges.isShown("group"), true) << "the nested parent follows its children";
  EXPECT_FALSE(badges.badge("all")->isHidden()) << "a child shown shows the parent";

  // Every child hidden: the showing pass leaves the parent (shown by its own answer here), the
  // hiding pass hides it.
  decider->show = {{"news", false}, {"hot", false}, {"a", false}, {"b", false}, {"all", true}};
  badges.refreshBadges();
  EXPECT_FALSE(badges.badge("all")->isHidden());
  decider->hide = {{"news", true}};
  badges.handleBadgeWithKey("news");
  EXPECT_TRUE(badges.badge("news")->isHidden());
  EXPECT_TRUE(badges.badge("all")->isHidden());
  EXPECT_EQ(badges.isShown("all"), false);

  // A dependence of two parents is no dependence.
  badges.registerDependence(fnd::Value::dictionary({{"x", fnd::Value::array({"a"})}, {"y", fnd::Value::array({"b"})}}));
  decider->show = {{"a", true}};
  badges.refreshBadges();
  EXPECT_FALSE(badges.isShown("x").has_value());
}

// A nested parent is run through the same pass as the outer one: the showing pass only ever shows
// it (its badge too), the hiding pass only ever hides it.
TEST(CMBadgeManagementParents, ANestedParentTakesThePassItIsEvaluatedIn) {
  CMBadgeManagement badges;
  ui::View host({0, 0, 100, 40});
  for (const char* key : {"a", "b", "group", "all"}) badges.addBadgeOnView(host, key, {0, 0, 8, 8}, 4);
  auto decider = std::make_shared<Decider>();
  badges.setDelegate(decider);
  badges.registerDependence(
      fnd::Value::dictionary({{"all", fnd::Value::array({fnd::Value::dictionary({{"group", fnd::Value::array({"a", "b"})}})})}}));

  decider->show = {{"a", true}, {"b", false}, {"group", false}};
  badges.refreshBadges();
  EXPECT_FALSE(badges.badge("group")->isHidden()) << "a child shown shows the nested parent's badge";
  EXPECT_FALSE(badges.badge("all")->isHidden());

  // The nested parent shown by its own answer, its children hidden: the showing pass keeps it,
  // and it alone keeps the outer parent up.
  decider->show = {{"a", false}, {"b", false}, {"group", true}};
  badges.refreshBadges();
  EXPECT_EQ(badges.isShown("group"), true);
  EXPECT_FALSE(badges.badge("group")->isHidden());
  EXPECT_FALSE(badges.badge("all")->isHidden());

  // The hiding pass then takes both down, badges included.
  decider->hide = {{"a", true}};
  badges.handleBadgeWithKey("a");
  EXPECT_EQ(badges.isShown("group"), false);
  EXPECT_TRUE(badges.badge("group")->isHidden());
  EXPECT_TRUE(badges.badge("all")->isHidden());

  // A child still shown: the hiding pass leaves the nested parent as it was recorded.
  decider->show = {{"a", true}, {"b", false}, {"group", false}};
  badges.refreshBadges();
  decider->hide = {{"b", true}};
  badges.handleBadgeWithKey("b");
  EXPECT_EQ(badges.isShown("group"), true);
  EXPECT_FALSE(badges.badge("group")->isHidden());
  EXPECT_FALSE(badges.badge("all")->isHidden());
}

}  // namespace CMBadgeManagement_test
}  // namespace yrk
