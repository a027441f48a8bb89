// The chat views: a line's height in whole lines, its colours and name button, the red-envelope
// line; the banner's two looks, its relative times and the shared notice queue; the input bar's
// 140-character cut, its send rule and placeholder, and the keyboard lift.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DodEdarInputAccessoryView.h"
#include "DLTestSupport.h"
#include "HttpServer.h"
#include "SDK/IFlySpeechRecognizer.h"
#include "SpeechKitFake.h"
#include "Foundation/Clock.h"
#include "Foundation/Text.h"
#include "MessageView.h"
#include "OwnerMessageView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace LiveChat_test {

// The two colours the line tests pass in: gold for the name and its colon, white for the text.
// They must differ, or the checks on where one colour ends and the other starts would prove
// nothing.
const gfx::Color kGold = gfx::Color::fromRGB(208, 177, 87);
const gfx::Color kWhite = gfx::Color::white();

// Checks the rounding as plain arithmetic first, then on built lines, where the measured text must
// come out as a whole multiple of oneLineHeight for the same width.
TEST(MessageViewTest, TheLabelIsAWholeNumberOfLines) {
  struct Case {
    double lines;  // measured height in lines
    double rounded;
  };
  // The cases sit around the half: 2.4 lines give floor(2.9) = 2, 2.5 give floor(3.0) = 3, and 0.4
  // gives floor(0.9) = 0, so a measure under half a line collapses to no height.
  for (const Case& c : {Case{1, 1}, Case{2.4, 2}, Case{2.5, 3}, Case{0.4, 0}}) {
    EXPECT_DOUBLE_EQ(MessageView::roundedHeight(c.lines * 20.5, 20.5), c.rounded * 20.5) << c.lines;
  }
  // 320 * 7 / 8 is 280; with the inset of 7 on both sides the text itself wraps at 266.
  const double width = 320 * 7.0 / 8;
  const double line = MessageView::oneLineHeight(width);
  ASSERT_GT(line, 17);
  auto one = MessageView::initWithMessage("你好", "u1", "小王", "", false, kGold, kWhite, width, "");
  EXPECT_DOUBLE_EQ(one->frame().height(), line);
  EXPECT_DOUBLE_EQ(one->frame().width(), width);
  std::string longText;
  for (int i = 0; i < 40; ++i) longText += "长文";
  auto many = MessageView::initWithMessage(longText, "u1", "小王", "", false, kGold, kWhite, width, "");
  const double lines = many->frame().height() / line;
  EXPECT_GE(lines, 3);
  // Casting to an integer drops the fraction, so the two sides agree only when the height is a
  // whole number of lines.
  EXPECT_DOUBLE_EQ(lines, double(int64_t(lines)));
}

// The message contains the sender's name twice and looks like markup, so a wrong search direction
// or a markup parser would show up in the colours or in the string.
TEST(MessageViewTest, NameAndTextTakeTheirColoursAndTheTextStaysPlain) {
  const std::string markup = "<b>小王</b> & 小王";
  auto line = MessageView::initWithMessage(markup, "u1", "小王", "3", true, kGold, kWhite, 280, "");
  const auto text = line->messageLabel()->attributedText();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->string(), std::string(MessageView::kBadgeRoom) + "小王：" + markup);
  // Attribute positions count UTF-16 units. The badge room takes 0 to 8, the name 9 and 10, the
  // colon 11, and the message starts at 12.
  const size_t nameAt = fnd::text::utf16Length(MessageView::kBadgeRoom);
  EXPECT_EQ(text->attributesAt(nameAt).foregroundColor, kGold);
  EXPECT_EQ(text->attributesAt(nameAt + 2).foregroundColor, kGold);  // the colon
  // The name inside the message keeps the text colour: only the first occurrence is the name's.
  EXPECT_EQ(text->attributesAt(text->length() - 1).foregroundColor, kWhite);
  // Unit 12 is the "<" of the message, right after the colon: the name colour must stop exactly
  // there.
  EXPECT_EQ(text->attributesAt(nameAt + 3).foregroundColor, kWhite);
  ASSERT_TRUE(line->levelView());
  // The x of 7 is the label's inset, so the badge lies on the leading spaces of the text.
  EXPECT_EQ(line->levelView()->frame().origin, (gfx::Point{7, 3.5}));

  // Without a name: the message alone, and the name button covers nothing.
  auto bare = MessageView::initWithMessage("系统提示", "", "", "", false, kGold, kWhite, 280, "");
  EXPECT_EQ(bare->messageLabel()->attributedText()->string(), "系统提示");
  EXPECT_FALSE(bare->levelView());
  // The button takes the measured size of the name, which is empty here, so its width has to be
  // next to nothing.
  EXPECT_LE(bare->userClick()->frame().width(), 1);
}

