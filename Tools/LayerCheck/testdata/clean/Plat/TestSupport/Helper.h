#pragma once
// The platform's test support: only tests may include it.
