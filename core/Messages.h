#pragma once
// The message table Messages, filled once at start-up in the language of the Language setting.

namespace veldrin {

class FrenchTexts;

/// Fills every listed slot of Messages: with `french` the French text of each slot that has a
/// French id, otherwise (no French object, a slot without an id, a text that cannot be fetched)
/// its English text. Slots not listed stay empty.
void FillMessages(FrenchTexts* french);

}  // namespace veldrin
