#pragma once
// The sizing run: every catalogue actuator of the selected series with every selected carrier
// variant it offers, tested against AppData and the profile, one SizingResult per pair.
//
// Carrier variants: 0 single, 1 auxiliary, 2 dual 180, 3 auxiliary dual 180, 4 long. The result
// being built is always Results(ResultCount); the procedures that complete it find it there.

namespace veldrin {

struct CatalogueActuator;

/// Loads the catalogue of the selected series and fills Results (last index ResultCount) in
/// test order: catalogue row by row, and within a row by carrier variant. Errors of the
/// catalogue load or of a test end the run and go to the caller.
void SizeActuators();

/// Whether a catalogue row offers a carrier variant; for the auxiliary carrier, with the piston
/// choice of AppData.
bool carrierOffered(const CatalogueActuator& row, int carrier);

/// Gives Results(ResultCount) its starting values and the "Passed" texts of every test.
void InitResult();

/// Fills the list line, model, bore, carrier and the option permissions of
/// Results(ResultCount) from catalogue row CatIndex.
void DescribeCandidate(int CatIndex, int Carrier);

/// Tests the stroke plus the distance between the carriers against the catalogue's maximum
/// stroke, in the application's unit system.
void TestMaxStroke(int CatIndex, int Carrier);

}  // namespace veldrin
