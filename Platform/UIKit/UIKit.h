#pragma once
// The view layer in one include, for pages.

#include "UIKit/Animation.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/DisplayLink.h"
#include "UIKit/GradientLayer.h"
#include "UIKit/Layer.h"
#include "UIKit/Render.h"
#include "UIKit/Responder.h"
#include "UIKit/Screen.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TextLayer.h"
#include "UIKit/Transaction.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"
