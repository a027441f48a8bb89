// Voice input against the speech kit's loopback recognition service: the dialog's states as the
// kit reports speech, the joined and trimmed text reaching the page once, the time-out, cancel,
// the kit refusing, errors, and the level gauge. Goldens of the listening and cannot-recognise
// dialogs in both themes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DLTestSupport.h"
#include "Foundation/Clock.h"
#include "HttpServer.h"
#include "SDK/IFlySpeechRecognizer.h"
#include "SpeakViewObject.h"
#include "SpeechKitFake.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "XunFeiVoiceRecognizer.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace VoiceInput_test {

using quillon::peers::SpeechKitFake;

// The project shell of these tests. It answers with the window that SetUp puts into win, and the
// dialog comes up over that window.
class Shell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::Window> window() const override { return win; }
  std::shared_ptr<ui::Window> win;
};

// The members' order matters. The clock is made first and goes last, so the code under test runs
// on virtual time from start to end. The fake stands before the server because the server's
// handler calls into it, and so it outlives the server.
class VoiceInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The address read two lines below exists only once the server runs, so a failed start ends
    // the test here.
    ASSERT_TRUE(server.start());
    sdk::IFlySpeechUtility::reset();
    sdk::IFlySpeechUtility::setServiceServer("http://" + server.address());
    ui::Screen::setMetrics({375, 667}, 1);
    shell->win = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    shell->win->setBackgroundColor(gfx::Color::white());
    shell->win->makeKeyAndVisible();
    YRKProjectContext::sharedInstance().setShell(shell);
    // This value lives as long as the process. Without putting it back, the gauge's first step
    // would depend on the test that ran before.
    SpeakViewObject::previousGaugeValue() = 0.3f;
    front = SpeakViewObject::create();
    delegate->speakViewSuccessWithResult = [this](const std::string& text) { texts.push_back(text); };
    delegate->speakViewFailureWithResult = [this](const std::string& text) { failures.push_back(text); };
    // The front keeps only a weak reference, so the fixture's delegate member is what keeps the
    // two slots alive.
    front->setDelegate(delegate);
  }
  void TearDown() override {
    // The front goes first, while the window, the shell and the server are still there. Its
    // wrapper then cancels the kit and drops its timer, and the idle check below proves that no
    // timer or queued call was left behind.
    front.reset();
    EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::WindowRegistry::shared().reset();
    sdk::IFlySpeechUtility::reset();
    server.stop();
  }
  // Runs the loop before each look at the condition, because the service answers over HTTP and its
  // reply reaches the front through the loop. It does not assert by itself, so callers check the
  // returned value.
  bool settle(const std::function<bool()>& condition) {
    return test::waitUntil([&] {
      driver.runUntilIdle(0.2);
      return condition();
    });
  }
  // Only valid after the first showSpeakView, since the dialog does not exist before that; shown()
  // tests for this and may be called at any time.
  SpeakDialogView& dialog() { return *front->speakView(); }
  bool shown() { return front->speakView() && dialog().isShown(); }

  fnd::ScopedVirtualClock clock;
  SpeechKitFake fake;
  // What the fake does not recognise as its own request is answered with 404 rather than left
  // hanging.
  quillon::peers::HttpServer server{[this](const quillon::peers::HttpRequest& r) {
    if (auto answer = fake.handle(r)) return *answer;
    quillon::peers::HttpResponse missing;
    missing.status = 404;
    return missing;
  }};
  std::shared_ptr<Shell> shell = std::make_shared<Shell>();
  std::shared_ptr<SpeakViewObject> front;
  std::shared_ptr<SpeakViewObjectDelegate> delegate = std::make_shared<SpeakViewObjectDelegate>();
  std::vector<std::string> texts, failures;
  ui::test::Driver driver;
};

