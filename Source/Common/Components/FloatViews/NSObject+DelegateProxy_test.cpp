/*
 * Drives the delegate proxy as a control would: a callback is installed for one message of a
 * protocol, then askShouldSelect asks the delegate, builds a call and reads the answer. Callbacks
 * belong to single objects, so the first test compares three delegates of one class. The last test
 * installs no callback; it fills a call by hand and checks how the arguments are boxed for one.
 */
#include "NSObject+DelegateProxy.h"

#include <gtest/gtest.h>

namespace yrk {
namespace NSObject_DelegateProxy_test {

namespace proxy = NSObject_DelegateProxy;

// A delegate class of its own, so that the prepared-class count below is this test's.
class TabDelegate : public fnd::Object {
  // This name returns after the prefix in the prepared-class check below, so the two must change
  // together.
  FND_CLASS(DelegateProxyTestTabDelegate)
};

// Type codes give the return type, then the target (@), the selector (:) and the message's own
// arguments. So B@:@i returns a bool and takes an object and an int; S is an unsigned short.
const DelegateProxyProtocol kTabProtocol{
    "TabBarDelegate",
    {{"tabBar:didSelect:", "v@:@S"}},
    {{"tabBar:shouldSelect:", "B@:@i"}}};

// What a control does with its delegate: asks whether it answers, records the call, sends it.
std::optional<bool> askShouldSelect(fnd::Object& delegate, const std::shared_ptr<fnd::Object>& bar, int index) {
  if (!proxy::respondsToSelector(delegate, "tabBar:shouldSelect:")) return std::nullopt;
  // shared_from_this needs a delegate that a shared_ptr already owns. The code B fits the
  // returnValue<bool> read at the end.
  DelegateProxyInvocation call(delegate.shared_from_this(), "tabBar:shouldSelect:", "B");
  call.addObject(bar).addArgument(index);
  if (!proxy::forwardInvocation(delegate, call)) return std::nullopt;
  return call.returnValue<bool>();
}

TEST(DelegateProxy, AnswersOneDelegateMessageThroughACallback) {
  auto bar = std::make_shared<fnd::Object>();
  auto first = std::make_shared<TabDelegate>(), second = std::make_shared<TabDelegate>(),
       third = std::make_shared<TabDelegate>();
  std::vector<std::shared_ptr<DelegateProxyParameter>> seen;
  ASSERT_TRUE(proxy::delegateProxy(*first, "tabBar:shouldSelect:", kTabProtocol, [&](const DelegateProxyParameter& p) {
    seen.push_back(DelegateProxyParameter::parameterWithArray(p.allObjects()));
    return DelegateProxyReturn::returning(p.second().intValue() != 2);
  }));
  ASSERT_TRUE(proxy::delegateProxy(*second, "tabBar:didSelect:", kTabProtocol,
                                   [](const DelegateProxyParameter&) { return DelegateProxyReturn::empty(); }));

  // An empty optional equals neither true nor false, so a message that was not delivered would
  // fail both lines.
  EXPECT_EQ(askShouldSelect(*first, bar, 1), true);
  EXPECT_EQ(askShouldSelect(*first, bar, 2), false);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]->first().objectAs<fnd::Object>(), bar);
  EXPECT_EQ(seen[0]->second().intValue(), 1);

  EXPECT_EQ(proxy::preparedClasses().count("YRKSubClassPrefixDelegateProxyTestTabDelegate"), 1u)
      << "two objects of one class prepare it once";
  for (const char* selector : {"tabBar:shouldSelect:", "tabBar:didSelect:"})
    EXPECT_FALSE(proxy::respondsToSelector(*third, selector)) << selector;
  // EXPECT_FALSE on an optional tests for emptiness; an answer of false would fail here.
  EXPECT_FALSE(askShouldSelect(*third, bar, 1)) << "an object without callbacks answers nothing";
  EXPECT_EQ(proxy::methodSignature(*second, "tabBar:didSelect:"), "v@:@S");

