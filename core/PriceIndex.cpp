#include "core/PriceIndex.h"

#include <algorithm>
#include <climits>

namespace veldrin {
namespace {

// Texts shorter than a piece are looked up by scanning the part code's rows.
constexpr int PieceLength = 3;

std::uint64_t pieceAt(const QString& text, int at) {
    return (std::uint64_t{text[at].unicode()} << 32) |
           (std::uint64_t{text[at + 1].unicode()} << 16) | text[at + 2].unicode();
}

}  // namespace

void PriceIndex::rebuild(const std::vector<PriceEntry>& prices, int last) {
    clear();
    m_built = true;
    m_data = prices.data();
    m_last = last;
    m_prices = &prices;
    for (int row = 0; row <= last; ++row) {
        const PriceEntry& entry = prices[static_cast<std::size_t>(row)];
        int id = m_selectorIds.value(entry.Selector, -1);
        if (id < 0) {
            id = static_cast<int>(m_selectors.size());
            m_selectorIds.insert(entry.Selector, id);
            m_selectors.push_back(entry.Selector);
            for (int at = 0; at + PieceLength <= entry.Selector.size(); ++at) {
                std::vector<int>& ids = m_byPiece[pieceAt(entry.Selector, at)];
                if (ids.empty() || ids.back() != id) ids.push_back(id);
            }
        }
        PartRows& part = m_byCode[entry.PartCode];
        part.rows.push_back(row);
        part.firstBySelector.try_emplace(id, row);  // keeps the earliest row
    }
}

const std::vector<int>& PriceIndex::selectorsContaining(const QString& text) {
    auto known = m_containing.constFind(text);
    if (known != m_containing.constEnd()) return *known;

    // Every selector that contains the text holds each of its pieces: check the selectors of
    // the rarest piece.
    const std::vector<int>* fewest = nullptr;
    for (int at = 0; at + PieceLength <= text.size(); ++at) {
        auto ids = m_byPiece.find(pieceAt(text, at));
        if (ids == m_byPiece.end()) {
            fewest = nullptr;
            break;
        }
        if (!fewest || ids->second.size() < fewest->size()) fewest = &ids->second;
    }
    std::vector<int> found;
    if (fewest) {
        for (int id : *fewest) {
            if (m_selectors[static_cast<std::size_t>(id)].contains(text)) found.push_back(id);
        }
    }
    return *m_containing.insert(text, std::move(found));
}

int PriceIndex::find(const QString& code, const QString& selector) {
    auto part = m_byCode.find(code);
    if (part == m_byCode.end()) return -1;

    if (selector.size() < PieceLength) {
        for (int row : part->rows) {
            if ((*m_prices)[static_cast<std::size_t>(row)].Selector.contains(selector)) return row;
        }
        return -1;
    }

    int first = INT_MAX;
    for (int id : selectorsContaining(selector)) {
        auto row = part->firstBySelector.find(id);
        if (row != part->firstBySelector.end()) first = std::min(first, row->second);
    }
    return first == INT_MAX ? -1 : first;
}

}  // namespace veldrin
