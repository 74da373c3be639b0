#pragma once
// The part lookup of the order code: the price row of a part is the first row of the price table,
// in table order, whose PartCode equals the part code exactly and whose Selector contains the
// selector (a case-sensitive substring test; an empty selector is contained in every row).
//
// Every result of a sizing run prices several parts, so scanning the whole table for each would
// cost results x price rows. The index finds the same row without a scan. A selector that holds
// no blank can only lie within one blank-free word of a row's selector, so the index keeps, for
// each part code, the first row whose selector holds each word, and finds the words containing
// a text through their three-character pieces, each candidate checked with the full substring
// test. A part code's rows are read for their words when the code is first looked up; texts
// with a blank, or too short for a piece, are looked up by scanning the part code's rows.

#include <QHash>
#include <QString>
#include <QStringView>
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
        return m_prices == &prices && m_data == prices.data() && m_last == last;
    }

    /// The index of the first matching row, or -1 when no row matches.
    int find(const QString& code, const QString& selector);

    void clear() { *this = PriceIndex(); }

private:
    struct PartRows {
        QString code;
        std::vector<int> rows;     // every row with this part code, in table order
        bool indexed = false;      // firstRow holds the words of every row
        QHash<int, int> firstRow;  // word id -> the first row whose selector holds the word
    };
    /// The words that contain a looked-up text, found when `wordCount` words were known.
    struct Containing {
        std::size_t wordCount = 0;
        std::vector<int> ids;
    };
    struct ViewHash {
        std::size_t operator()(QStringView text) const { return qHash(text); }
    };

    void indexWords(PartRows& part);
    int wordId(QStringView word);
    const std::vector<int>& wordsContaining(const QString& text);

    const std::vector<PriceEntry>* m_prices = nullptr;
    const PriceEntry* m_data = nullptr;
    int m_last = -1;
    QHash<QString, int> m_codeIds;
    std::vector<PartRows> m_parts;  // by code id
    std::vector<QString> m_words;   // distinct words of the indexed codes, by id
    std::unordered_map<QStringView, int, ViewHash> m_wordIds;  // views of m_words' texts
    QHash<std::uint64_t, std::vector<int>> m_byPiece;  // piece -> ids of the words holding it
    QHash<QString, Containing> m_containing;           // looked-up texts
};

}  // namespace veldrin
