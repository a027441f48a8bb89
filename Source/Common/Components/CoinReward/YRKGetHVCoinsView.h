#pragma once
// YRKGetHVCoinsView: the full-screen overlay that celebrates coins just earned (it credits
// nothing). Over a dark ground a headline and a coin picture bounce into size, three coins
// drop 0.1 s apart from the exchange button's level (at its centre x, + 20, - 20) towards the
// coin picture until they fade, and the count ("%ld", one column per digit, no leading zeros)
// rolls into place between "恭喜您获得" and "澄光币"; the coins fade 0.5 s after the count stopped.
//
// A tap anywhere hides the overlay and runs the bound callback once (bindOverlayTapped). The
// exchange button "兑换礼品": a guest's tap acts as a tap on the overlay; a logged-in user with a
// browser token closes the overlay without the callback, returns the current tab to its root and
// 1 s later opens the shop's exchange page ("<ShopWebServer>/exchange?YRKSPECIAL=40"; the setting
// ShopWebServer, default the account web server, see YRKAccountLinks) in the
// in-app browser; without a token the token is fetched again 2 s later (the account service's
// retry delay) and the step runs on its arrival. Mended: a fetch that fails or does not answer
// within kTokenWait closes the overlay as a tap would (the bound callback runs) and shows the
// toast kTokenFailedToast.
//
// show adds the overlay to the application's window. Main thread; the delayed steps run on the
// main queue (fnd::Clock).

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/View.h"

namespace yrk {

class YRKGetHVCoinsView : public ui::View {
  FND_CLASS(YRKGetHVCoinsView)

 public:
  static constexpr double kCoinInterval = 0.1;
  static constexpr double kRollSeconds = 1.2;
  static constexpr double kFadeDelay = 0.5;
  static constexpr double kExchangeDelay = 1.0;
  static constexpr double kTokenWait = 10.0;
  static constexpr char kTokenFailedToast[] = "兑换页面暂时打不开，请稍后再试";

  static std::shared_ptr<YRKGetHVCoinsView> coinViewWithCoins(int64_t coins);
  // Opens the coin shop's address in the in-app browser (the browser pages install theirs; the
  // default pushes a plain browser page through the project context). Main thread only.
  static void setShopOpener(std::function<void(const std::string&)> opener);
  explicit YRKGetHVCoinsView(int64_t coins);

  void show();
  void hide();
  void hideCoinView();
  void bindOverlayTapped(std::function<void()> callback) { callback_ = std::move(callback); }
  std::shared_ptr<ui::Button> outletBtn() const { return goToGPC_; }

  int64_t coinNumber() const { return coinNumber_; }
  // The digits shown now (rolling, then the count).
  std::string shownNumber() const;
  const std::vector<std::shared_ptr<ui::Layer>>& dropCoins() const { return dropCoins_; }
  const std::shared_ptr<ui::Label>& numberLabel() const { return number_; }

  void layoutSubviews() override;

 private:
  void setupView();
  void playAnimation();
  void _setCoinsForKind(int64_t kind);
  void _playDropCoins(size_t position);
  void rollDigits(int step);
  void exchange();

  int64_t coinNumber_ = 0;
  std::function<void()> callback_;
  std::shared_ptr<ui::ImageView> dlcg_;
  std::shared_ptr<ui::ImageView> coins_;
  std::shared_ptr<ui::Label> labelH_;
  std::shared_ptr<ui::Label> number_;
  std::shared_ptr<ui::Label> labelB_;
  std::shared_ptr<ui::Button> goToGPC_;
  std::vector<std::shared_ptr<ui::Layer>> dropCoins_;
  bool faded_ = false;
};

}  // namespace yrk