  EXPECT_FALSE(proxy::delegateProxy(*third, "tabBar:unknown:", kTabProtocol,
                                    [](const DelegateProxyParameter&) { return DelegateProxyReturn::empty(); }))
      << "a message the protocol does not declare is refused";
  EXPECT_FALSE(proxy::respondsToSelector(*third, "tabBar:unknown:"));
}

TEST(DelegateProxy, EmptyResultLeavesTheDefaultAndACallbackCanBeReplaced) {
  auto delegate = std::make_shared<TabDelegate>();
  proxy::delegateProxy(*delegate, "tabBar:shouldSelect:", kTabProtocol,
                       [](const DelegateProxyParameter&) { return DelegateProxyReturn::empty(); });
  // The message is answered, so the result is the bool default false and not an empty optional.
  EXPECT_EQ(askShouldSelect(*delegate, nullptr, 0), false);
  proxy::delegateProxy(*delegate, "tabBar:shouldSelect:", kTabProtocol,
                       [](const DelegateProxyParameter&) { return DelegateProxyReturn::returning(true); });
  EXPECT_EQ(askShouldSelect(*delegate, nullptr, 0), true);
}

TEST(DelegateProxy, ArgumentsAreBoxedByTheirTypeCodes) {
  struct Size {
    double w, h;
  };
  const Size size{3, 4};
  auto target = std::make_shared<fnd::Object>();
  DelegateProxyInvocation call(target, "m:", "v");
  // The integers need explicit types, since a plain 65535 or -3 would be added as an int. In "rQ",
  // Q is an unsigned 64-bit integer.
  call.addArgument<unsigned short>(65535)
      .addArgument<signed char>(-3)
      .addArgument(2.5f)
      .addArgument(true)
      .addCString("账户")
      .addCString(nullptr)
      .addArgumentBytes("{CGSize=dd}", &size, sizeof size)
      .addArgumentBytes("rQ", "\xff\xff\xff\xff\xff\xff\xff\xff", 8);
  // Target and selector take indexes 0 and 1 of the call. The parameter leaves them out, so its
  // count is the 8 arguments added and its index 0 is the call's index 2.
  EXPECT_EQ(call.argumentAtIndex(0).object(), target);
  EXPECT_EQ(call.argumentAtIndex(1), fnd::Value("m:"));
  const auto p = proxy::delegateProxyParameter(call);
  ASSERT_EQ(p->count(), 8u);
  EXPECT_EQ(p->first().uintValue(), 65535u);
  EXPECT_EQ(p->second().intValue(), -3);
  EXPECT_EQ(p->third().doubleValue(), 2.5);
  EXPECT_TRUE(p->fourth().boolValue());
  EXPECT_EQ(p->fifth(), fnd::Value("账户"));
  // The null C string keeps its place, so the later arguments do not move up.
  EXPECT_EQ(p->objectAtIndex(5), fnd::Value(std::string())) << "an argument boxing to nothing is the empty string";
  auto boxed = p->objectAtIndex(6).objectAs<DelegateProxyValue>();
  ASSERT_TRUE(boxed);
  EXPECT_EQ(boxed->objCType(), "{CGSize=dd}");
  EXPECT_EQ(boxed->valueAs<Size>().h, 4);
  EXPECT_EQ(p->last().uintValue(), UINT64_MAX) << "a leading const marker is skipped";
  EXPECT_TRUE(p->objectAtIndex(8).isNil()) << "the count as index gives nothing";
  EXPECT_TRUE(DelegateProxyParameter::parameterWithObjects({})->last().isNil());

  auto same = DelegateProxyParameter::parameterWithArray(p->allObjects());
  EXPECT_TRUE(*same == *p);
  EXPECT_EQ(same->hash(), p->hash());
  EXPECT_EQ(same->description().rfind("<DelegateProxyParameter: 0x", 0), 0u) << same->description();
}

}  // namespace NSObject_DelegateProxy_test
}  // namespace yrk
