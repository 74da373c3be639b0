#pragma once
// The part lookup of the order code: the price row of a part is the first row of the price table,
// in table order, whose PartCode equals the part code exactly and whose Selector contains the
// selector (a case-sensitive substring test; an empty selector is contained in every row).
//
// Every result of a sizing run prices a dozen parts, so scanning the whole table for each would
// cost results x price rows. The index finds the same row from the part code's rows alone, and
// finds the rows whose selector contains a given text through the three-character pieces of
// the distinct selector texts, checking each candidate with the full substring test.

#include <QHash>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/RezurStruct.h"

namespace veldrin {

class PriceIndex final {
public:
    /// Indexes the rows 0 to `last` of `prices`. The index refers to the rows by position and
    /// reads their texts again on lookups: rebuild it whenever the table is reloaded.
    void rebuild(const std::vector<PriceEntry>& prices, int last);

    /// Whether the index was built from this storage and last index (a reload into the same
    /// storage with the same count is not seen: the loader rebuilds the index itself).
    bool builtFrom(const std::vector<PriceEntry>& prices, int last) const {
        return m_built && m_data == prices.data() && m_last == last;
    }

    /// The index of the first matching row, or -1 when no row matches.
    int find(const QString& code, const QString& selector);

    void clear() { *this = PriceIndex(); }

private:
    struct PartRows {
        std::vector<int> rows;  // every row with this part code, in table order
        std::unordered_map<int, int> firstBySelector;  // distinct selector id -> its first row
    };

    const std::vector<int>& selectorsContaining(const QString& text);

    bool m_built = false;
    const PriceEntry* m_data = nullptr;
    int m_last = -1;
    const std::vector<PriceEntry>* m_prices = nullptr;
    QHash<QString, PartRows> m_byCode;
    std::vector<QString> m_selectors;  // distinct selector texts, by id
    QHash<QString, int> m_selectorIds;
    std::unordered_map<std::uint64_t, std::vector<int>> m_byPiece;  // piece -> selector ids
    QHash<QString, std::vector<int>> m_containing;  // looked-up text -> selector ids
};

}  // namespace veldrin