// Counts the two callbacks separately, so that a tap reported through the wrong one is noticed.
struct Taps : MessageViewDelegate {
  int names = 0, envelopes = 0;
  void messageViewButtonClick(MessageView&) override { ++names; }
  void briberyButtonClick(MessageView&) override { ++envelopes; }
};

// Builds the same line with and without an envelope address; the address alone decides whether the
// button exists, and the plain line gives the height to compare with.
TEST(MessageViewTest, ARedEnvelopeLineGrowsByItsButtonAndReportsItsTaps) {
  const double width = 280, line = MessageView::oneLineHeight(width);
  auto plain = MessageView::initWithMessage("我给大家送了一个红包", "u9", "老李", "", false, kGold, kWhite, width, "");
  auto envelope =
      MessageView::initWithMessage("我给大家送了一个红包", "u9", "老李", "", false, kGold, kWhite, width, "https://h.example/b");
  // Repeats the narrowing to float that the view makes. Without it the comparisons below could
  // differ in the last digits when the line height is not exact in float.
  const double b = double(float(line * 1.5));
  EXPECT_DOUBLE_EQ(envelope->frame().height(), plain->frame().height() + b + 5);
  ASSERT_TRUE(envelope->briberyClick());
  EXPECT_DOUBLE_EQ(envelope->briberyClick()->frame().width(), b * 270 / 70);
  EXPECT_FALSE(plain->briberyClick());

  auto taps = std::make_shared<Taps>();
  envelope->userClick()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(taps->names, 0);  // no delegate yet
  // The view holds its delegate weakly, so the local shared pointer is what keeps the counter
  // alive during the taps.
  envelope->setDelegate(taps);
  envelope->userClick()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  envelope->briberyClick()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(taps->names, 1);
  EXPECT_EQ(taps->envelopes, 1);
}

// Ages are counted back from one reading of the virtual clock; cases such as 59 and 60 seconds
// need a time that does not drift between that reading and the call.
TEST(OwnerMessageViewTest, RelativeTimes) {
  fnd::ScopedVirtualClock clock;
  const double now = fnd::Clock::wall();
  struct Case {
    double ago;
    const char* text;
  };
  // The cases stand on both sides of each change of unit: 59 s and 60 s, 3599 s and 3600 s. Parts
  // of a unit are dropped, so 59 min 59 s is still 59 minutes, and a time 30 s in the future reads
  // as just now.
  for (const Case& c : {Case{-30, "刚刚"}, Case{0, "刚刚"}, Case{59, "刚刚"}, Case{60, "1分钟前"},
                        Case{59 * 60 + 59, "59分钟前"}, Case{3600, "1小时前"}, Case{23 * 3600 + 59 * 60, "23小时前"}}) {
    EXPECT_EQ(OwnerMessageView::compareCurrentTime(now - c.ago), c.text) << c.ago;
  }
  // Exactly 24 hours is already too old for a relative text; the month and day signs are looked
  // for instead of a full date, which depends on the clock.
  const std::string dated = OwnerMessageView::compareCurrentTime(now - 24 * 3600);
  EXPECT_NE(dated.find("月"), std::string::npos);
  EXPECT_NE(dated.find("日 "), std::string::npos);
}