// The parts join to "「这只股票，走势不错。". Trimming takes "「" from the front and "。" from the end, while
// the comma in the middle stays.
TEST_F(VoiceInputTest, APhraseInThreePartsReachesThePageOnceJoinedAndTrimmed) {
  SpeechKitFake::Utterance u;
  u.parts = {{"「", "这只"}, {"股票", "，走势"}, {"不错", "。"}};
  fake.setUtterance(u);
  front->showSpeakView();
  EXPECT_FALSE(shown()) << "nothing shows before speech begins";
  ASSERT_TRUE(settle([&] { return !texts.empty(); }));
  EXPECT_EQ(texts, std::vector<std::string>{"这只股票，走势不错"}) << "punctuation inside is kept";
  EXPECT_FALSE(shown());
  // The wrapper empties its gathered text on the last part; otherwise the second recognition below
  // would begin with the first one's words.
  EXPECT_EQ(front->voiceRecognizer()->resultString(), "");
  EXPECT_EQ(sdk::IFlySpeechRecognizer::sharedInstance().parameter(sdk::IFlySpeechConstant::IFLY_DOMAIN), "iat");
  // This is the wrapper's default id, used because no setting supplies another one here.
  EXPECT_EQ(sdk::IFlySpeechUtility::appId(), "a9c04d27");
  // A second recognition uses the same dialog and wrapper.
  auto* wrapper = front->voiceRecognizer();
  auto view = front->speakView();
  front->showSpeakView();
  // The fake still holds the same utterance, so the second round brings the same text again as a
  // second entry.
  ASSERT_TRUE(settle([&] { return texts.size() == 2; }));
  EXPECT_EQ(front->voiceRecognizer(), wrapper);
  EXPECT_EQ(front->speakView(), view);
  EXPECT_EQ(fake.requests(), 2u);
}

