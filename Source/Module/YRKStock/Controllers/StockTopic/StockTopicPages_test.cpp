// The stock bar's writing pages on the loopback community: the topic page's 140-unit rules,
// panel states, answers and the once-per-installation review notice; the comment page's checks,
// its success and its failure with another try; the extended content page's comment bar sliding
// away on scroll and its posting. Guests are asked to log in before anything is written.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMTransactionExtendObject.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Text.h"
#include "testing/QuoteListPageTestFixture.h"
#include "StockTopicPages.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "TransactionContext.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Toast.h"
#include "YRKAppContext.h"
#include "YRKArchivedFlag.h"
#include "YRKExtendContentViewController.h"
#include "YRKLoginCallbackPage.h"
#include "YRKProjectContext.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKStockTransactionCommentViewController.h"
#include "YRKSubmitTopicViewController.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace StockTopicPages_test {

using quillon::peers::CommunityPeer;
using quillon::peers::SubInterfacePeer;
using quillon::peers::SubInterfacePeerJson;

constexpr char kCode[] = "SH600000";
// The one token the fixture's community peer resolves to an account. logIn() saves it for the
// user; any other value, such as "stale", stands for a session the server does not know.
constexpr char kToken[] = "tok-ann";

// Repeats c n times. The default character is three bytes in UTF-8 but one UTF-16 unit, so
// chars(140) is 420 bytes long and still exactly 140 units; a limit counted in bytes would refuse
// it.
std::string chars(size_t n, const char* c = "字") {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += c;
  return s;
}

// Fixture with the community served behind the quote peer and a navigation stack whose root is a
// plain page, so that a writing page has something to close back to. Much of what it touches is
// shared by the whole process (toasts, keyboard, flag, transaction context, emoji view), which is
// why both SetUp and TearDown reset it. json is built from subPeer and must stay declared after
// it.
class WritingPageTest : public test::QuoteListPageTest {
 protected:
  WritingPageTest() : QuoteListPageTest(0) {}
  void SetUp() override {
    QuoteListPageTest::SetUp();
    registerWebMarketJsonClasses();
    registerStockTopicPages(fnd::ClassRegistry::shared());
    community.install(json);
    YRKAppContext::sharedInstance().setDeviceToken("device-ann");
    TransactionContext::setShared(std::make_shared<TransactionContext>());
    // The flag is what turns the review notice into a plain toast. It is stored outside the pages,
    // so a topic accepted in one test would otherwise change the answer seen by the next.
    YRKArchivedFlag::set(YRKSubmitTopicViewController::kCommitSuccessKey, false);
    ui::ToastCenter::shared().clear();
    // Remembers how long the toast history already is, so that toastShown() does not take a toast
    // of an earlier test for one of this test.
    toastsBefore = ui::ToastCenter::shared().shownTexts().size();
    ui::Keyboard::shared().reset();
    root = CMViewController::create<YRKStockBaseViewController>();
    showInNavigation(root);
  }
  // Undoes the shared state while the window and shell of the base fixture still exist; the base
  // TearDown therefore comes last.
  void TearDown() override {
    ui::Keyboard::shared().reset();
    CMLogTentionView::removeOverlay();
    ui::ToastCenter::shared().clear();
    YRKArchivedFlag::set(YRKSubmitTopicViewController::kCommitSuccessKey, false);
    // The emoji view is one shared instance that outlives the page showing it. It is taken out of
    // that page's views and loses its delegate, so that it does not call back into a page of a
    // finished test.
    if (auto emoji = CMEmojiView::sharedInstance()) {
      emoji->removeFromSuperview();
      emoji->setDelegate(nullptr);
    }
    root.reset();
    TransactionContext::setShared(nullptr);
    QuoteListPageTest::TearDown();
  }
  // Logs in and saves the token the community accepts. Both parts matter: TopicRefusals logs in
  // with another token and gets the server's refusal instead of an accepted topic.
  void logIn() {
    user.logIn("ann", fnd::Value::dictionary({{kUikNickname, "安"}}));
    user.user->saveServerToken(kToken);
  }
  // Opens a page by its class name through the page jump services, the same road the program's
  // jumps take, so the registration done in SetUp is tested too. The check inside is an EXPECT
  // because gtest's ASSERT macros need a function returning void; callers assert the returned page
  // themselves.
  template <class Page>
  std::shared_ptr<Page> push(const fnd::Value& arguments) {
    auto page = YRKPageJumpServices::shared().makePage(std::string(Page::staticClassName()), arguments);
    EXPECT_TRUE(page) << Page::staticClassName();
    shell->nav->pushViewController(page, true);
    return topPage<Page>();
  }
  // Writes of `service`/`type` the community received.
  std::vector<fnd::Value> writes(const std::string& service, const std::string& type) const {
    // Goes through the recorded 3005 items and keeps those whose header service and data type
    // match. The pairs used here are 113/2 for a new topic, 111/3 for a comment and 113/0 for a
    // page of the topic list, so reads can be counted as well. Refused requests are included and
    // the list grows through the test; compare with an earlier count where that matters.
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(3005))
      if (item["header"].stringFor("service") == service && item["data"].stringFor("type") == type) out.push_back(item);
    return out;
  }
  // Polls until done() holds, moving the driver's time on by 0.1 before each look, so that timers
  // and animations go forward while an answer is awaited. Time has therefore passed when this
  // returns, which matters to checks of a delay.
  bool waitFor(const std::function<bool()>& done) {
    return test::waitUntil([&] {
      driver.advance(0.1);
      return done();
    }, 30);
  }
  // Shown or showing since the test began.
  bool toastShown(const std::string& text) const {
    // The search starts at the history length noted in SetUp. std::min covers a history that has
    // become shorter since: with 3 noted and 1 entry left the search starts at the end and finds
    // nothing, instead of starting past it.
    const auto& t = ui::ToastCenter::shared().shownTexts();
    return std::find(t.begin() + std::min(toastsBefore, t.size()), t.end(), text) != t.end() ||
           ui::ToastCenter::shared().currentText() == text;
  }
  // Looks for the overlay by its tag and then for the prompt's own text in it, so another view
  // that happens to carry the tag does not count as the prompt.
  bool loginPromptShown() const {
    auto overlay = window->viewWithTag(9199);
    return overlay && !ui::test::findAll(*overlay, ui::test::Query::withText(CMLogTentionView::kPostText)).empty();
  }

  test::ScopedUserManagement user;
  SubInterfacePeer subPeer{market};
  SubInterfacePeerJson json{subPeer};
  // The community's view of sessions: kToken belongs to "ann", and every other token has no
  // account, which makes the community refuse the request.
  CommunityPeer community{[](const std::string& token) -> std::optional<std::string> {
    if (token == kToken) return std::string("ann");
    return std::nullopt;
  }};
  std::shared_ptr<YRKStockBaseViewController> root;
  size_t toastsBefore = 0;
};

