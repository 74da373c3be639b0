#include "core/Messages.h"

#include "core/LanguageText.h"
#include "core/State.h"
#include "core/TextIds.h"

namespace veldrin {

void FillMessages(FrenchTexts* french) {
    for (const MessageText& m : MessageTexts) {
        const QString english = QString::fromUtf8(m.English);
        QString& slot = Messages.at(static_cast<std::size_t>(m.Slot));
        // Slots without a French id show their English text in French too, never an empty box.
        slot = french && m.Id != NoFrenchText ? french->Text(m.Id, english) : english;
    }
}

}  // namespace veldrin
