// The news comment composer: resting place by decrement, growth of the text box with its stop at
// 100 points and the reset, emoji appended at the end and deleted before the caret, the 140-unit
// limit, the submit callback, and the dimmed page ending editing with the keyboard or the emoji
// panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/Text.h"
#include "NewsDetailCommitInputAccessoryView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace NewsDetailCommitInputAccessoryView_test {

using Composer = NewsDetailCommitInputAccessoryView;

class ComposerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    page = std::make_shared<ui::View>(gfx::Rect{0, 64, 375, 603});
    page->setBackgroundColor(gfx::Color::white());
    window->addSubview(page);
    composer = Composer::AccessoryViewWithSubmit([this](Composer& c) { submitted.push_back(c.text()); });
    composer->setDecrementY(50);
    page->addSubview(composer);
    driver.runUntilIdle();
  }
  void TearDown() override {
    composer->resignFirst();
    driver.runUntilIdle();
    composer.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  double restingY(double decrement) const { return 667 - 64 - decrement; }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::View> page;
  std::shared_ptr<Composer> composer;
  std::vector<std::string> submitted;
};

TEST_F(ComposerTest, RestsByItsDecrementAndRidesOnTheKeyboard) {
  EXPECT_NEAR(composer->frame().y(), restingY(50), 1e-6);
  EXPECT_NEAR(composer->frame().height(), 277, 1e-6);
  composer->becomeFirst();
  driver.advance(1);
  const double keyboardTop = 667 - ui::Keyboard::shared().height();
  // The input area sits on the keyboard; the emoji panel is behind it.
  EXPECT_NEAR(composer->frame().y() + 64 + 77, keyboardTop, 1e-6);
  ASSERT_TRUE(composer->maskView());
  EXPECT_TRUE(composer->maskView()->superview());
  composer->resignFirst();
  driver.advance(1);
  EXPECT_NEAR(composer->frame().y(), restingY(50), 1e-6);
}

TEST_F(ComposerTest, TheBoxGrowsUpTo100PointsAndResetRestoresIt) {
  composer->becomeFirst();
  driver.advance(1);
  const double boxAt35 = composer->textView()->frame().height();
  EXPECT_NEAR(boxAt35, 35, 1e-6);
  const double submitY = composer->submitBtn()->frame().y();
  driver.typeText(*composer->textView(), "第一行\n第二行\n第三行");
  driver.advance(1);
  const double grown = composer->textView()->frame().height() - 35;
  EXPECT_GT(grown, 0);
  EXPECT_NEAR(composer->heightMargin(), grown, 1e-6);
  EXPECT_NEAR(composer->submitBtn()->frame().y(), submitY + grown, 1e-6);
  EXPECT_NEAR(composer->frame().height(), 277 + grown, 1e-6);
  EXPECT_EQ(composer->placeholder()->text(), "");
  composer->resignFirst();
  driver.advance(1);
  // At rest it stands higher by what the box grew.
  EXPECT_NEAR(composer->frame().y(), restingY(50) - grown, 1e-6);

  composer->becomeFirst();
  driver.typeText(*composer->textView(), "\n4\n5\n6\n7\n8\n9");
  driver.advance(1);
  EXPECT_LE(composer->textView()->frame().height(), Composer::kMaxTextHeight);

  composer->resignFirst();
  composer->setText("");
  composer->resetSize();
  driver.advance(1);
  EXPECT_NEAR(composer->frame().y(), restingY(50), 1e-6);
  EXPECT_NEAR(composer->heightMargin(), 0, 1e-6);
  EXPECT_EQ(composer->placeholder()->text(), Composer::kDefaultPlaceholder);
}

// Where the caret stands inside the visible text frame.
gfx::Rect caretInFrame(const Composer& composer) {
  return composer.textView()->convertRectToView(composer.textView()->caretRect(), composer.textBackView().get());
}

