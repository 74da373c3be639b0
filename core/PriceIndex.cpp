/*
 * Finds price rows by part code and selector without scanning the whole table. rebuild groups row
 * positions by part code. find then either scans the code's rows, for a selector with a blank or
 * under three characters, or reads the code's selector words on its first lookup and returns the
 * smallest first row among the words containing the selector. wordId gives each distinct word one
 * id shared by all codes and files it under its three-character pieces. wordsContaining caches its
 * answer per text until a new word is added.
 */
#include "core/PriceIndex.h"

#include <algorithm>
#include <climits>

namespace veldrin {
namespace {

constexpr int PieceLength = 3;

// Packs three UTF-16 units into one 48-bit key, the first in the highest bits; the caller keeps at
// + 2 inside the text.
std::uint64_t pieceAt(QStringView text, qsizetype at) {
    return (std::uint64_t{text[at].unicode()} << 32) |
           (std::uint64_t{text[at + 1].unicode()} << 16) | text[at + 2].unicode();
}

}  // namespace

void PriceIndex::rebuild(const std::vector<PriceEntry>& prices, int last) {
    clear();
    m_prices = &prices;
    m_data = prices.data();
    m_last = last;
    int codeId = -1;
    for (int row = 0; row <= last; ++row) {
        const QString& code = prices[static_cast<std::size_t>(row)].PartCode;
        // The table lists a part code's rows together, mostly.
        if (codeId < 0 || code != m_parts[static_cast<std::size_t>(codeId)].code) {
            // Looking the code up again, rather than always starting a new group, sends a code
            // that comes back later to its earlier group: codes A, A, B, A give A the rows 0, 1, 3
            // and B the row 2, each list in ascending order.
            codeId = m_codeIds.value(code, -1);
            if (codeId < 0) {
                codeId = static_cast<int>(m_parts.size());
                m_codeIds.insert(code, codeId);
                m_parts.emplace_back().code = code;
            }
        }
        m_parts[static_cast<std::size_t>(codeId)].rows.push_back(row);
    }
}

int PriceIndex::wordId(QStringView word) {
    auto known = m_wordIds.find(word);
    if (known != m_wordIds.end()) return known->second;
    const int id = static_cast<int>(m_words.size());
    m_words.push_back(word.toString());
    m_wordIds.emplace(QStringView(m_words.back()), id);  // a text's storage never moves
    // A word shorter than three characters files no piece; find never uses the pieces for such
    // short texts.
    for (qsizetype at = 0; at + PieceLength <= word.size(); ++at) {
        std::vector<int>& ids = m_byPiece[pieceAt(word, at)];
        if (ids.empty() || ids.back() != id) ids.push_back(id);  // a piece twice in a word
    }
    return id;
}

void PriceIndex::indexWords(PartRows& part) {
    part.indexed = true;
    for (int row : part.rows) {
        const QStringView selector((*m_prices)[static_cast<std::size_t>(row)].Selector);
        for (qsizetype start = 0; start < selector.size();) {
            qsizetype end = selector.indexOf(u' ', start);
            if (end < 0) end = selector.size();
            if (end > start) {
                const int word = wordId(selector.sliced(start, end - start));
                // Rows are visited in ascending order, so the first insertion is the earliest row
                // holding the word.
                if (!part.firstRow.contains(word)) part.firstRow.insert(word, row);
            }
            // Skips the blank; two blanks in a row give an empty word, which the end > start test
            // drops.
            start = end + 1;
        }
    }
}

const std::vector<int>& PriceIndex::wordsContaining(const QString& text) {
    Containing& known = m_containing[text];
    if (known.wordCount == m_words.size()) return known.ids;

    // Indexing a part code since the last look-up may have brought new words: look again. A
    // word that contains the text holds each of its pieces: check the words of the rarest.
    known.wordCount = m_words.size();
    known.ids.clear();
    const std::vector<int>* fewest = nullptr;
    for (qsizetype at = 0; at + PieceLength <= text.size(); ++at) {
        auto holders = m_byPiece.constFind(pieceAt(text, at));
        // A piece that no word holds means no word contains the text; the empty answer stays
        // cached until the word count changes.
        if (holders == m_byPiece.constEnd()) return known.ids;
        if (!fewest || holders->size() < fewest->size()) fewest = &*holders;
    }
    for (int id : *fewest) {
        if (m_words[static_cast<std::size_t>(id)].contains(text)) known.ids.push_back(id);
    }
    return known.ids;
}

int PriceIndex::find(const QString& code, const QString& selector) {
    const int codeId = m_codeIds.value(code, -1);
    if (codeId < 0) return -1;
    PartRows& part = m_parts[static_cast<std::size_t>(codeId)];

    // Such selectors cannot be found through the pieces, so the code's rows are scanned in table
    // order.
    if (selector.size() < PieceLength || selector.contains(u' ')) {
        for (int row : part.rows) {
            if ((*m_prices)[static_cast<std::size_t>(row)].Selector.contains(selector)) return row;
        }
        return -1;
    }

    if (!part.indexed) indexWords(part);
    // Several words may contain the selector: "ABC" lies in "XABC" (first row 5) and "ABCD" (first
    // row 2), giving 2.
    int first = INT_MAX;
    for (int word : wordsContaining(selector)) {
        auto row = part.firstRow.constFind(word);
        if (row != part.firstRow.constEnd()) first = std::min(first, *row);
    }
    return first == INT_MAX ? -1 : first;
}

}  // namespace veldrin
