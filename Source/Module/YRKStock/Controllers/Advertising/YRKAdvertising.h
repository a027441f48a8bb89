#pragma once
// YRKAdvertising: connects the advertisement service to the rest of the application, once per
// run (later calls do nothing):
//  - the WebSocket module hands its advertisement answers to the advertisement factory;
//  - advertisement, pull-down and public-message links open through the in-app browser's
//    redirection (which resolves in-app links and applies its allow-lists);
//  - the scroll helpers make the pull-down strip (CMLoadingAdverView);
//  - the promotion page (CountMoneyViewController) is registered under its name.
// The application delegate calls it when it creates the advertisement factory at launch.

#include "Foundation/ClassRegistry.h"

namespace yrk::YRKAdvertising {

void install(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk::YRKAdvertising
