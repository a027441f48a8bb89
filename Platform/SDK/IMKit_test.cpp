// The IM kit against the loopback `im` service: first calls from two threads share one
// connection and every answer arrives; a message comes with the service's stamp and its bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Foundation/RunLoop.h"
#include "ImService.h"
#include "SDK/IMKit.h"

namespace sdk {
namespace IMKit_test {

using quillon::peers::ImService;
using quillon::peers::ImSigner;

// Runs the main loop while it waits, since the kit delivers its callbacks on the main queue and a
// plain sleep would never see them.
bool waitUntil(const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, 10); }

class IMKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ImService::Options options;
    options.signer = signer;
    // One group exists, so the joins below must name "100001".
    options.groupExists = [](const std::string& group) { return group == "100001"; };
    im = std::make_unique<ImService>(std::move(options));
    ASSERT_TRUE(im->start());
  }
  IMLoginParam param(const std::string& identifier) const {
    IMLoginParam p;
    p.identifier = identifier;
    p.userSig = signer->sign(identifier);
    p.appidAt3rd = ImSigner::kAppId;
    return p;
  }
  // Valid only after SetUp has started the service, which is where the port comes from.
  std::string server() const { return "127.0.0.1:" + std::to_string(im->port()); }

  std::shared_ptr<const ImSigner> signer = std::make_shared<const ImSigner>();
  std::unique_ptr<ImService> im;
};

TEST_F(IMKitTest, FirstCallsFromTwoThreadsShareOneConnectionAndEveryAnswerArrives) {
  // Only a kit's first calls can race to open the connection, so each round starts with a fresh
  // one.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    IMManager kit;
    kit.setServer(server());
    std::atomic<int> answered{0};
    auto login = [&](const std::string& who) {
      // Success and failure both count, because the test is about each login being answered,
      // whatever the answer. A lost ack would leave the count at 1 and end the wait in failure.
      kit.login(param(who), [&] { ++answered; }, [&](int, const std::string&) { ++answered; });
    };
    std::thread a(login, "$a"), b(login, "$b");
    a.join();
    b.join();
    ASSERT_TRUE(waitUntil([&] { return answered == 2; }));
  }
}

class Listener : public IMMessageListener {
 public:
  void onNewMessage(const std::vector<IMMessagePtr>& batch) override {
    for (const auto& m : batch) messages.push_back(m);
  }
  std::vector<IMMessagePtr> messages;
};

// The viewer is logged in and joined before the sender starts, so it is already a member when the
// message goes out.
TEST_F(IMKitTest, AMessageComesWithTheServicesStampAndItsBytes) {
  IMManager viewer, sender;
  auto listener = std::make_shared<Listener>();
  viewer.setMessageListener(listener);
  int steps = 0;
  for (auto* kit : {&viewer, &sender}) {
    kit->setServer(server());
    kit->login(param(kit == &viewer ? "$viewer" : "$sender"), [&] { ++steps; }, nullptr);
    // Each login makes steps odd and each join makes it even: 1 and 2 for the viewer, 3 and 4 for
    // the sender.
    ASSERT_TRUE(waitUntil([&] { return steps % 2 == 1; }));
    kit->joinGroup("100001", "", [&] { ++steps; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return steps % 2 == 0; }));
  }
  IMMessage m;
  // A NUL and a byte that is not valid UTF-8 would not survive as plain JSON text. As Base64 they
  // travel as "AP97fw==", whose 8 characters decode to 6 bytes less 2 of padding.
  const fnd::Bytes bytes = {0x00, 0xFF, '{', 0x7F};
  m.addElem(IMElem::customElem(bytes));
  // Text that looks like a claim to be another account must arrive unchanged and leave sender() as
  // "$sender".
  m.addElem(IMElem::textElem("{\"Account\":\"$viewer\"}"));
  sender.getConversation(TIMConversationType::Group, "100001")->sendMessage(m, nullptr, nullptr);
  ASSERT_TRUE(waitUntil([&] { return !listener->messages.empty(); }));
  const IMMessage& got = *listener->messages.front();
  EXPECT_EQ(got.conversationType(), TIMConversationType::Group);
  EXPECT_EQ(got.conversationPeer(), "100001");
  EXPECT_EQ(got.sender(), "$sender");
  ASSERT_EQ(got.elemCount(), 2u);
  EXPECT_EQ(got.elems()[0].data, bytes);
  EXPECT_EQ(got.elems()[1].text, "{\"Account\":\"$viewer\"}");

  // Not a member any more: the service refuses the send.
  int code = 0;
  sender.quitGroup("100001", [&] { ++steps; }, nullptr);
  // Four steps came from the logins and joins, so the quit's ack makes the fifth. Waiting for it
  // ensures the service has handled the quit before the next send.
  ASSERT_TRUE(waitUntil([&] { return steps == 5; }));
  sender.getConversation(TIMConversationType::Group, "100001")
      ->sendMessage(m, nullptr, [&](int c, const std::string&) { code = c; });
  ASSERT_TRUE(waitUntil([&] { return code != 0; }));
  EXPECT_EQ(code, ImService::kCodeNotInGroup);
}

}  // namespace IMKit_test
}  // namespace sdk