TEST_F(VoiceInputTest, ListeningStopsByItselfAfterTenSecondsAndWhatWasHeardIsRecognised) {
  SpeechKitFake::Utterance u;
  u.parts = {{"平安"}, {"银行"}};
  // The speaker never comes to an end, so only the wrapper's timer can finish the listening.
  u.endOfSpeech = false;
  fake.setUtterance(u);
  front->showSpeakView();
  ASSERT_TRUE(settle([&] { return shown(); }));
  EXPECT_EQ(dialog().title(), SpeakViewObject::kDefaultTitle);
  EXPECT_EQ(dialog().buttonTitles(), (std::vector<std::string>{"取消", "说完了"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<MicAnimationView>(dialog().containerView()));
  EXPECT_TRUE(front->voiceRecognizer()->timerRunning());
  // The ten seconds are approached in two steps: at 9.9 nothing may have happened yet, and at 10.1
  // the timer has fired. One jump past ten would not notice a timer that fires too early.
  clock->advance(9.9);
  EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
  EXPECT_TRUE(texts.empty());
  clock->advance(0.2);
  ASSERT_TRUE(settle([&] { return !texts.empty(); }));
  EXPECT_EQ(texts, std::vector<std::string>{"平安银行"});
  EXPECT_FALSE(front->voiceRecognizer()->timerRunning());
}

TEST_F(VoiceInputTest, DoneShowsRecognisingAndCancelHidesAtOnce) {
  SpeechKitFake::Utterance u;
  u.parts = {{"万科"}};
  u.endOfSpeech = false;
  fake.setUtterance(u);
  front->showSpeakView();
  ASSERT_TRUE(settle([&] { return shown(); }));
  std::shared_ptr<ui::Window> win = shell->win;
  std::vector<gfx::Image> unused;
  front->donePressed();
  // The loop has not run since donePressed, so the new state must have been set within that call
  // and not by a later report of the kit.
  EXPECT_EQ(dialog().title(), SpeakViewObject::kRecognising);
  EXPECT_EQ(dialog().buttonTitles(), std::vector<std::string>{"取消"});
  ASSERT_TRUE(settle([&] { return !texts.empty(); }));
  EXPECT_EQ(texts.back(), "万科");

  // Cancel while listening: hidden at once; the kit's cancellation changes nothing more, and no
  // text arrives.
  front->showSpeakView();
  ASSERT_TRUE(settle([&] { return shown(); }));
  // Button 0 is "取消" in each state of the dialog.
  ASSERT_TRUE(driver.tap(*dialog().buttons()[0]));
  EXPECT_FALSE(shown());
  EXPECT_TRUE(front->isCancel());
  // Goes past the ten seconds of listening. A timer that survived the cancel would fire here and
  // could still bring a text.
  clock->advance(11);
  EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
  // The one text is from the first half of the test.
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_TRUE(failures.empty());
}

// The dialog fades in over the window when speech begins, its panel centred at 375 points wide;
// a change of state updates it in place.
TEST_F(VoiceInputTest, TheDialogFadesInCentredOverTheWindow) {
  SpeechKitFake::Utterance u;
  u.parts = {{"茅台"}};
  u.endOfSpeech = false;
  fake.setUtterance(u);
  front->showSpeakView();
  ASSERT_TRUE(settle([&] { return shown(); }));
  EXPECT_EQ(dialog().frame(), (gfx::Rect{0, 0, 375, 667}));
  // The virtual clock has not moved since the dialog came up, so the animation still stands at its
  // beginning.
  EXPECT_LT(dialog().layer()->presentation().opacity, 0.05) << "it fades in from nothing";
  clock->advance(0.5);
  EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
  EXPECT_DOUBLE_EQ(dialog().layer()->presentation().opacity, 1);
  // Panel 270 wide, 44 title + 128 picture + 10 + 44 buttons high, in the middle of the window.
  auto inWindow = [&](ui::View& v) { return v.convertRectToView(v.bounds(), shell->win.get()); };
  // The panel is 44 + 128 + 10 + 44 = 226 high, so it starts at x = (375 - 270) / 2 = 52.5 and y =
  // (667 - 226) / 2 = 220.5. The buttons begin 182 below that, at 402.5, and share the width as
  // 135 each. The picture begins at 220.5 + 44 = 264.5 and is centred at 52.5 + (270 - 128) / 2 =
  // 123.5.
  EXPECT_EQ(inWindow(*dialog().buttons()[0]), (gfx::Rect{52.5, 402.5, 135, 44}));
  EXPECT_EQ(inWindow(*dialog().buttons()[1]), (gfx::Rect{187.5, 402.5, 135, 44}));
  EXPECT_EQ(inWindow(*dialog().containerView()), (gfx::Rect{123.5, 264.5, 128, 128}));
  ASSERT_TRUE(driver.tap(*dialog().buttons()[1])) << "说完了";
  EXPECT_DOUBLE_EQ(dialog().layer()->presentation().opacity, 1) << "updated in place, not faded again";
  // A single button takes the whole 270 of the row.
  EXPECT_EQ(inWindow(*dialog().buttons()[0]), (gfx::Rect{52.5, 402.5, 270, 44}));
  ASSERT_TRUE(settle([&] { return !texts.empty(); }));
}

// Heard, but nothing is left once the punctuation is trimmed: the recognising dialog goes away
// (nothing else would close it) and the page gets no text.
TEST_F(VoiceInputTest, AFinalTextOfOnlyPunctuationClosesTheDialogWithoutText) {
  SpeechKitFake::Utterance u;
  // Joined, this is "。「」", and all three characters belong to the trimmed set.
  u.parts = {{"。"}, {"「」"}};
  u.endOfSpeech = false;
  fake.setUtterance(u);
  front->showSpeakView();
  ASSERT_TRUE(settle([&] { return shown(); }));
  ASSERT_TRUE(driver.tap(*dialog().buttons()[1])) << "说完了";
  EXPECT_EQ(dialog().title(), SpeakViewObject::kRecognising);
  auto& kit = sdk::IFlySpeechRecognizer::sharedInstance();
  // Neither a text nor a failure will come, so the kit's own state is the only thing to wait for.
  // The run after it lets queued work finish before the dialog is checked.
  ASSERT_TRUE(settle([&] { return !kit.isListening(); }));
  EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
  EXPECT_FALSE(shown());
  EXPECT_TRUE(texts.empty());
  EXPECT_TRUE(failures.empty());
}

TEST_F(VoiceInputTest, ErrorsShowTheCannotRecogniseStateAndReachThePage) {
  SpeechKitFake::Utterance silent;
  silent.speech = false;
  fake.setUtterance(silent);
  front->showSpeakView();
  ASSERT_TRUE(settle([&] { return !failures.empty(); }));
  EXPECT_EQ(failures, std::vector<std::string>{"您好像没有说话哦"});
  // No beginning of speech was reported, so it is the error state itself that brings the dialog
  // up.
  ASSERT_TRUE(shown());
  EXPECT_EQ(dialog().title(), "您好像没有说话哦");
  EXPECT_EQ(dialog().buttonTitles(), (std::vector<std::string>{"取消", "请再说一遍"}));
  // "请再说一遍" listens again; now the service cannot be reached.
  fake.setUnreachable(true);
  ASSERT_TRUE(driver.tap(*dialog().buttons()[1]));
  ASSERT_TRUE(settle([&] { return failures.size() == 2; }));
  EXPECT_EQ(failures.back(), "网络连接失败");
  EXPECT_TRUE(texts.empty());
}

TEST_F(VoiceInputTest, AKitThatRefusesShowsNothing) {
  sdk::IFlySpeechUtility::setServiceServer("");
  front->showSpeakView();
  EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
  EXPECT_FALSE(shown());
  // The timer is armed only after the kit has agreed to listen.
  EXPECT_FALSE(front->voiceRecognizer()->timerRunning());
  EXPECT_EQ(fake.requests(), 0u);
}

TEST_F(VoiceInputTest, TheGaugeFollowsTheLevelAndNeverRepeatsAValue) {
  front->showSpeakView();
  // A whole recognition runs first so that the dialog exists and the kit is quiet. Its own volume
  // reports may have moved the previous value, hence the 0.3 set again below.
  ASSERT_TRUE(settle([&] { return !texts.empty(); }));
  SpeakViewObject::previousGaugeValue() = 0.3f;
  front->showListening();
  auto mic = std::dynamic_pointer_cast<MicAnimationView>(dialog().containerView());
  ASSERT_TRUE(mic && mic->animationBarV());
  EXPECT_EQ(mic->animationBarV()->numBars(), 12);
  // Starting from 0.3, level 0 gives 0.25. The same level again would repeat it, so 0.1 is added;
  // the third 0.25 is far enough from 0.35 to stand. Level 3 makes 3.25, which the gauge shows as
  // its full 1.0, and the last step is compared with 3.25.
  const struct {
    int level;
    double gauge;
  } steps[] = {{0, 0.25}, {0, 0.35}, {0, 0.25}, {3, 1.0}, {0, 0.25}};
  for (const auto& s : steps) {
    front->volumeChanged(s.level);
    EXPECT_NEAR(mic->animationBarV()->value(), s.gauge, 1e-6) << s.level;
  }
  // Not while another view shows.
  front->showRecognising();
  const float before = SpeakViewObject::previousGaugeValue();
  front->volumeChanged(2);
  // An ignored report must leave the previous value alone too, or the next listening view would
  // start from a level it never showed.
  EXPECT_EQ(SpeakViewObject::previousGaugeValue(), before);
}

TEST_F(VoiceInputTest, ResultPartsAndTrimming) {
  // The text sits in the dictionary's key; the value "100" is not used.
  EXPECT_EQ(XunFeiVoiceRecognizer::partText(fnd::Value::array(
                {fnd::Value::dictionary({{SpeechKitFake::partText(1, true, {"上证", "指数"}), "100"}})})),
            "上证指数");
  // Text that is no JSON, and below it JSON without "ws", both give an empty part instead of an
  // error.
  EXPECT_EQ(XunFeiVoiceRecognizer::partText(fnd::Value::array({fnd::Value::dictionary({{"not json", "1"}})})), "");
  EXPECT_EQ(XunFeiVoiceRecognizer::partText(fnd::Value::array({fnd::Value::dictionary({{"{\"sn\":1}", "1"}})})), "");
  // Only characters of the set go, and only from the ends. "(涨)停!" loses its first bracket but
  // keeps the inner one, and "!" is not in the set. Curly quotes, the full-width comma, the full
  // stop "." and "?" are not in it either.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"。你好。", "你好"}, {"“引号”", "“引号”"}, {"(涨)停!", "涨)停!"}, {"，逗号，", "，逗号，"},
               {"。。。", ""},     {"a.b?", "a.b?"}};
  for (const auto& c : cases) EXPECT_EQ(XunFeiVoiceRecognizer::trimmed(c.in), c.out) << c.in;
}

TEST_F(VoiceInputTest, DialogGoldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the process, so the theme found here is put back at the end.
  const uint64_t start = themes.themeIndex();
  front->showSpeakView();
  ASSERT_TRUE(settle([&] { return !texts.empty(); }));
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    front->showListening();
    // Both passes report level 0, so by the gauge's rule against repeats the light and the dark
    // picture stand 0.1 apart.
    front->volumeChanged(0);
    clock->advance(0.5);  // the fade-in of a dialog that comes up
    EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
    quillon::gallery::checkWindowGolden(*shell->win, __FILE__, "VoiceInput", std::string("Listening_") + name);
    front->showRecognising();
    EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
    quillon::gallery::checkWindowGolden(*shell->win, __FILE__, "VoiceInput", std::string("Recognising_") + name);
    front->showCannotRecognise("您好像没有说话哦");
    EXPECT_TRUE(driver.runUntilIdle()) << "nothing keeps the loop busy";
    quillon::gallery::checkWindowGolden(*shell->win, __FILE__, "VoiceInput", std::string("CannotRecognise_") + name);
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace VoiceInput_test
}  // namespace yrk
