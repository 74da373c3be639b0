#pragma once
// What the results page and sheet tests share: the main window with the real results page and
// test pages for its neighbours, results set up in memory, and a way to look at a modal sheet
// and close it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include "ShellFixture.h"
#include "core/Currency.h"
#include "core/PneumaticData.h"
#include "core/State.h"
#include "core/db/InstallationFile.h"

/// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace veldrin::testing {

/// A result as the sizing leaves it, with what the lists and sheets show.
inline SizingResult MadeResult(const QString& line, double price, bool passed,
                               int catalogueIndex = 0) {
    SizingResult r;
    r.ListLine = line;
    r.ConfigString = QStringLiteral("Code ") + line;
    r.Actuator = line;
    r.IndividualPrice = Currency::FromDouble(price);
    r.Passed = passed;
    r.CatalogueIndex = catalogueIndex;
    return r;
}

/// Puts results into Results and ResultCount in this order.
inline void SetResults(std::vector<SizingResult> results) {
    ResultCount = static_cast<int>(results.size()) - 1;
    Results = std::move(results);
    if (Results.empty()) Results.resize(1);
}

inline QStringList RowTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
    return texts;
}

/// The Results index each row carries.
inline std::vector<int> RowIndexes(const QListWidget& list) {
    std::vector<int> indexes;
    for (int i = 0; i < list.count(); ++i) {
        indexes.push_back(list.item(i)->data(Qt::UserRole).toInt());
    }
    return indexes;
}

/// The highlighted (selected) row of a list, or -1.
inline int Highlighted(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

/// Clicks a row as the mouse does.
inline void ClickRow(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    ASSERT_NE(item, nullptr);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

class ResultsTest : public ShellTest {
protected:
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("AllAdvPrf"), 20}, {QStringLiteral("RezurAcc"), 40}};
    }

    void SetUp() override {
        ShellTest::SetUp();
        // A modal window no test waits for would block the run: it fails the test and closes.
        m_strayWatch = std::make_unique<QTimer>();
        m_strayWatch->setInterval(50);
        QObject::connect(m_strayWatch.get(), &QTimer::timeout, m_strayWatch.get(), [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || (m_sheetWatch && m_sheetWatch->isActive())) return;
            ADD_FAILURE() << "unexpected modal window " << dialog->objectName().toStdString();
            dialog->reject();
        });
        m_strayWatch->start();
    }

    void TearDown() override {
        m_sheetWatch.reset();
        m_strayWatch.reset();
        ShellTest::TearDown();
    }

    /// The build's catalogue database and installation file in the test's program folder.
    void CopyCatalogue() {
        const QDir build(QCoreApplication::applicationDirPath());
        const QString installation =
            QString::fromLatin1(InstallationFileName.data(), InstallationFileName.size());
        for (const QString& name : {CatalogueFileName, installation}) {
            ASSERT_TRUE(QFile::copy(build.filePath(name), FolderFile(name))) << name.toStdString();
        }
    }

    /// The main window, shown, with the results page opened at step `step`.
    QWidget* OpenResults(int step) {
        PnMDIForm& window = Window();
        window.show();
        AppData.WizardStep = step;
        Log.clear();
        return window.ShowPage(QStringLiteral("RezurResults"));
    }

    template <class T = QWidget>
    T* Find(const char* name) const {
        return Control(name) ? qobject_cast<T*>(Control(name)) : nullptr;
    }
    QListWidget& Matching() const { return *Find<QListWidget>("ListActuators"); }
    QListWidget& Failing() const { return *Find<QListWidget>("NoMatch"); }
    bool Shown(const char* name) const { return !Control(name)->isHidden(); }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }

    /// Runs `seen` on the next modal sheet of type Sheet once it is shown, then presses its
    /// close button (Done unless named).
    template <class Sheet>
    void WhenSheetShown(std::function<void(Sheet&)> seen, const char* close = "Done") {
        m_sheetWatch = std::make_unique<QTimer>();
        m_sheetWatch->setInterval(5);
        QObject::connect(m_sheetWatch.get(), &QTimer::timeout, m_sheetWatch.get(), [=, this] {
            auto* sheet = qobject_cast<Sheet*>(QApplication::activeModalWidget());
            if (!sheet) return;
            m_sheetWatch->stop();
            ++SheetsSeen;
            seen(*sheet);
            QTest::mouseClick(sheet->template findChild<QPushButton*>(QLatin1String(close)),
                              Qt::LeftButton);
        });
        m_sheetWatch->start();
    }

    QStringList MessageTexts() const {
        QStringList texts;
        for (const ShownMessage& m : Boxes.Asked) texts << m.Text;
        return texts;
    }

    int SheetsSeen = 0;

private:
    std::unique_ptr<QTimer> m_sheetWatch;
    std::unique_ptr<QTimer> m_strayWatch;
};

}  // namespace veldrin::testing