// ---- topic submission

TEST_F(WritingPageTest, TopicTextStaysWithin140Units) {
  auto page = push<YRKSubmitTopicViewController>(fnd::Value::dictionary({{"code", kCode}}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->code(), kCode);
  auto text = page->topicTextView();
  ASSERT_TRUE(text->isFirstResponder()) << "the keyboard opens with the page";
  // type() reports failure, yet the text then holds 140 units: the characters that fit went in and
  // the one past the limit was turned away. Typing is not all or nothing.
  EXPECT_FALSE(ui::Keyboard::shared().type(chars(141))) << "the 141st character is refused";
  EXPECT_EQ(fnd::text::utf16Length(text->text()), 140u);
  EXPECT_TRUE(page->topicTextViewPlaceHolder()->isHidden());
  EXPECT_EQ(page->submitButton()->titleColorForState(ui::ControlState::Normal), gfx::Color::fromRGBHex(0x00acf9));
  // A paste that is too long keeps its first 140.
  text->setText("");
  ui::Pasteboard::generalPasteboard().setString(chars(200, "a"));
  // Unlike typing, an overlong paste counts as done: 200 characters are cut to the first 140 and
  // paste() returns true.
  ASSERT_TRUE(ui::Keyboard::shared().paste());
  EXPECT_EQ(text->text(), chars(140, "a"));
  // A quick reply goes in after a blank only when the whole fits.
  text->setText(chars(120));
  // The reply is 10 units long and goes in after one blank: 120 + 1 + 10 = 131. A second one would
  // make 131 + 1 + 10 = 142, so the text is left exactly as it was, without a cut-off reply or a
  // stray blank.
  page->quickContainerViewComment("说的太好了，顶一下！");
  EXPECT_EQ(text->text(), chars(120) + " 说的太好了，顶一下！");
  page->quickContainerViewComment("说的太好了，顶一下！");
  EXPECT_EQ(fnd::text::utf16Length(text->text()), 131u) << "a reply past 140 is not added";
  // Emoji have no check; such a text is refused on sending.
  text->setText(chars(139));
  // An emoji here takes two UTF-16 units, so the first brings the text from 139 to 141 and the
  // second to 143. The limit is then enforced at sending time, with an alert.
  page->emojiSelect("😀");
  page->emojiSelect("😀");
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  ASSERT_TRUE(page->lastAlert());
  EXPECT_EQ(page->lastAlert()->message(), "内容不超过140字");
  page->lastAlert()->clickButton(0);
  text->setText("");
  // Nobody is logged in during this test, yet the length and emptiness alerts appear: the page
  // checks the text before it asks for a login.
  page->submitTopicRequest();
  EXPECT_EQ(page->lastAlert()->message(), "话题内容不能为空");
  page->lastAlert()->clickButton(0);
  EXPECT_TRUE(writes("113", "2").empty());
}

TEST_F(WritingPageTest, TopicPanelStates) {
  auto page = push<YRKSubmitTopicViewController>(fnd::Value::dictionary({{"code", kCode}}));
  ASSERT_TRUE(page);
  const double viewH = page->view()->bounds().height();
  // Expected tops of the panel, worked out in window coordinates on a 667-point screen and
  // converted into the page's own. Raised for emoji or quick replies, the panel starts at 667 -
  // 245 = 422; over the 216-point keyboard its 45-point bar starts at 667 - 216 - 45 = 406. The
  // conversion is needed because the page's view need not begin at the window's top.
  const double raised = page->view()->convertPointFromView({0, 667}, nullptr).y - 245;
  const double overKeyboard = page->view()->convertPointFromView({0, 667 - 216}, nullptr).y - 45;
  driver.advance(0.5);
  EXPECT_EQ(page->state(), YRKSubmitTopicViewController::Keyboard);
  EXPECT_EQ(page->quickView()->frame().y(), overKeyboard);
  // One tap and what must hold after it; emoji tells which of the two buttons is tapped. front is
  // null where the keyboard is up and the panel's content does not matter.
  struct Step {
    bool emoji;
    int64_t state;
    bool keyboard;
    double top;
    const char* front;  // the panel content in front
  };
  // The rows run in sequence, each starting in the state the last one left, so they cannot be
  // reordered freely. They cover one rule from both sides: tapping the button of the other panel
  // switches to it, and tapping the button of the open panel brings the keyboard back.
  const Step steps[] = {
      {true, YRKSubmitTopicViewController::Emoji, false, raised, "CMEmojiView"},
      {false, YRKSubmitTopicViewController::QuickReplies, false, raised, "CMQuickContainerView"},
      {false, YRKSubmitTopicViewController::Keyboard, true, overKeyboard, nullptr},
      {false, YRKSubmitTopicViewController::QuickReplies, false, raised, "CMQuickContainerView"},
      {true, YRKSubmitTopicViewController::Emoji, false, raised, "CMEmojiView"},
      {true, YRKSubmitTopicViewController::Keyboard, true, overKeyboard, nullptr},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    ASSERT_TRUE(driver.tap(s.emoji ? *page->emojiButton() : *page->quickButton()));
    driver.advance(0.5);
    EXPECT_EQ(page->state(), s.state);
    EXPECT_EQ(ui::Keyboard::shared().isVisible(), s.keyboard);
    EXPECT_EQ(page->quickView()->frame().y(), s.top);
    if (s.front) {
      // The last subview is drawn on top, so it tells which of the two contents the reader sees.
      EXPECT_EQ(page->quickView()->subviews().back()->className(), s.front);
    }
  }
  EXPECT_LT(overKeyboard, viewH);
}

// The panel rides on the keyboard: its move takes the keyboard's duration and curve (the
// keyboard's curve number read as the animation's curve), so at a quarter of the way in time it
// is a quarter of the way there.
TEST_F(WritingPageTest, TopicPanelMovesWithTheKeyboardsCurve) {
  auto page = push<YRKSubmitTopicViewController>(fnd::Value::dictionary({{"code", kCode}}));
  ASSERT_TRUE(page);
  driver.advance(0.5);
  // Puts the keyboard away first, so that the next tap on the same button raises it and moves the
  // panel along with it.
  ASSERT_TRUE(driver.tap(*page->quickButton()));
  driver.advance(0.5);
  ASSERT_EQ(page->state(), YRKSubmitTopicViewController::QuickReplies);
  const double from = page->quickView()->frame().y();
  const double duration = ui::Keyboard::shared().animationDuration();
  ASSERT_TRUE(driver.tap(*page->quickButton()));
  // frame() already holds the end position right after the tap, while presentationFrame() follows
  // the running animation. That is why from and to can both be read before any time has passed.
  const double to = page->quickView()->frame().y();
  ASSERT_NE(from, to);
  clock->clock().advance(duration / 4);
  // From 422 to 406 in window coordinates is 16 points, so a quarter of the time means 4 points.
  // An ease-in-out move would have covered only about 2 by then, outside the tolerance of 0.5.
  EXPECT_NEAR(page->quickView()->presentationFrame().y(), from + (to - from) / 4, 0.5);
  driver.advance(duration);
  EXPECT_EQ(page->quickView()->presentationFrame().y(), to);
}

TEST_F(WritingPageTest, TopicAnswersAndTheReviewNoticeOnce) {
  logIn();
  std::vector<std::string> bound;
  // Listens as the page's delegate, while bound collects what the callback receives. Both ways are
  // set on the same page, so the test shows that the text reaches each of them once.
  struct Opener : CommentSuccessDelegate {
    void commentSuccessWithString(const std::string& text) override { heard.push_back(text); }
    std::vector<std::string> heard;
  };
  auto opener = std::make_shared<Opener>();
  auto open = [&] {
    auto page = push<YRKSubmitTopicViewController>(fnd::Value::dictionary({{"code", kCode}}));
    page->setDelegate(opener);
    page->bindCommentSuccessCallback([&](const std::string& t) { bound.push_back(t); });
    return page;
  };
  auto page = open();
  ASSERT_TRUE(ui::Keyboard::shared().type("看好后市"));
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  // Tag 13487 is the review notice. Waiting for the tag, and not just for some alert, keeps a
  // refusal from passing as success.
  ASSERT_TRUE(waitFor([&] { return page->lastAlert() && page->lastAlert()->tag() == 13487; }));
  const auto sent = writes("113", "2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["data"].stringFor("stock"), kCode);
  EXPECT_EQ(sent[0]["data"].stringFor("content"), "看好后市");
  EXPECT_EQ(sent[0]["data"].stringFor("token"), kToken);
  EXPECT_EQ(page->lastAlert()->message(), YRKSubmitTopicViewController::kReviewNotice);
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
  EXPECT_EQ(page->quickView()->frame().y(), page->view()->bounds().height() - 45) << "the panel drops to the foot";
  EXPECT_EQ(shell->nav->topViewController(), page) << "the page waits for the notice";
  // With the notice up, closing the page hangs on this answer; without it the page closes by time
  // alone, as the second topic shows.
  ASSERT_TRUE(driver.answerAlert("我知道了"));
  driver.advance(1.5);
  EXPECT_NE(shell->nav->topViewController(), page);
  EXPECT_EQ(bound, std::vector<std::string>{"看好后市"});
  EXPECT_EQ(opener->heard, std::vector<std::string>{"看好后市"});

  // The next topic: the toast, and the page closes a second later.
  page = open();
  ASSERT_TRUE(ui::Keyboard::shared().type("再说一句"));
  // The first accepted topic has set the flag, so this one is answered with the toast and without
  // an alert.
  page->submitTopicRequest();
  ASSERT_TRUE(waitFor([&] { return toastShown("评论成功"); }));
  EXPECT_FALSE(driver.isAlertShown());
  driver.advance(1.5);
  EXPECT_NE(shell->nav->topViewController(), page);
  EXPECT_EQ(bound.size(), 2u);
}

TEST_F(WritingPageTest, TopicRefusals) {
  auto page = push<YRKSubmitTopicViewController>(fnd::Value::dictionary({{"code", kCode}}));
  ASSERT_TRUE(ui::Keyboard::shared().type("一句话"));
  // A guest is asked to log in first; nothing goes out.
  page->submitTopicRequest();
  // For a guest the prompt comes up at once, without a request. A stale session looks the same to
  // the user, but there the request does go out and the prompt follows the server's refusal, hence
  // the one write counted below.
  EXPECT_TRUE(loginPromptShown());
  EXPECT_TRUE(writes("113", "2").empty());
  CMLogTentionView::removeOverlay();
  // A session the server does not know: its refusal asks for a login, the text stays.
  user.logIn("ann");
  user.user->saveServerToken("stale");
  page->submitTopicRequest();
  ASSERT_TRUE(waitFor([&] { return loginPromptShown(); }));
  EXPECT_EQ(writes("113", "2").size(), 1u);
  EXPECT_EQ(page->topicTextView()->text(), "一句话");
  EXPECT_EQ(shell->nav->topViewController(), page);
  CMLogTentionView::removeOverlay();
  // A refused text: the server's message.
  logIn();
  // The blocked word is part of the text typed at the start, which has survived both refusals, so
  // nothing needs to be typed again.
  community.setBlockedWords({"一句"});
  page->submitTopicRequest();
  ASSERT_TRUE(waitFor([&] { return page->lastAlert() && page->lastAlert()->isVisible(); }));
  EXPECT_EQ(page->lastAlert()->tag(), YRKSubmitTopicViewController::kServerAlertTag);
  EXPECT_EQ(page->lastAlert()->message(), "内容含有敏感词");
  page->lastAlert()->clickButton(0);
}

// A login page that keeps both of its callbacks.
class TopicLoginPage : public CMViewController, public YRKLoginCallbackPage {
  FND_CLASS(TopicLoginPage)

 public:
  void bindLoginSucessCallback(Callback callback) override { success = std::move(callback); }
  void bindBackNaviPressedCallback(Callback callback) override { back = std::move(callback); }
  Callback success, back;
};

// Hands out the login page the test has placed in login, which gives the test a hold on the
// callbacks the topic page binds to it. The member must be set before the prompt's login button is
// tapped.
class TopicLoginShell : public test::QuoteListNavigationShell {
 public:
  std::shared_ptr<ui::ViewController> newLoginViewController() const override { return login; }
  std::shared_ptr<TopicLoginPage> login;
};

// "快速登录" on the prompt pushes the login page; its success and its back both bring the user
// back to the topic with the text kept, to send it again.
TEST_F(WritingPageTest, TopicQuickLoginComesBackToTheKeptText) {
  auto loginShell = std::make_shared<TopicLoginShell>();
  // Shares the fixture's navigation stack, so that the login page lands on top of the topic page
  // and the checks on shell->nav see it.
  loginShell->nav = shell->nav;
  YRKProjectContext::sharedInstance().setShell(loginShell);
  auto page = push<YRKSubmitTopicViewController>(fnd::Value::dictionary({{"code", kCode}}));
  ASSERT_TRUE(page);
  driver.advance(0.5);
  ASSERT_TRUE(ui::Keyboard::shared().type("一句话"));
  // Neither round really logs anyone in: the callbacks are called by hand. The user is still a
  // guest in the second round, which is why the prompt appears again.
  for (const bool succeeded : {true, false}) {
    SCOPED_TRACE(succeeded ? "success" : "back");
    // A new login page for each round, so that the callback taken below was bound in this round
    // and is not left over from the one before.
    loginShell->login = CMViewController::create<TopicLoginPage>();
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    ASSERT_TRUE(loginPromptShown());
    ASSERT_TRUE(driver.tapText(CMLogTentionView::kLoginTitle));
    driver.advance(1);
    ASSERT_EQ(shell->nav->topViewController(), loginShell->login);
    auto& callback = succeeded ? loginShell->login->success : loginShell->login->back;
    ASSERT_TRUE(callback);
    callback(loginShell->login);
    driver.advance(1);
    EXPECT_EQ(shell->nav->topViewController(), page);
    EXPECT_EQ(page->topicTextView()->text(), "一句话");
  }
  logIn();
  ASSERT_TRUE(driver.tap(*page->submitButton()));
  // One write in all: coming back from the login page does not send the kept text by itself, the
  // user's own tap does.
  ASSERT_TRUE(waitFor([&] { return writes("113", "2").size() == 1; }));
  EXPECT_EQ(writes("113", "2")[0]["data"].stringFor("content"), "一句话");
  // The project context is shared, so the fixture's shell is put back before the test ends.
  YRKProjectContext::sharedInstance().setShell(shell);
}

// ---- comment page

TEST_F(WritingPageTest, CommentPageChecksSendsAndCloses) {
  // addPost returns the post's id. The page takes it as newsID and sends it back as opid, which
  // ties the comment to the post.
  const std::string post = community.addPost(kCode, "话题", "内容", "");
  auto page = push<YRKStockTransactionCommentViewController>(fnd::Value::dictionary({{"newsID", post}}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->newsID(), post);
  ASSERT_TRUE(page->commentTextView()->isFirstResponder());
  EXPECT_FALSE(page->commentPlaceHolder()->isHidden());
  struct Case {
    std::string text;
    const char* refusal;
  };
  const Case refused[] = {{"", "评论内容不能为空"}, {chars(141), "内容不超过140字"}};
  for (const Case& c : refused) {
    // Setting the text from code puts 141 units into the view, so the refusal checked here is the
    // one made on sending.
    page->commentTextView()->setText(c.text);
    ASSERT_TRUE(driver.tap(*page->submitButton()));
    ASSERT_TRUE(page->lastAlert());
    EXPECT_EQ(page->lastAlert()->message(), c.refusal);
    page->lastAlert()->clickButton(0);
  }
  // 140 units is the largest text let through: it passes the length check and gets as far as the
  // login prompt.
  page->commentTextView()->setText(chars(140));
  page->submitButtonClick();
  EXPECT_TRUE(loginPromptShown()) << "a guest logs in first";
  CMLogTentionView::removeOverlay();
  EXPECT_TRUE(writes("111", "3").empty());

  logIn();
  page->submitButtonClick();
  ASSERT_TRUE(waitFor([&] { return toastShown("发表评论成功"); }));
  const auto sent = writes("111", "3");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["data"].stringFor("opid"), post);
  EXPECT_EQ(sent[0]["data"].stringFor("content"), chars(140));
  EXPECT_EQ(sent[0]["data"].stringFor("token"), kToken);
  // Asks the community itself, so the comment is known to be stored under the post and not merely
  // answered with success.
  EXPECT_EQ(community.children(post, 1).size(), 1u);
  EXPECT_EQ(page->commentTextView()->text(), "");
  driver.advance(1.5);
  EXPECT_NE(shell->nav->topViewController(), page) << "closed a second after the toast";
}

TEST_F(WritingPageTest, CommentPageLayoutAt375AndItsPlaceholder) {
  // Nothing is sent in this test, so the id need not belong to a stored post. The expected text
  // view is 369 points wide, the 375 of the screen less 3 on either side, and 667 - 288 = 379
  // high.
  auto page = push<YRKStockTransactionCommentViewController>(fnd::Value::dictionary({{"newsID", "p1"}}));
  ASSERT_TRUE(page);
  // Laid out in the full screen's frame before the page was pushed.
  EXPECT_EQ(page->commentTextView()->frame(), (gfx::Rect{3, 3, 369, 667 - 288}));
  EXPECT_EQ(page->submitButton()->frame().width(), 50);
  EXPECT_EQ(page->submitButton()->frame().height(), 30);
  auto placeholder = page->commentPlaceHolder();
  EXPECT_EQ(placeholder->frame(), (gfx::Rect{10, 7, 150, 30}));
  EXPECT_EQ(placeholder->superview().get(), page->commentTextView().get());
  // A hint, not a control: drawn disabled and taking no touches.
  EXPECT_FALSE(placeholder->isEnabled());
  EXPECT_FALSE(placeholder->isUserInteractionEnabled());
  ASSERT_TRUE(driver.typeText(*page->commentTextView(), "好"));
  EXPECT_TRUE(placeholder->isHidden());
  page->commentTextView()->setText("");
  // The placeholder follows textViewDidChange, so after a change made from code the test calls it
  // by hand.
  page->textViewDidChange(*page->commentTextView());
  EXPECT_FALSE(placeholder->isHidden());
}

TEST_F(WritingPageTest, CommentPageFailureOffersAnotherTry) {
  logIn();
  const std::string post = community.addPost(kCode, "话题", "内容", "");
  community.setBlockedWords({"坏"});
  auto page = push<YRKStockTransactionCommentViewController>(fnd::Value::dictionary({{"newsID", post}}));
  page->commentTextView()->setText("坏话");
  page->submitButtonClick();
  ASSERT_TRUE(waitFor([&] { return page->lastAlert() && page->lastAlert()->tag() == 101 && page->lastAlert()->isVisible(); }));
  EXPECT_EQ(page->lastAlert()->message(), "发表评论失败") << "a refused comment is no success";
  EXPECT_FALSE(toastShown("发表评论成功"));
  // With the word allowed again, "再发一次" sends the same text once more without any typing. The
  // refused attempt counts too, which makes two writes.
  community.setBlockedWords({});
  ASSERT_TRUE(driver.answerAlert("再发一次"));
  ASSERT_TRUE(waitFor([&] { return toastShown("发表评论成功"); }));
  EXPECT_EQ(writes("111", "3").size(), 2u);

  community.setBlockedWords({"坏"});
  page = push<YRKStockTransactionCommentViewController>(fnd::Value::dictionary({{"newsID", post}}));
  page->commentTextView()->setText("坏");
  page->submitButtonClick();
  ASSERT_TRUE(waitFor([&] { return page->lastAlert() && page->lastAlert()->tag() == 101 && page->lastAlert()->isVisible(); }));
  ASSERT_TRUE(driver.answerAlert("返回"));
  driver.advance(1);
  EXPECT_NE(shell->nav->topViewController(), page);
}

// ---- extended content page

TEST_F(WritingPageTest, ExtendedPageBarSlidesAwayOnScrollAndPostsTopics) {
  // Enough floors to make the table taller than the screen; the scroll steps below reach an offset
  // of 300.
  for (int i = 0; i < 30; ++i) community.addStockFloor(kCode, "第" + std::to_string(i) + "楼", "");
  auto page = push<YRKExtendContentViewController>(
      fnd::Value::dictionary({{"code", kCode}, {"name", "浦发银行"}, {"extendType", 3}}));
  ASSERT_TRUE(page);
  auto table = page->tableView();
  ASSERT_TRUE(waitFor([&] { return table->numberOfRowsInSection(0) > 10; }));
  EXPECT_TRUE(page->isInputShown());
  const auto scrollTo = [&](double y) {
    table->setContentOffset({0, y});
    // The page decides about the bar in scrollViewDidScroll, which is called here by hand after
    // the offset is set; the short advance lets the slide finish.
    page->scrollViewDidScroll(*table);
    driver.advance(0.3);
  };
  struct Step {
    double y;
    bool shown;
  };
  // The bar reacts to a move of more than 50 points in one direction. Down from 0, an offset of 50
  // leaves it and 51 hides it; back up from 300, 250 is exactly 50 and changes nothing, while 249
  // shows it again. The steps build on each other, so their order matters.
  const Step steps[] = {{50, true}, {51, false}, {300, false}, {250, false}, {249, true}, {200, true}};
  for (const Step& s : steps) {
    scrollTo(s.y);
    EXPECT_EQ(page->isInputShown(), s.shown) << s.y;
  }
  // Past the content's end by more than 20 points: the next page is asked for.
  const size_t pagesAsked = writes("113", "0").size();
  // Content height less the table's height is the offset at which the last row sits at the foot;
  // 21 more is the first whole point past the limit of 20.
  scrollTo(table->contentSize().height - table->bounds().height() + 21);
  ASSERT_TRUE(waitFor([&] { return writes("113", "0").size() > pagesAsked; }));
  EXPECT_EQ(writes("113", "0").back()["data"].stringFor("page"), "2");
  // Back to the top, so that the bar is in view again for the taps that follow.
  scrollTo(0);

  // Posting through the bar: a guest logs in first, then the topic goes out and shows at once.
  auto bar = page->inputView();
  ASSERT_TRUE(bar->textView()->becomeFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().type("新话题"));
  ASSERT_TRUE(driver.tap(*bar->commitButton()));
  EXPECT_TRUE(loginPromptShown());
  EXPECT_TRUE(writes("113", "2").empty());
  CMLogTentionView::removeOverlay();
  logIn();
  // Only the focus is taken again. The text typed as a guest is still in the bar and goes out with
  // this tap.
  ASSERT_TRUE(bar->textView()->becomeFirstResponder());
  ASSERT_TRUE(driver.tap(*bar->commitButton()));
  ASSERT_TRUE(waitFor([&] { return page->lastAlert() && page->lastAlert()->tag() == 13487; }));
  ASSERT_EQ(writes("113", "2").size(), 1u);
  EXPECT_EQ(bar->textView()->text(), "") << "the bar is emptied";
  auto block = std::dynamic_pointer_cast<CMTransactionExtendObject>(page->provider()->child(3));
  ASSERT_TRUE(block);
  bool shown = false;
  // An optionID of "-1" marks a topic the page has put into the list itself, so a copy fetched
  // from the server would not satisfy this check.
  for (size_t i = 0; i < block->listArray().size(); ++i)
    if (auto post = block->postAt(int64_t(i)); post && post->content() == "新话题") shown = post->optionID() == "-1";
  EXPECT_TRUE(shown) << "the topic shows before the server lists it";
}

// The bar as a reader meets it at 375 points: at the table's foot, back there one line high
// after the page was left with several lines typed; the length limit, the server's refusal and
// the second accepted topic.
TEST_F(WritingPageTest, ExtendedPageBarFrameLimitRefusalAndTheSecondTopic) {
  for (int i = 0; i < 5; ++i) community.addStockFloor(kCode, "第" + std::to_string(i) + "楼", "");
  auto page = push<YRKExtendContentViewController>(
      fnd::Value::dictionary({{"code", kCode}, {"name", "浦发银行"}, {"extendType", 3}}));
  ASSERT_TRUE(page);
  driver.advance(0.5);
  auto table = page->tableView();
  auto bar = page->inputView();
  const double h = table->frame().height();
  EXPECT_EQ(table->frame(), (gfx::Rect{0, 0, 375, page->view()->bounds().height()}));
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, h - 45, 375, 45}));

  ASSERT_TRUE(bar->textView()->becomeFirstResponder());
  // 90 characters do not fit on one line at this width, so the bar has to grow, and there is
  // something to reset when the page is left.
  ASSERT_TRUE(ui::Keyboard::shared().type(chars(90)));
  driver.advance(0.5);
  ASSERT_GT(bar->frame().height(), 45) << "several lines grow the bar";
  auto other = CMViewController::create<YRKStockBaseViewController>();
  shell->nav->pushViewController(other, false);
  driver.advance(0.5);
  shell->nav->popViewController(false);
  driver.advance(0.5);
  EXPECT_EQ(bar->textView()->text(), "");
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, h - 45, 375, 45})) << "back at the foot, one line high";

  logIn();
  // Sets the text from code and reports the change by hand, so that the bar takes note of it. A
  // failed ASSERT in here leaves the lambda, not the test, so the checks after a send still run.
  const auto send = [&](const std::string& text) {
    ASSERT_TRUE(bar->textView()->becomeFirstResponder());
    bar->textView()->setText(text);
    bar->textViewDidChange(*bar->textView());
    ASSERT_TRUE(driver.tap(*bar->commitButton()));
  };
  send(chars(141));
  ASSERT_TRUE(page->lastAlert());
  EXPECT_EQ(page->lastAlert()->message(), "内容不超过140字");
  page->lastAlert()->clickButton(0);
  EXPECT_TRUE(writes("113", "2").empty());

  community.setBlockedWords({"敏感"});
  // 2 + 138 = 140 units: the text just passes the page's own limit, so the refusal that follows is
  // the server's, told apart by tag 1003.
  send("敏感" + chars(138));
  ASSERT_TRUE(waitFor([&] { return page->lastAlert() && page->lastAlert()->tag() == 1003; }));
  EXPECT_EQ(page->lastAlert()->message(), "内容含有敏感词");
  EXPECT_EQ(page->lastAlert()->title(), "提示信息");
  ASSERT_TRUE(driver.answerAlert("关闭"));
  EXPECT_EQ(writes("113", "2").size(), 1u) << "140 characters are sent";
  EXPECT_EQ(bar->textView()->text(), "") << "the answer resets the bar";
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, h - 45, 375, 45}));

  community.setBlockedWords({});
  // Set by hand in place of a first accepted topic, so this send goes straight to the toast.
  YRKArchivedFlag::set(YRKExtendContentViewController::kCommitSuccessKey, true);
  send("第二条");
  ASSERT_TRUE(waitFor([&] { return toastShown("评论成功"); }));
  EXPECT_FALSE(driver.isAlertShown()) << "the notice only before the flag";
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, h - 45, 375, 45}));
}

