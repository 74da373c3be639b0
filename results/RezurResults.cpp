#include "results/RezurResults.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "controls/CenterForm.h"
#include "controls/MessageBoxes.h"
#include "controls/ReportPrinter.h"
#include "core/Common.h"
#include "core/PneumaticData.h"
#include "core/SizeActuators.h"
#include "core/State.h"
#include "core/db/Database.h"
#include "results/ViewMotion.h"
#include "results/pnWhyFailed.h"
#include "results/rezurActuatorSpecs.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

/// The page's notice under the lists, one sentence a line.
QString DisclaimerText() {
    return QStringLiteral(
               "The listed actuators are suggested solutions, dependent on the accuracy "
               "of the entered data, all other application conditions and the operating "
               "environment.") +
           QLatin1Char('\n') +
           QStringLiteral(
               "It is the responsibility of the system designer to account for these "
               "in making a selection.") +
           QLatin1Char('\n') +
           QStringLiteral(
               "The use of this software implies no Varnholt warranty beyond that in "
               "the Standard Terms and Conditions of Sale.");
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text,
                    const QString& toolTip) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

/// A list whose highlighted row no click or key takes away, as a list box keeps it: Qt's single
/// selection lets Ctrl with a click or Space clear it, which left Next without a row.
class ListBox final : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        const QItemSelectionModel::SelectionFlags flags =
            QListWidget::selectionCommand(index, event);
        if (index.isValid() &&
            (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))) {
            return QItemSelectionModel::ClearAndSelect;
        }
        return flags;
    }
};

QListWidget* List(QWidget* parent, const char* name) {
    auto* list = new ListBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

}  // namespace

RezurResults::RezurResults(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("RezurResults"));
    setWindowTitle(QStringLiteral("Results"));

    ListMatch = Label(this, "ListMatch",
                      QStringLiteral("Matched Actuators (Sorted by List Price, Lowest First)"));
    ListActuators = List(this, "ListActuators");
    ListNoMatch = Label(this, "ListNoMatch",
                        QStringLiteral("List of Actuators that did not meet specifications "
                                       "(Sorted by List Price, Lowest First)"));
    NoMatch = List(this, "NoMatch");
    NoMatch->setToolTip(QStringLiteral("Failed application criteria for various reasons"));

    ViewMatching = Button(this, "ViewMatching", QStringLiteral("View List of Matching Actuators"),
                          QStringLiteral("List of application matching actuators"));
    ViewNoMatch = Button(this, "ViewNoMatch", QStringLiteral("View List of Non-Matching Actuators"),
                         QStringLiteral("List of actuators that did not meet selection criteria"));
    WhyNoGood = Button(this, "WhyNoGood", QStringLiteral("Why Failed"),
                       QStringLiteral("Detailed reasons why it was not chosen"));
    ViewSpecs = Button(this, "ViewSpecs", QStringLiteral("Actuator Specifications"),
                       QStringLiteral("Graphs of moment and loads"));
    ViewProfile =
        Button(this, "ViewProfile", QStringLiteral("View Theoretical Profile"), QString());

    Latest = Label(this, "Latest", QStringLiteral("Last Actuator Chosen:"));
    LatestActText = new QLineEdit(this);
    LatestActText->setObjectName(QStringLiteral("LatestActText"));
    LatestActText->setReadOnly(true);
    Label1 = Label(this, "Label1", QStringLiteral("Note: An actuator must be selected"));
    Label1->setToolTip(
        QStringLiteral("An actuator must be selected before going to the next screen"));
    Disclaimer = Label(this, "Disclaimer", QString());
    Disclaimer->setWordWrap(true);

    // The two lists, and their captions, lie on top of each other: one pair shows at a time.
    auto* lists = new QGridLayout;
    lists->addWidget(ListMatch, 0, 0);
    lists->addWidget(ListNoMatch, 0, 0);
    lists->addWidget(ListActuators, 1, 0);
    lists->addWidget(NoMatch, 1, 0);
    lists->setRowStretch(1, 1);
    // Until the load decides, the matching pair shows (a message box during the load would
    // otherwise show both captions over each other).
    ListNoMatch->hide();
    NoMatch->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ViewMatching);
    buttons->addWidget(ViewNoMatch);
    buttons->addWidget(WhyNoGood);
    buttons->addWidget(ViewSpecs);
    buttons->addWidget(ViewProfile);
    buttons->addStretch(1);

    auto* latest = new QHBoxLayout;
    latest->addWidget(Latest);
    latest->addWidget(LatestActText, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    layout->addLayout(latest);
    layout->addWidget(Label1);
    layout->addWidget(Disclaimer);

    // A row is clicked when it becomes the highlighted one, by the mouse, the keys or the load,
    // and also when the mouse clicks the row already highlighted (after a click in the other
    // list it names the clicked result again). The highlight is the selection: the current row a
    // list takes when it gets the focus is not highlighted.
    connect(ListActuators, &QListWidget::itemSelectionChanged, this,
            [this] { ListActuators_Click(highlightedRow(*ListActuators)); });
    connect(ListActuators, &QListWidget::itemClicked, this,
            [this] { ListActuators_Click(highlightedRow(*ListActuators)); });
    connect(NoMatch, &QListWidget::itemSelectionChanged, this,
            [this] { NoMatch_Click(highlightedRow(*NoMatch)); });
    connect(NoMatch, &QListWidget::itemClicked, this,
            [this] { NoMatch_Click(highlightedRow(*NoMatch)); });
    connect(ViewMatching, &QPushButton::clicked, this, &RezurResults::ViewMatching_Click);
    connect(ViewNoMatch, &QPushButton::clicked, this, &RezurResults::ViewNoMatch_Click);
    connect(WhyNoGood, &QPushButton::clicked, this, &RezurResults::WhyNoGood_Click);
    connect(ViewSpecs, &QPushButton::clicked, this, &RezurResults::ViewSpecs_Click);
    connect(ViewProfile, &QPushButton::clicked, this, &RezurResults::ViewProfile_Click);
}

