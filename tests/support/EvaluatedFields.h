#pragma once

#include "model/Protocol.h"

#include <string>

// Every value the verification derives in a test (the errors, the report's
// geometry, each reading's corrected count, indices, state and vane results,
// each layer's means), one per line with full precision: two texts differ
// exactly when a verification left different results behind. Most of these
// values are not stored in test files, so comparing file images alone would
// not show that something re-evaluated a test.
std::string EvaluatedFieldsText(const TProtocol& test);
