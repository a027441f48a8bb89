#include "CMNetLayerNotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Uuid.h"

namespace yrk {
namespace CMNetLayerNotificationCenter_test {

class Requester : public fnd::Object {
  FND_CLASS(Requester)

 public:
  Requester() { setObjectTag(fnd::uuidString()); }
  void answer(const fnd::Notification& n) { answers.push_back(n.userInfo.stringFor("FuncID")); }
  std::vector<std::string> answers;
};

const auto kAnswer = CMNotificationCenter::selector(&Requester::answer);

fnd::Value answerFor(const std::string& objectId, const std::string& funcId) {
  return fnd::Value::dictionary({{"ObjectID", objectId}, {"FuncID", funcId}});
}

TEST(CMNetLayerNotificationCenter, HasItsOwnSharedTable) {
  auto& net = CMNetLayerNotificationCenter::defaultCenter();
  auto& base = CMNotificationCenter::defaultCenter();
  EXPECT_NE(static_cast<CMNotificationCenter*>(&net), &base);
  EXPECT_EQ(&net, &CMNetLayerNotificationCenter::defaultCenter());

  auto r = std::make_shared<Requester>();
  net.addObserver(r, kAnswer, r->objectTag());
  base.postNotificationName(r->objectTag(), nullptr, answerFor(r->objectTag(), "via-base"));
  EXPECT_TRUE(r->answers.empty());
  net.postNotificationName(r->objectTag(), nullptr, answerFor(r->objectTag(), "via-net"));
  EXPECT_EQ(r->answers, std::vector<std::string>{"via-net"});
  net.removeObserverNameObject(r.get(), r->objectTag());
}

TEST(CMNetLayerNotificationCenter, AnswersReachOnlyTheirRequester) {
  CMNetLayerNotificationCenter net;
  auto a = std::make_shared<Requester>();
  auto b = std::make_shared<Requester>();
  net.addObserver(a, kAnswer, a->objectTag());
  net.addObserver(b, kAnswer, b->objectTag());
  net.postNotificationName(a->objectTag(), nullptr, answerFor(a->objectTag(), "fa"));
  net.postNotificationName(b->objectTag(), nullptr, answerFor(b->objectTag(), "fb"));
  EXPECT_EQ(a->answers, std::vector<std::string>{"fa"});
  EXPECT_EQ(b->answers, std::vector<std::string>{"fb"});

  // A requester that removed its registration (as on destruction) gets nothing more.
  std::string tagA = a->objectTag();
  net.removeObserverNameObject(a.get(), tagA);
  net.postNotificationName(tagA, nullptr, answerFor(tagA, "late"));
  EXPECT_EQ(a->answers.size(), 1u);
}

}  // namespace CMNetLayerNotificationCenter_test
}  // namespace yrk