TEST(OwnerMessageViewTest, TheQueueKeepsTheNewestTenInOrder) {
  // The queue is static and outlives a single test, so it is emptied first; entries left by other
  // code would shift the counts and the order.
  OwnerMessageView::cleanDataArray();
  EXPECT_TRUE(OwnerMessageView::getDataArrayItem().isNil());
  for (int i = 1; i <= 11; ++i)
    OwnerMessageView::addOwnerMessage(fnd::Value::dictionary({{"message", std::to_string(i)}, {"type", int64_t(0)}}));
  // Eleven notices went in and ten stay: number 1, the oldest, was dropped, so the next one handed
  // out is number 2.
  EXPECT_EQ(OwnerMessageView::queuedCount(), 10u);
  EXPECT_EQ(OwnerMessageView::getDataArrayItem().stringFor("message"), "2");
  // The same call gives the next notice, which shows that reading an item also takes it out of the
  // queue.
  EXPECT_EQ(OwnerMessageView::getDataArrayItem().stringFor("message"), "3");
  OwnerMessageView::cleanDataArray();
  EXPECT_TRUE(OwnerMessageView::getDataArrayItem().isNil());
  EXPECT_EQ(OwnerMessageView::queuedCount(), 0u);
}

TEST(OwnerMessageViewTest, TheCompactBannerHasNoCloseButtonNorTime) {
  int closed = 0;
  std::string said;
  // The compact look is asked for with no callback, -1 and an empty time; the notice below passes
  // a callback, 1 and a time in milliseconds as text.
  auto compact = OwnerMessageView::initWithFrame({5, 100, 310, 58}, "弹幕", "", nullptr, 0.5, -1, "");
  EXPECT_FALSE(compact->closeButton());
  EXPECT_FALSE(compact->timeLabel());
  EXPECT_EQ(compact->textview()->frame(), (gfx::Rect{45, 0, 245, 50}));
  auto notice = OwnerMessageView::initWithFrame(
      {5, 100, 310, 205}, "<i>公告</i>", "",
      [&](const std::string& text) {
        ++closed;
        said = text;
      },
      0.8, 1, "1735689600000");
  ASSERT_TRUE(notice->closeButton());
  ASSERT_TRUE(notice->timeLabel());
  EXPECT_EQ(notice->textview()->text(), "<i>公告</i>");
  // The text box is 290 wide, the 310 of the banner less 10 on both sides, and starts at 25.
  EXPECT_EQ(notice->textview()->frame(), (gfx::Rect{10, 25, 290, 152}));
  notice->closeButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(closed, 1);
  // The callback receives a text, and for the close button that text is "关闭".
  EXPECT_EQ(said, "关闭");
}

// A bar on a window, as a room page holds it.
struct BarFixture : ::testing::Test {
  // Members are destroyed in reverse order, so the virtual clock, declared first, outlasts the
  // driver, the window and the bar.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  std::shared_ptr<ui::ViewController> page = std::make_shared<ui::ViewController>();
  std::shared_ptr<DodEdarInputAccessoryView> bar;
  int submits = 0;

  void SetUp() override {
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, page);
    // The callback captures the fixture by its address, which holds as long as the bar does not
    // outlive the fixture.
    bar = DodEdarInputAccessoryView::AccessoryViewWithSubmit([this](DodEdarInputAccessoryView&) { ++submits; });
    page->view()->addSubview(bar);
    driver.runUntilIdle();
  }
  void TearDown() override {
    // The keyboard is one shared object, so the field gives it up while the bar is still on the
    // page; otherwise it could stay up into the next test.
    bar->resignFirst();
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
  }
};

TEST_F(BarFixture, TypingStopsAtOneHundredFortyCharacters) {
  bar->becomeFirst();
  // 139 letters and "好" make 140 UTF-16 units, so "b" is the one cut. In UTF-8 the kept text has
  // 142 bytes, which a limit counted in bytes would not allow.
  ui::Keyboard::shared().type(std::string(139, 'a') + "好b");
  EXPECT_EQ(bar->textView()->text(), std::string(139, 'a') + "好");
  // A paste of 300 characters keeps the first 140.
  bar->textView()->setText("");
  bar->textView()->setText(std::string(300, 'x'));
  // The text was set from code, so the editing event is sent by hand to stand for the paste.
  bar->textView()->sendActionsForControlEvents(ui::ControlEvents::EditingChanged);
  EXPECT_EQ(bar->textView()->text().size(), 140u);
  // Dictated text is not cut.
  bar->appendRecognized(std::string(20, 'y'));
  // 140 kept characters and 20 dictated ones; all are ASCII, so the byte size equals the character
  // count.
  EXPECT_EQ(bar->textView()->text().size(), 160u);
}

