#pragma once
#include "A/A.h"