// Memory short while another page covers it: the page lets its table go (the block keeps its
// security and page), and builds it anew with the block's rows when it shows again.
TEST_F(WritingPageTest, ExtendedPageLetsItsTableGoOnAMemoryWarning) {
  for (int i = 0; i < 5; ++i) community.addStockFloor(kCode, "第" + std::to_string(i) + "楼", "");
  auto page = push<YRKExtendContentViewController>(
      fnd::Value::dictionary({{"code", kCode}, {"name", "浦发银行"}, {"extendType", 3}}));
  ASSERT_TRUE(page);
  ASSERT_TRUE(waitFor([&] { return page->tableView()->numberOfRowsInSection(0) > 3; }));
  // Held weakly on purpose: a shared pointer kept by the test would keep the old table alive, and
  // the expiry check at the end could not succeed.
  std::weak_ptr<ui::TableView> old = page->tableView();
  shell->nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.advance(0.5);
  page->didReceiveMemoryWarning();
  EXPECT_FALSE(page->tableView());
  EXPECT_FALSE(page->marketTableView());
  shell->nav->popViewController(false);
  // The table is null until the page has built a new one, so the pointer is tested before its rows
  // are counted.
  ASSERT_TRUE(waitFor([&] { return page->tableView() && page->tableView()->numberOfRowsInSection(0) > 3; }));
  EXPECT_TRUE(page->tableView()->window());
  EXPECT_TRUE(old.expired()) << "the dropped table is not kept";
  EXPECT_EQ(page->inputView()->frame(), (gfx::Rect{0, page->tableView()->frame().height() - 45, 375, 45}));
}

