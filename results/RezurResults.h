#pragma once
// The results page (step 30): sizes the application when it opens (or, reached back from a
// report page, lists the last run's results again) and lists the actuators that passed every test
// and those that failed, each list by list price, lowest first. The user picks a passing one and
// goes on to the accessory page; for a highlighted row it opens the rating charts, the why-failed
// sheet and the motion chart.
//
// Every row carries, as its item data, the index in Results of the result it shows: list position
// and Results index differ, and everything that needs the result goes through the item data.

#include <QWidget>

#include "shell/api/PageProtocol.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace veldrin {

class Shell;

class RezurResults final : public QWidget, public PageProtocol {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RezurResults)
public:
    explicit RezurResults(Shell& shell, QWidget* parent = nullptr);
    ~RezurResults() override;

    // Page protocol.
    void Form_Load() override;
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void btnPrint_Click() override;
    void RemoteUnload() override;

    /// Sorts Results(0 To ResultCount) in place by IndividualPrice, lowest first: an exchange sort
    /// that swaps whole records and never swaps equal prices directly (so it is not stable).
    static void SortByPrice();

private:
    void FillResultLists();
    /// Runs the sizing; when the catalogue database cannot be read, says so and leaves no results.
    bool sizeApplication();
    /// The three ways the lists, their captions and the list buttons are shown.
    enum class ListView { Matching, FailingAtLoad, Failing };
    void showLists(ListView view);

    void ListActuators_Click(int row);
    void NoMatch_Click(int row);
    void ViewMatching_Click();
    void ViewNoMatch_Click();
    void WhyNoGood_Click();
    void ViewSpecs_Click();
    void ViewProfile_Click();

    /// The highlighted row of a list, or -1.
    static int highlightedRow(const QListWidget& list);
    /// The Results index a list row carries.
    static int resultIndex(const QListWidget& list, int row);
    /// The matching row of the actuator an opened file chose.
    int rowOfChosenActuator() const;

    Shell& m_shell;
    QLabel* ListMatch = nullptr;
    QListWidget* ListActuators = nullptr;
    QLabel* ListNoMatch = nullptr;
    QListWidget* NoMatch = nullptr;
    QPushButton* ViewMatching = nullptr;
    QPushButton* ViewNoMatch = nullptr;
    QPushButton* WhyNoGood = nullptr;
    QPushButton* ViewSpecs = nullptr;
    QPushButton* ViewProfile = nullptr;
    QLabel* Latest = nullptr;
    QLineEdit* LatestActText = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Disclaimer = nullptr;
};

}  // namespace veldrin
