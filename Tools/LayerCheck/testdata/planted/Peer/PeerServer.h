#pragma once
#include "A/A.h"
#include "Mid.h"
