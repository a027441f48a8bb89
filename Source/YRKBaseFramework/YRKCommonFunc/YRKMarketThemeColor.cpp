/*
 * Answers a colour ID from the installed provider, or from the built-in table while there is none.
 * One process-wide slot holds the provider, and one mutex guards both its replacement and the
 * copying of its pointer.
 */
#include "YRKMarketThemeColor.h"

#include <memory>
#include <mutex>

namespace yrk {
namespace {

std::mutex& providerMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<const YRKMarketThemeColor::Provider>& providerSlot() {
  static std::shared_ptr<const YRKMarketThemeColor::Provider> slot;
  return slot;
}

}  // namespace

std::optional<gfx::Color> YRKMarketThemeColor::defaultColorWithID(uint32_t colorID) {
  switch (colorID) {
    case 402:  // rise
    case 404:  // positive value
      return gfx::Color::fromRGBHex(0xE62E2E);
    case 408:  // fall
    case 407:  // negative value
      return gfx::Color::fromRGBHex(0x1BA33C);
    case 412:  // flat
      return gfx::Color::fromRGBHex(0x666666);
    default:
      return std::nullopt;
  }
}

std::optional<gfx::Color> YRKMarketThemeColor::colorWithID(uint32_t colorID) {
  // This copy keeps the provider alive through the call, even if another thread replaces it
  // meanwhile.
  std::shared_ptr<const Provider> provider;
  {
    std::lock_guard<std::mutex> lock(providerMutex());
    provider = providerSlot();
  }
  // The lookup runs outside the lock, so a provider may itself ask for colours.
  if (provider && *provider) return (*provider)(colorID);
  // Reached only without a provider: an empty answer from an installed one is returned as it is,
  // not filled from the defaults.
  return defaultColorWithID(colorID);
}

void YRKMarketThemeColor::setProvider(Provider provider) {
  std::lock_guard<std::mutex> lock(providerMutex());
  providerSlot() = provider ? std::make_shared<const Provider>(std::move(provider)) : nullptr;
}

}  // namespace yrk
