#pragma once

#include "model/Protocol.h"

// The depth grid of the readings and the corrected blow count NKor.

// The reading interval in metres: 0.2 for DPSH-B (N20), else 0.1 (N10).
double ReadingStep(const TProtocol& test);

// Recomputes NKor of one reading from its N and the test's correction
// settings: the top 50 cm (road-and-bridge instruction or user coefficients),
// then the ground-water correction.
void CorrectBlows(const TProtocol& test, TMeasure& reading);

// CorrectBlows for every reading, in list order.
void CorrectAllBlows(TProtocol& test);
