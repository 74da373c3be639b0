#pragma once
// The table of the program's pages: name, step code and the factory that creates the page. The
// main window creates pages only through it.
//
// A page joins the program with one line in PageTable.cpp: its header is included under the
// comment of its page and its factory stands in its row, e.g.
//
//   #include "profile/RezurLoadOrient.h"
//   {QStringLiteral("RezurLoadOrient"), 10, MakePage<RezurLoadOrient>},
//
// where the page's constructor takes (Shell&, QWidget* parent). A row without a factory names a
// page the program does not have yet: commands that would show it do nothing.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace veldrin {

class Shell;

using PageFactory = std::function<std::unique_ptr<QWidget>(Shell&)>;

template <class Page>
std::unique_ptr<QWidget> MakePage(Shell& shell) {
    return std::make_unique<Page>(shell);
}

struct PageEntry {
    QString Name;
    int StepCode = -1;  // -1: the page has no step code of its own
    PageFactory Create;
};

class PageTable final {
public:
    /// The program's pages.
    PageTable();

    /// Adds a page, or replaces the row of the same name (tests put their own pages in).
    void Register(PageEntry entry);

    /// The row of a page that the program has (a factory), by name or by step code; else nullptr.
    const PageEntry* Find(const QString& name) const;
    const PageEntry* Find(int stepCode) const;

    const std::vector<PageEntry>& Entries() const { return m_entries; }

private:
    std::vector<PageEntry> m_entries;
};

}  // namespace veldrin