TEST_F(BarFixture, SendHandsOverOnlyATextAndLeavesTheField) {
  bar->becomeFirst();
  ui::Keyboard::shared().tapReturn();
  // Return on an empty field reaches the delegate but must not call submit.
  EXPECT_EQ(submits, 0);
  EXPECT_EQ(bar->placeholder()->text(), "提问或发言...");
  ui::Keyboard::shared().type("加油");
  // The placeholder is a label of its own: its text is emptied once the field holds something.
  EXPECT_EQ(bar->placeholder()->text(), "");
  ui::Keyboard::shared().tapReturn();
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(bar->textView()->text(), "加油");
}

TEST_F(BarFixture, TheBarRidesOnTheKeyboardAndTheMaskPutsItAway) {
  const double h = ui::Screen::main().bounds().height();
  std::vector<double> offsets;
  std::vector<bool> masks;
  bar->setShowAndHideAnimation([&](DodEdarInputAccessoryView&, int64_t, bool, double offset, double) {
    offsets.push_back(offset);
  });
  bar->setWillShowAndHide([&](DodEdarInputAccessoryView&, bool shown) { masks.push_back(shown); });
  EXPECT_DOUBLE_EQ(bar->frame().y(), h);
  bar->becomeFirst();
  // The keyboard's arrival has to run through the loop before the frames hold their final values.
  driver.runUntilIdle();
  const double kb = ui::Keyboard::shared().height();
  // With a screen 568 high and a keyboard of 216, the bar's top is 568 - 216 - 50 = 302, the
  // reported offset is -266 and the mask is 292 high.
  EXPECT_DOUBLE_EQ(bar->frame().y(), h - kb - 50);
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_DOUBLE_EQ(offsets[0], -kb - 50);
  ASSERT_TRUE(bar->maskView());
  EXPECT_DOUBLE_EQ(bar->maskView()->frame().height(), h - kb - 50 - 10);
  bar->resignFirst();
  driver.runUntilIdle();
  EXPECT_DOUBLE_EQ(bar->frame().y(), h);
  // One call for showing and one for hiding; a third would mean the bar handled a keyboard event
  // twice.
  EXPECT_EQ(offsets.size(), 2u);
  EXPECT_EQ(masks, (std::vector<bool>{true, false}));
  // The mask is faded out rather than dropped, so it can still be asked for after hiding.
  EXPECT_DOUBLE_EQ(bar->maskView()->alpha(), 0);
}

// Dictation against the speech service's loopback fake: the keyboard goes, the bar stays at the
// bottom, the room falls silent; the words are appended and the keyboard comes back.
struct DictationFixture : BarFixture {
  // Declared before the server because the server's handler uses it: the server is destroyed
  // first.
  quillon::peers::SpeechKitFake fake;
  quillon::peers::HttpServer server{[this](const quillon::peers::HttpRequest& r) {
    if (auto answer = fake.handle(r)) return *answer;
    quillon::peers::HttpResponse missing;
    // A request the fake does not know gets a plain 404 instead of an invented answer.
    missing.status = 404;
    return missing;
  }};
  std::vector<bool> sound;
  std::vector<int64_t> operations;

  void SetUp() override {
    ASSERT_TRUE(server.start());
    // The speech service's settings are static, so they are reset and pointed at the local server
    // before a recognition can start.
    sdk::IFlySpeechUtility::reset();
    sdk::IFlySpeechUtility::setServiceServer("http://" + server.address());
    BarFixture::SetUp();
    bar->setAudioOutput([this](bool on) { sound.push_back(on); });
    bar->setRecordOperation([this](int64_t code) { operations.push_back(code); });
  }
  void TearDown() override {
    // The bar lets go of the keyboard and the page before the service is reset and the server
    // stops.
    BarFixture::TearDown();
    sdk::IFlySpeechUtility::reset();
    server.stop();
  }
  // The answer comes over a loopback connection, which an idle loop does not wait for; so the loop
  // is run in short turns until the condition holds or waitUntil gives up.
  bool settle(const std::function<bool()>& condition) {
    return test::waitUntil([&] {
      driver.runUntilIdle(0.2);
      return condition();
    });
  }
};