RezurResults::~RezurResults() = default;

void RezurResults::Form_Load() {
    CenterForm(*this);

    bool sized = true;
    if (!ResultsPageSizes()) {
        // Back from a report page: the results of the last run are listed again.
        FillResultLists();
    } else {
        sized = sizeApplication();
        // An application file just opened keeps its stored selection.
        if (AppData.WizardStep != FileLoadMarker) AppData.SelectedRow = -1;
        FillResultLists();
    }

    if (ListActuators->count() == 0) {
        // An unreadable catalogue has already been reported.
        if (sized) {
            ShowMessage(
                &m_shell.Window(),
                QStringLiteral("There were no matching actuators based upon given criteria"));
        }
        showLists(ListView::FailingAtLoad);
    } else {
        showLists(ListView::Matching);
        // A file saved beyond this page names the actuator carried on from it; one saved on this
        // page keeps the row last clicked there.
        if (AppData.WizardStep == FileLoadMarker && OpenedFileStep > ResultsStep) {
            AppData.SelectedRow = rowOfChosenActuator();
        }
        if (AppData.SelectedRow >= 0 && AppData.SelectedRow < ListActuators->count()) {
            // Highlighting the row runs its click.
            ListActuators->setCurrentRow(AppData.SelectedRow);
        }
    }
    if (NoMatch->count() == 0) ViewNoMatch->hide();

    AppData.WizardStep = ResultsStep;
    AppData.FurthestStep = ResultsStep;
    LatestActText->setText(AppData.LatestActuatorText);
    m_shell.UpdateMenus();
    Disclaimer->setText(DisclaimerText());
}