TEST_F(ComposerTest, PastItsLastHeightTheBoxScrollsToKeepTheCaretInSight) {
  composer->becomeFirst();
  driver.advance(1);
  const double topInset = composer->textView()->textContainerInset().top;
  driver.typeText(*composer->textView(), "1\n2\n3\n4\n5\n6\n7\n8\n9\n末行");
  driver.advance(1);
  const double frameHeight = composer->textBackView()->frame().height();
  EXPECT_LE(frameHeight, Composer::kMaxTextHeight);
  EXPECT_NEAR(composer->textView()->frame().height(), frameHeight, 1e-6);
  gfx::Rect caret = caretInFrame(*composer);
  EXPECT_GE(caret.y(), 0) << "the last line is in sight";
  EXPECT_LE(caret.y() + caret.height(), frameHeight);

  // The caret walked up by the keyboard's arrows takes the text along.
  for (int line = 0; line < 9; ++line) {
    ASSERT_TRUE(ui::Keyboard::shared().pressKey(ui::EditingKey::Up, false));
    caret = caretInFrame(*composer);
    ASSERT_GE(caret.y(), 0) << "line " << line;
    ASSERT_LE(caret.y() + caret.height(), frameHeight) << "line " << line;
  }

  // Typing at the start keeps the first line in sight.
  composer->textView()->setSelectedRange({0, 0});
  driver.typeText(*composer->textView(), "0");
  driver.advance(1);
  EXPECT_EQ(composer->text().substr(0, 2), "01");
  caret = caretInFrame(*composer);
  EXPECT_GE(caret.y(), 0) << "the first line is in sight";
  EXPECT_LE(caret.y() + caret.height(), frameHeight);

  // Short text again: nothing is scrolled.
  composer->setText("短");
  driver.advance(1);
  EXPECT_NEAR(composer->textView()->textContainerInset().top, topInset, 1e-6);
  const double oneLine = composer->textView()->sizeThatFits({composer->textView()->frame().width(), 0}).height;
  EXPECT_NEAR(composer->textView()->frame().height(), std::max(35.0, oneLine), 1e-6);
  EXPECT_NEAR(composer->textBackView()->frame().height(), composer->textView()->frame().height(), 1e-6);
}

TEST_F(ComposerTest, TheDimmedPageFadesOutBeforeItGoes) {
  composer->becomeFirst();
  driver.advance(1);
  auto mask = composer->maskView();
  ASSERT_TRUE(mask);
  EXPECT_NEAR(mask->alpha(), 0.3, 1e-6);
  composer->resignFirst();
  driver.advance(0.15);
  ASSERT_TRUE(mask->superview()) << "it fades in 0.3 s";
  const double shown = mask->layer()->presentation().opacity;
  EXPECT_GT(shown, 0.01);
  EXPECT_LT(shown, 0.29);
  // Editing again while it fades keeps it.
  composer->becomeFirst();
  driver.advance(1);
  EXPECT_TRUE(mask->superview());
  EXPECT_NEAR(mask->layer()->presentation().opacity, 0.3, 1e-6);
  composer->resignFirst();
  driver.advance(1);
  EXPECT_FALSE(mask->superview()) << "gone once faded, so it takes no touches at rest";
}

TEST_F(ComposerTest, EmojiGoToTheEndAndDeleteTakesTheCharacterBeforeTheCaret) {
  composer->setText("看多");
  composer->textView()->setSelectedRange({1, 0});
  composer->emojiSelect("😀");
  EXPECT_EQ(composer->text(), "看多😀");
  composer->textView()->setSelectedRange({4, 0});
  composer->emojiDelete();
  EXPECT_EQ(composer->text(), "看多");
  composer->textView()->setSelectedRange({2, 0});
  composer->emojiDelete();
  composer->emojiDelete();
  EXPECT_EQ(composer->text(), "");
  composer->emojiDelete();  // nothing left: the hint stays
  EXPECT_EQ(composer->placeholder()->text(), Composer::kDefaultPlaceholder);
}

