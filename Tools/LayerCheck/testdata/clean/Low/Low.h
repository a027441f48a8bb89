#pragma once
// The lowest library.