TEST_F(DictationFixture, SpokenWordsAreAppendedAndTheKeyboardComesBack) {
  quillon::peers::SpeechKitFake::Utterance u;
  // Three parts of one utterance: the field must receive them joined in this order, behind what
  // was typed.
  u.parts = {{"老师"}, {"讲得"}, {"好"}};
  fake.setUtterance(u);
  bar->becomeFirst();
  ui::Keyboard::shared().type("我想说");
  driver.runUntilIdle();
  const double h = ui::Screen::main().bounds().height();
  bar->voiceClick();  // the recognition answers on a later turn of the loop
  EXPECT_EQ(operations, std::vector<int64_t>{DodEdarInputAccessoryView::kVoiceOperation});
  EXPECT_FALSE(bar->textView()->isFirstResponder());
  // One bar height above the screen's end, whereas a bar put away normally has its top at the
  // screen height.
  EXPECT_DOUBLE_EQ(bar->frame().y(), h - 50) << "the bar stays in sight while listening";
  ASSERT_TRUE(settle([&] { return bar->textView()->text() != "我想说"; }));
  EXPECT_EQ(bar->textView()->text(), "我想说老师讲得好");
  // The keyboard may return on a later turn than the text, so it is awaited separately.
  ASSERT_TRUE(settle([&] { return bar->textView()->isFirstResponder(); }));
  // The number of calls is left open; what counts is that the first turns the sound off and the
  // last turns it on.
  ASSERT_GE(sound.size(), 2u);
  EXPECT_FALSE(sound.front());
  EXPECT_TRUE(sound.back());
  // Ending an ended recognition only gives the sound back again.
  bar->cancelSpeechRecognizer();
  EXPECT_TRUE(bar->textView()->isFirstResponder());
  EXPECT_FALSE(bar->isListening());
}

// The voice button shows the recognition dialog over the bar with the recogniser's settings;
// its "取消" ends the recognition: the dialog goes, the sound and the keyboard come back.
TEST_F(DictationFixture, TheRecognitionDialogShowsWhileListeningAndItsCancelEndsIt) {
  quillon::peers::SpeechKitFake::Utterance u;
  u.parts = {{"不要"}};
  u.endOfSpeech = false;  // still listening when the person cancels
  fake.setUtterance(u);
  bar->becomeFirst();
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*bar->voiceBtn()));
  // This copy of the pointer keeps the dialog alive after the bar drops it, so its missing
  // superview can still be checked below.
  auto dialog = bar->voiceDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->superview(), bar->superview()) << "shown over the page that holds the bar";
  EXPECT_LE(dialog->frame().maxY(), bar->frame().y()) << "above the bar, which stays in sight";
  EXPECT_DOUBLE_EQ(dialog->frame().midX(), bar->frame().midX());
  auto& kit = sdk::IFlySpeechRecognizer::sharedInstance();
  // The service takes its settings as strings, with times in milliseconds: 30000 is the 30 s of
  // kVoiceSeconds.
  const std::pair<const char*, const char*> settings[] = {
      {"speech_timeout", "30000"}, {"vad_eos", "3000"}, {"vad_bos", "3000"}, {"net_timeout", "20000"},
      {"sample_rate", "16000"}, {"language", "zh_cn"}, {"accent", "mandarin"}, {"asr_ptt", "0"},
      {"audio_source", "1"}, {"domain", "iat"}};
  for (const auto& [key, value] : settings) EXPECT_EQ(kit.parameter(key), value) << key;
  auto cancel = ui::test::find(*dialog, ui::test::Query::withText("取消"));
  ASSERT_TRUE(cancel);
  ASSERT_TRUE(driver.tap(*cancel));
  driver.runUntilIdle();
  EXPECT_FALSE(dialog->superview()) << "the dialog goes";
  EXPECT_FALSE(bar->isListening());
  EXPECT_TRUE(bar->textView()->isFirstResponder()) << "the keyboard comes back";
  ASSERT_FALSE(sound.empty());
  EXPECT_TRUE(sound.back());
  EXPECT_EQ(bar->textView()->text(), "") << "nothing heard is appended";
}

}  // namespace LiveChat_test
}  // namespace yrk