bool RezurResults::sizeApplication() {
    try {
        SizeActuators();
        return true;
    } catch (const DbError& error) {
        // The run stopped in the middle of loading or testing: nothing of it is listed.
        Results.assign(1, SizingResult{});
        ResultCount = -1;
        ShowMessage(
            &m_shell.Window(),
            QStringLiteral("The catalogue database \"%1\" could not be read, so no "
                           "actuator was sized.\n%2")
                .arg(QDir::toNativeSeparators(ProgramFile(CatalogueFileName)), error.Description()),
            QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
}

void RezurResults::SortByPrice() {
    for (int i = 0; i < ResultCount; ++i) {
        for (int j = i + 1; j <= ResultCount; ++j) {
            auto& a = Results[static_cast<std::size_t>(i)];
            auto& b = Results[static_cast<std::size_t>(j)];
            if (b.IndividualPrice < a.IndividualPrice) std::swap(a, b);
        }
    }
}

void RezurResults::FillResultLists() {
    SortByPrice();
    for (int i = 0; i <= ResultCount; ++i) {
        const SizingResult& result = Results[static_cast<std::size_t>(i)];
        QListWidget* list = result.Passed ? ListActuators : NoMatch;
        auto* row = new QListWidgetItem(result.ListLine, list);
        row->setData(Qt::UserRole, i);
    }
}

void RezurResults::showLists(ListView view) {
    const bool matching = view == ListView::Matching;
    ListActuators->setVisible(matching);
    ListMatch->setVisible(matching);
    NoMatch->setVisible(!matching);
    ListNoMatch->setVisible(!matching);
    ViewMatching->setVisible(view == ListView::Failing);
    ViewNoMatch->setVisible(view != ListView::Failing);
    WhyNoGood->setVisible(!matching);
}

int RezurResults::highlightedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

int RezurResults::resultIndex(const QListWidget& list, int row) {
    return list.item(row)->data(Qt::UserRole).toInt();
}

int RezurResults::rowOfChosenActuator() const {
    // The stored row is a position in the list as it was priced when the actuator was chosen;
    // sized again with the options chosen for it since, the list may be in another order. The
    // file names the actuator by its list line (chosen on this page) or its order code (after
    // the quote): the row that holds it is the chosen one.
    const QString& chosen = AppData.LatestActuatorText;
    const int stored = AppData.SelectedRow;
    const int rows = ListActuators->count();
    if (chosen.isEmpty()) return stored;
    const auto holdsChosen = [&](int row) {
        const SizingResult& r = Results[static_cast<std::size_t>(resultIndex(*ListActuators, row))];
        return r.ListLine == chosen || r.ConfigString == chosen;
    };
    if (stored >= 0 && stored < rows && holdsChosen(stored)) return stored;
    for (int row = 0; row < rows; ++row) {
        if (holdsChosen(row)) return row;
    }
    return stored;
}

void RezurResults::ListActuators_Click(int row) {
    if (row < 0) return;
    AppData.SelectedRow = row;
    CurSegment = resultIndex(*ListActuators, row);
}

void RezurResults::NoMatch_Click(int row) {
    // SelectedRow is a position in the matching list (a saved file restores it there), so a
    // failing row names only its result.
    if (row < 0) return;
    CurSegment = resultIndex(*NoMatch, row);
}

void RezurResults::ViewMatching_Click() { showLists(ListView::Matching); }

void RezurResults::ViewNoMatch_Click() { showLists(ListView::Failing); }

void RezurResults::WhyNoGood_Click() {
    if (NoMatch->isHidden() || highlightedRow(*NoMatch) < 0) {
        ShowMessage(&m_shell.Window(), QStringLiteral("Need to select an actuator"));
        return;
    }
    CurrentResult =
        Results[static_cast<std::size_t>(resultIndex(*NoMatch, highlightedRow(*NoMatch)))];
    pnWhyFailed sheet(&m_shell.Window());
    sheet.exec();
}

void RezurResults::ViewSpecs_Click() {
    QListWidget* list = nullptr;
    if (!ListActuators->isHidden() && highlightedRow(*ListActuators) >= 0) {
        list = ListActuators;
    } else if (!NoMatch->isHidden() && highlightedRow(*NoMatch) >= 0) {
        list = NoMatch;
    } else {
        ShowMessage(&m_shell.Window(), QStringLiteral("Need to select an actuator"));
        return;
    }
    CurrentResult = Results[static_cast<std::size_t>(resultIndex(*list, highlightedRow(*list)))];
    rezurActuatorSpecs sheet(&m_shell.Window());
    sheet.exec();
}

void RezurResults::ViewProfile_Click() {
    // The chart of the highlighted row of the list shown; nothing without one.
    QListWidget* list = ListActuators->isHidden() ? NoMatch : ListActuators;
    const int row = highlightedRow(*list);
    if (row < 0) return;
    CurSegment = resultIndex(*list, row);
    ViewMotion sheet(&m_shell.Window());
    sheet.exec();
}

void RezurResults::btnNext_Click() {
    const int row = highlightedRow(*ListActuators);
    if (row < 0) {
        // A failing actuator can never be carried on.
        ShowMessage(&m_shell.Window(), ListActuators->count() == 0
                                           ? QStringLiteral("There are no matching actuators")
                                           : QStringLiteral("Need to select a matching actuator"));
        return;
    }
    CurrentResult = Results[static_cast<std::size_t>(resultIndex(*ListActuators, row))];
    AppData.SelectedRow = row;
    AppData.LatestActuatorText = CurrentResult.ListLine;
    // The page closes once the accessory page stands.
    LeaveFor(m_shell, *this, QStringLiteral("RezurAcc"));
}

void RezurResults::btnPrevious_Click() {
    m_shell.UnloadPage(*this);
    m_shell.ShowPage(QStringLiteral("AllAdvPrf"));
}

void RezurResults::btnPrint_Click() { PrintWindowImage(*this); }

void RezurResults::RemoteUnload() { m_shell.UnloadPage(*this); }

}  // namespace veldrin