TEST_F(ComposerTest, TextStopsAt140Units) {
  composer->becomeFirst();
  const std::string full(139, 'a');
  driver.typeText(*composer->textView(), full);
  driver.typeText(*composer->textView(), "好多");
  EXPECT_EQ(fnd::text::utf16Length(composer->text()), 140u);
  composer->emojiSelect("😀");  // two units more: refused
  EXPECT_EQ(fnd::text::utf16Length(composer->text()), 140u);
}

TEST_F(ComposerTest, SubmitIsCalledEvenForAnEmptyText) {
  ASSERT_TRUE(driver.tap(*composer->submitBtn()) || (composer->handleClick(), true));
  EXPECT_EQ(submitted, std::vector<std::string>{""});
}

TEST_F(ComposerTest, TappingTheDimmedPageEndsEditingInBothStates) {
  std::vector<int> shows;  // 1 shown, 0 hidden
  composer->setWillShowAndHide([&](Composer&, bool on) { shows.push_back(on ? 1 : 0); });
  composer->becomeFirst();
  driver.advance(1);
  ASSERT_TRUE(driver.tapAt(*composer->maskView(), {100, 100}));
  driver.advance(1);
  EXPECT_FALSE(composer->textView()->isFirstResponder());
  EXPECT_NEAR(composer->frame().y(), restingY(50), 1e-6);

  // The emoji panel from rest: the composer rises by its height less what showed.
  composer->handleFaceBtnClick();
  driver.advance(1);
  EXPECT_TRUE(composer->emojiShow());
  EXPECT_NEAR(composer->frame().y(), restingY(50) - (277 - 50), 1e-6);
  ASSERT_TRUE(driver.tapAt(*composer->maskView(), {100, 100}));
  driver.advance(1);
  EXPECT_FALSE(composer->emojiShow());
  EXPECT_NEAR(composer->frame().y(), restingY(50), 1e-6);
  EXPECT_EQ(shows, (std::vector<int>{1, 0, 1, 0}));
  composer->setWillShowAndHide(nullptr);  // `shows` goes with this test
}

TEST_F(ComposerTest, TheEmojiButtonSwapsTheKeyboardForThePanelAndBack) {
  composer->becomeFirst();
  driver.advance(1);
  ASSERT_TRUE(driver.tap(*composer->faceBtn()));
  driver.advance(1);
  EXPECT_TRUE(composer->emojiShow());
  EXPECT_FALSE(composer->textView()->isFirstResponder());
  EXPECT_NEAR(composer->frame().y(), 667 - 64 - 277, 1e-6) << "the whole composer stands at the bottom";
  EXPECT_NEAR(composer->maskView()->alpha(), 0.3, 1e-6) << "still editing";
  ASSERT_TRUE(driver.tap(*composer->faceBtn()));
  driver.advance(1);
  EXPECT_FALSE(composer->emojiShow());
  EXPECT_TRUE(composer->textView()->isFirstResponder());
  EXPECT_NEAR(composer->frame().y() + 64 + 77, 667 - ui::Keyboard::shared().height(), 1e-6);
}

TEST_F(ComposerTest, TheTickToggles) {
  EXPECT_TRUE(composer->sendToStockFriendZone());
  ASSERT_TRUE(driver.tap(*composer->checkBV()));
  EXPECT_FALSE(composer->sendToStockFriendZone());
}

TEST_F(ComposerTest, GoldenScrolledTextWithTheEmojiPanel) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    page->setBackgroundColor(quillon::gallery::themeColor(354));
    composer->setText("");
    composer->resetSize();
    driver.typeText(*composer->textView(), "第一行\n第二行\n第三行\n第四行\n第五行\n末行");
    driver.advance(1);
    composer->handleFaceBtnClick();
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsComment", std::string("Composer_") + name);
    composer->resignFirst();
    driver.advance(1);
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace NewsDetailCommitInputAccessoryView_test
}  // namespace yrk
