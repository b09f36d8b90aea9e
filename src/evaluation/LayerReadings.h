#pragma once

#include "model/Protocol.h"

#include <vector>

// The readings a layer's results are taken over: its layer means (IDAvg,
// ISAvg) and its statistics both come from this one set, so that the card's
// mean and the statistics' mean of a layer are always the same number.
//
// A reading belongs to the layer whose depth range holds the top of its
// interval (depth - step), [Start, Start + Size), boundaries compared within
// the depth tolerance, so that a reading whose interval starts on a boundary
// belongs to the lower layer, as FindLayer decides. Taken are readings the
// verification evaluates (blows, plausible, on the 20 cm grid of DPSH-B)
// that carry both I_D and I_S, and of several readings at one depth only the
// first in list order (the one FindReading finds) - and only when it is
// itself such a reading.
//
// On the probe's grid this is the set of the readings whose intervals start
// at Start, Start + step, ... ; a layer whose top lies between grid depths
// (a DPSH-B layer from 7,7 m) takes the readings whose intervals start
// inside it all the same.

// For every layer of the profile, in profile order, its readings in depth
// order. Costs n log n for n readings, plus one pass over the readings per
// layer.
std::vector<std::vector<const TMeasure*>> ReadingsByLayer(const TProtocol& test);
