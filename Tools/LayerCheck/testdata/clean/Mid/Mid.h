#pragma once
#include <vector>
#include "Low.h"
#include "A/A.h"
