#pragma once
// The order code of a configured actuator, its part list and its list price.

#include <QString>

namespace veldrin {

/// Builds the order code of catalogue row CatIndex with the accessory and switch choices of
/// AppData for CurrentResult. Rebuilds AppData.PartLines from scratch, sets
/// CurrentResult.AddedStroke and adds the part prices to CurrentResult.IndividualPrice, which
/// the caller sets to its starting value first. The code normally ends with a blank.
QString BuildConfigString(int CatIndex);

/// Appends one part line for the first price row whose PartCode equals Code and whose Selector
/// contains Selector, and adds its price to CurrentResult.IndividualPrice. A Quantity above 0
/// is written after the code (TS2, SK36.5) and multiplies the unit price; otherwise the line
/// carries the code alone at the unit price. A part without a price row still gets its line, at
/// a price of 0 and described "Price not in catalogue", so the quote shows the gap.
void AddPart(const QString& Code, const QString& Selector, float Quantity);

/// The switch part of the order code ("BT3 KM1 "), with the switch part lines and, for an
/// actuator that calls out magnets, the magnet line before them. Empty without switches.
QString AddSwitchParts();

}  // namespace veldrin
