#pragma once
// StartPromptsHook<Hook>: hands the application delegate's prompt calls to YrkAppStartPrompts.
// `Hook` is the delegate's own prompts interface (appStoreGradeWithType, checkUpgrade,
// evaluateStartNotice as virtual members); this header names no class of the delegate's library,
// so the prompts do not depend on it and the program that links both joins them:
//
//   options.services.prompts =
//       std::make_shared<yrk::StartPromptsHook<yrk::YrkStartPrompts>>(yrk::YrkAppStartPrompts::create());

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "YrkAppStartPrompts.h"

namespace yrk {

template <class Hook>
class StartPromptsHook : public Hook {
 public:
  explicit StartPromptsHook(std::shared_ptr<YrkAppStartPrompts> prompts) : prompts_(std::move(prompts)) {}

  void appStoreGradeWithType(const std::string& type) override { prompts_->appStoreGradeWithType(type); }
  void checkUpgrade() override { prompts_->checkUpgradeVersion(); }
  void evaluateStartNotice(int32_t updateFlag, bool& needNotify) override {
    prompts_->evaluateStartNotice(updateFlag, needNotify);
  }

  const std::shared_ptr<YrkAppStartPrompts>& prompts() const { return prompts_; }

 private:
  std::shared_ptr<YrkAppStartPrompts> prompts_;
};

}  // namespace yrk
