#pragma once

// Realistic tests built with TestDocument: the four sample tests under
// samples/ (the report tests, the benchmarks and the sample writer start from
// them), a long probing for the benchmarks, and a test with every stored
// field set for the file-format tests.

#include "model/Engine.h"

#include <string>
#include <vector>

// 12 m DPL probing on sand with ground water at 3,40 m (stabilised 3,10 m).
void BuildDplSandSample(TProtocol& t);
// DPSH-B probing (N20 every 0,2 m) to the given depth through sand and gravel.
void BuildDpshbSample(TProtocol& t, double depthM = 14.0);
// DPL probing with field vane tests in a cohesive layer.
void BuildFvtSample(TProtocol& t);
// Cone-vane probe test (SLVT) with vane torques every half metre.
void BuildSlvtSample(TProtocol& t);
// A DPL probing of the given depth with sand layers (for the benchmark).
void BuildDplSample(TProtocol& t, double depthM);

// Texts longer than their room and water levels that meet, on a 9 m DPL
// probing: long layer names (a band with room to wrap, a thin band, a word
// longer than the column), both water levels at 1,40 m, remarks and names
// longer than their cells, a long description of the user's coefficients.
void BuildLongTextSample(TProtocol& t);
// The same kind of texts on a landscape (FVT) report: the notes band full,
// water levels 5 cm apart, a long layer name and long remarks.
void BuildLandscapeLongTextSample(TProtocol& t);

// Common Polish header data of the samples.
void FillSampleHeader(TProtocol& t, const char* testNumber);

// One of the four sample tests: its file name under samples/ (without
// ".sdn") and the builder it was written from.
struct SampleDocument {
    const char* name;
    void (*build)(TProtocol&);
};
const std::vector<SampleDocument>& SampleDocuments();
// The path of a sample test file, "<source>/samples/<name>.sdn".
std::string SampleFilePath(const std::string& name);

// A test with every stored field set to a value unlike its default: header
// texts (some Polish), equipment with calibration dates, evaluation settings,
// a profile of `layers` layers and readings every 0.1 m down to depthM, with
// vane data on every fifth reading.
void FillEveryField(TEngine& engine, double depthM = 3.0, int layers = 3);