// A tap on the paging row at the list's end goes to the block, which asks for the next page; the
// row does not stay selected.
TEST_F(WritingPageTest, ExtendedPageHandsARowTapToTheBlock) {
  for (int i = 0; i < 30; ++i) community.addStockFloor(kCode, "第" + std::to_string(i) + "楼", "");
  auto page = push<YRKExtendContentViewController>(
      fnd::Value::dictionary({{"code", kCode}, {"name", "浦发银行"}, {"extendType", 3}}));
  ASSERT_TRUE(page);
  auto table = page->tableView();
  ASSERT_TRUE(waitFor([&] { return table->numberOfRowsInSection(0) > 10; }));
  const int64_t last = table->numberOfRowsInSection(0) - 1;
  // A cell can be had only for a row on screen, so the last row is scrolled into view before it is
  // asked for.
  table->scrollToRowAtIndexPath({0, last}, ui::TableViewScrollPosition::Bottom, false);
  driver.advance(0.5);
  auto cell = table->cellForRowAtIndexPath({0, last});
  ASSERT_TRUE(cell);
  // Counted after the scroll has settled, so that the further request can be put down to the tap.
  const size_t pagesAsked = writes("113", "0").size();
  ASSERT_TRUE(driver.tap(*cell));
  ASSERT_TRUE(waitFor([&] { return writes("113", "0").size() > pagesAsked; }));
  EXPECT_EQ(writes("113", "0").back()["data"].stringFor("page"), "2");
  driver.advance(0.5);
  EXPECT_FALSE(table->indexPathForSelectedRow());
}

}  // namespace StockTopicPages_test
}  // namespace yrk
