#pragma once

#include "model/Protocol.h"

// The verification run: brings every derived value of a test up to date
// (corrected blow counts, vane results, I_D, I_S and density states of the
// readings, layer means, MaxDepth, Portrait) and writes the list of conformity
// errors into Errors. True when every evaluated reading got an I_D. Never
// fails: missing data shows as NoValue results, error lines and false.
bool Verify(TProtocol& test);

// Whether the verification evaluates a reading: one with blows (N >= 1) at a
// plausible depth and count; a DPSH-B test counts per 20 cm, so its readings
// off the 20 cm grid (imported at 10 cm steps) are skipped and keep their old
// results.
bool IsEvaluated(const TProtocol& test, const TMeasure& reading);
