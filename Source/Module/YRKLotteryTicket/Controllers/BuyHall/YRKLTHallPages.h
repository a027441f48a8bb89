#pragma once
// The lottery module's pages that its tab bar creates by name: the buy hall, and until their own
// pages land, the joint purchase hall and my lottery as placeholder tabs under
// those names (each shows its title, what it will hold and the lottery tab bar). Registered
// through the composition root; a name already registered (a real page) is kept.

#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTTabPlaceholderPage : public YRKLotteryBaseViewController {
  FND_CLASS(YRKLTTabPlaceholderPage)

 public:
  YRKLTTabPlaceholderPage() = default;
  YRKLTTabPlaceholderPage(std::string pageName, std::string title, std::string line);
  const std::string& pageName() const { return pageName_; }
  void initExtendedData() override;
  void loadUIData() override;

 private:
  std::string pageName_, pageTitle_, line_;
};

void registerLotteryHallPageClasses(fnd::ClassRegistry& registry);
// The hall's latest promotion comes from the account module (3007/101).
void installLotteryHallPromotionQuery();

}  // namespace yrk
