#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "controls/AllDialogs.h"
#include "controls/ApplicationTextField.h"
#include "controls/CenterForm.h"
#include "controls/Charts.h"
#include "controls/DateField.h"
#include "controls/LineBreakingLabel.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/PictureFile.h"
#include "controls/ReportGrid.h"
#include "controls/ReportPrinter.h"
#include "controls/Twips.h"
#include "controls/YesNoField.h"
#include "core/ApplicationFile.h"
#include "core/Common.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "tests/core/NamedPipe.h"
#include "tests/gui/MarkedTexts.h"
#include "tests/gui/ModalDialogs.h"
#include "tests/gui/PdfText.h"

using namespace veldrin;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

/// Types into a fresh field and presses Enter, as a user finishing an entry.
template <class Field>
void TypeAndEnter(Field& field, const QString& keys) {
    field.selectAll();
    QTest::keyClicks(&field, keys);
    QTest::keyClick(&field, Qt::Key_Return);
}

struct TypingCase {
    const char* name;
    int decimals;
    double minimum;
    double maximum;
    double start;
    const char* typed;
    const char* textWhileTyping;  // what the field shows before Enter
    const char* textAfter;        // what it shows after Enter
    double value;
    const char* refusedTip;  // the tip a refused key shows (the field's limits), or nullptr
};

class NumberFieldTyping : public ::testing::TestWithParam<TypingCase> {
protected:
    void SetUp() override { ResetProgramState(); }
};

}  // namespace

TEST_P(NumberFieldTyping, KeepsTheValueWithinItsLimits) {
    const TypingCase& c = GetParam();
    // The field reads keys alike in both languages: a French user's comma is a decimal point.
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        Settings.Language = QLatin1String(language);
        QToolTip::hideText();
        NumberField field;
        field.setDecimals(c.decimals);
        field.setRange(c.minimum, c.maximum);
        field.setValue(c.start);
        field.show();
        field.setFocus();
        field.selectAll();
        // A backspace first clears the selected text.
        for (const QChar ch : QString::fromUtf8(c.typed)) {
            if (ch == QLatin1Char('\b')) {
                QTest::keyClick(&field, Qt::Key_Backspace);
            } else {
                QTest::keyClicks(&field, QString(ch));
            }
        }
        EXPECT_EQ(field.text(), QString::fromUtf8(c.textWhileTyping));
        // A refused key shows the limits at once; a key taken shows nothing.
        if (c.refusedTip) {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.refusedTip));
        } else {
            EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
        }
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.textAfter));
        EXPECT_DOUBLE_EQ(field.value(), c.value);
    }
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldTyping,
    ::testing::Values(
        // The exchange rate: three decimals, 0 to 9000000000.
        TypingCase{"ThreeDecimals", 3, 0, 9e9, 1, "2.5", "2.5", "2.500", 2.5, nullptr},
        TypingCase{"FourthDecimalRefused", 3, 0, 9e9, 1, "1.2345", "1.234", "1.234", 1.234,
                   "0 - 9000000000"},
        TypingCase{"LettersRefused", 3, 0, 9e9, 1, "x7y", "7", "7.000", 7, "0 - 9000000000"},
        TypingCase{"MinusRefusedAtZeroMinimum", 3, 0, 9e9, 1, "-3", "3", "3.000", 3,
                   "0 - 9000000000"},
        TypingCase{"AboveMaximumRefused", 3, 0, 9e9, 1, "90000000001", "9000000000",
                   "9000000000.000", 9e9, "0 - 9000000000"},
        // Emptied, or left with a point alone, the field holds 0 and shows it.
        TypingCase{"EmptyIsZero", 3, 0, 9e9, 1.5, "\b", "", "0.000", 0, nullptr},
        TypingCase{"PointOnlyIsZero", 3, 0, 9e9, 1.5, ".", ".", "0.000", 0, nullptr},
        TypingCase{"LeadingPoint", 3, 0, 9e9, 1, ".25", ".25", "0.250", 0.25, nullptr},
        TypingCase{"NegativeAllowed", 1, -10, 10, 0, "-2.5", "-2.5", "-2.5", -2.5, nullptr},
        TypingCase{"BelowNegativeMinimumRefused", 1, -10, 10, 0, "-11", "-1", "-1.0", -1,
                   "-10 - 10"},
        // The stroke: two decimals, 0 to 10000. A comma is the decimal point, once.
        TypingCase{"CommaIsThePoint", 2, 0, 10000, 250, "5,5", "5.5", "5.50", 5.5, nullptr},
        TypingCase{"SecondCommaRefused", 2, 0, 10000, 250, "5,5,", "5.5", "5.50", 5.5, "0 - 10000"},
        TypingCase{"CommaAfterThePointRefused", 2, 0, 10000, 250, "5.5,", "5.5", "5.50", 5.5,
                   "0 - 10000"},
        TypingCase{"LeadingComma", 2, 0, 10000, 250, ",75", ".75", "0.75", 0.75, nullptr},
        TypingCase{"ExponentRefused", 2, 0, 10000, 250, "1e5", "15", "15.00", 15, "0 - 10000"},
        TypingCase{"FifthDigitAboveTheStrokeLimitRefused", 2, 0, 10000, 250, "10001", "1000",
                   "1000.00", 1000, "0 - 10000"},
        // The move dialog's velocity and time fields: three decimals.
        TypingCase{"AboveAMaximumWithDecimalsRefused", 3, 0, 36.5, 1, "36.6", "36.", "36.000", 36,
                   "0 - 36.5"},
        TypingCase{"TimeExponentRefused", 3, 0, 9000, 1, "1e30", "130", "130.000", 130, "0 - 9000"},
        // A maximum that is a single: 304.8 is held to 304.800, as the field shows it.
        TypingCase{"SingleMaximumTakesItsShownValue", 3, 0, static_cast<double>(304.8f), 1, "304.8",
                   "304.8", "304.800", 304.8, nullptr},
        TypingCase{"AboveTheShownMaximumRefused", 3, 0, static_cast<double>(304.8f), 1, "304.801",
                   "304.80", "304.800", 304.8, "0 - 304.8"},
        // The matching count: 1 to 5000.
        TypingCase{"WholeAtMaximum", 0, 1, 5000, 5, "5000", "5000", "5000", 5000, nullptr},
        TypingCase{"WholeAboveMaximumRefused", 0, 1, 5000, 5, "5001", "500", "500", 500,
                   "1 - 5000"},
        TypingCase{"WholeBelowMinimumGoesBack", 0, 1, 5000, 5, "0", "0", "5", 5, nullptr},
        TypingCase{"WholeNoDecimalPoint", 0, 1, 5000, 5, "1.5", "15", "15", 15, "1 - 5000"},
        TypingCase{"WholeNoDecimalComma", 0, 1, 5000, 5, "1,5", "15", "15", 15, "1 - 5000"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, NumberFieldSignalsEveryChangeAlsoFromCode) {
    NumberField field;
    field.setDecimals(3);
    field.setRange(0, 9e9);
    QSignalSpy spy(&field, &NumberField::valueChanged);
    field.setValue(1);
    field.setValue(1);  // no change, no signal
    field.setValue(2.0004);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(field.text(), QStringLiteral("2.000"));
    EXPECT_DOUBLE_EQ(field.value(), 2.0);  // the value is what the text shows
    field.setValue(-4);                    // brought to the minimum
    EXPECT_DOUBLE_EQ(field.value(), 0.0);
    EXPECT_EQ(spy.count(), 3);
    // Typing signals as the number grows.
    spy.clear();
    TypeAndEnter(field, QStringLiteral("12"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_DOUBLE_EQ(spy.at(0).at(0).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(spy.at(1).at(0).toDouble(), 12.0);
}

TEST_F(ControlsTest, APastedNumberReadsAsItShowsWhateverWhiteSpaceComesWithIt) {
    NumberField field;
    field.setDecimals(2);
    field.setRange(0, 10000);
    field.show();
    // From a web page or a PDF: a no-break space before it, a line break after it.
    for (const char16_t* pasted : {u"\u00a012.5", u"12.5\u2029", u" 12.5\t"}) {
        field.setValue(3);
        field.selectAll();
        field.insert(QString::fromUtf16(pasted));
        EXPECT_DOUBLE_EQ(field.value(), 12.5) << field.text().toStdString();
        EXPECT_EQ(field.text().trimmed(), QStringLiteral("12.5"));
    }
}

TEST_F(ControlsTest, WholeNumberFieldGivesWholeNumbers) {
    WholeNumberField copies;
    copies.setRange(1, 50);
    QSignalSpy spy(&copies, &WholeNumberField::valueChanged);
    copies.setValue(7);
    EXPECT_EQ(copies.value(), 7);
    EXPECT_EQ(copies.text(), QStringLiteral("7"));
    copies.setValue(99);
    EXPECT_EQ(copies.value(), 50);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 50);
    // Emptied, the field holds 0, and shows it when it loses the focus.
    copies.setFocus();
    copies.selectAll();
    QTest::keyClick(&copies, Qt::Key_Backspace);
    EXPECT_EQ(copies.text(), QString());
    EXPECT_EQ(copies.value(), 0);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 0);
    copies.clearFocus();
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&copies, &out);
    EXPECT_EQ(copies.text(), QStringLiteral("0"));
}

TEST_F(ControlsTest, AWholeNumberFieldGivesTheNearestWholeNumberForAStoredValueBeyondThem) {
    // A cycle rate of 3e9 or 3.4e38 read from a file is shown as it stands; the field's whole
    // number is then the largest there is (2^31 - 1), and -3e9 the smallest.
    WholeNumberField cycles;
    cycles.setRange(0, 7000);
    const std::pair<float, int> cases[] = {
        {3e9f, 2147483647}, {3.4e38f, 2147483647}, {-3e9f, -2147483647 - 1}, {6500, 6500}};
    for (const auto& [stored, whole] : cases) {
        cycles.showStoredValue(stored);
        EXPECT_EQ(cycles.value(), whole) << stored;
    }
}

TEST_F(ControlsTest, ATextFieldHandsOnTheWholeTextItShowsCutUntilTheUserChangesIt) {
    ApplicationTextField field;
    QStringList handedOn;
    QObject::connect(&field, &ApplicationTextField::applicationTextChanged,
                     [&handedOn](const QString& text) { handedOn << text; });
    // One more character than a line edit holds: it shows 32,767 and keeps the last "b".
    const QString whole = QString(32767, u'a') + u'b';
    field.setApplicationText(whole);
    EXPECT_EQ(field.text().size(), 32767);
    EXPECT_EQ(handedOn, QStringList{whole});
    EXPECT_EQ(field.applicationText(), whole);

    // A key the user presses changes the text shown, which is then the field's text; undone, or
    // typed again, the cut stands for the whole text once more.
    field.end(false);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(handedOn.last(), QString(32766, u'a'));
    EXPECT_EQ(field.applicationText(), QString(32766, u'a'));
    field.undo();
    EXPECT_EQ(handedOn.last(), whole);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(handedOn.last(), whole);
    EXPECT_EQ(field.applicationText(), whole);

    // A short text is the field's text from the start, cleaned as any other.
    field.setApplicationText(QStringLiteral("Acme \"Fluid\"\nPower"));
    EXPECT_EQ(handedOn.last(), QStringLiteral("Acme Fluid Power"));
    EXPECT_EQ(field.applicationText(), QStringLiteral("Acme Fluid Power"));
}

TEST_F(ControlsTest, UndoNeverLeavesANumberFieldOnATextItsLimitsRefuse) {
    const auto undo = [](QWidget& field) {
        QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    };
    const auto focused = [](NumberField& field, int decimals, double minimum, double maximum) {
        field.setDecimals(decimals);
        field.setRange(minimum, maximum);
        field.show();
        field.setFocus();
    };

    // A cycle rate of 8000 from a file, over the field's 7000: replaced by 9, then undone. The
    // file's 8000 comes back with its text, and a key that would make 80005 is refused.
    WholeNumberField cycles;
    cycles.setRange(0, 7000);
    cycles.show();
    cycles.setFocus();
    cycles.showStoredValue(8000);
    cycles.selectAll();
    QTest::keyClick(&cycles, Qt::Key_9);
    EXPECT_EQ(cycles.value(), 9);
    undo(cycles);
    EXPECT_EQ(cycles.text(), QStringLiteral("8000"));
    EXPECT_EQ(cycles.value(), 8000);
    cycles.end(false);
    QTest::keyClicks(&cycles, QStringLiteral("5x"));
    EXPECT_EQ(cycles.text(), QStringLiteral("8000"));
    EXPECT_EQ(cycles.value(), 8000);

    // A rate of 1.23456 from a file in a field of three decimals: deleting from its end is an
    // edit like any other, not an undo, and leaves 1.2345.
    NumberField rate;
    focused(rate, 3, 0.001, 9e9);
    rate.showStoredValue(1.23456f);
    ASSERT_EQ(rate.text(), QStringLiteral("1.23456"));
    rate.end(false);
    QTest::keyClick(&rate, Qt::Key_Backspace);
    EXPECT_EQ(rate.text(), QStringLiteral("1.2345"));
    EXPECT_DOUBLE_EQ(rate.value(), 1.2345);

    // 9 typed under limits of 0 to 10, then 7.50; the limits then shrink to 0 to 8, which leaves
    // the text as it is. Undoing back past the 9, which 0 to 8 refuses, never shows a number the
    // field does not hold, nor one above 8, and keys after it are held to the limits again.
    NumberField distance;
    focused(distance, 2, 0, 10);
    distance.selectAll();
    QTest::keyClick(&distance, Qt::Key_9);
    distance.selectAll();
    QTest::keyClicks(&distance, QStringLiteral("7.50"));
    distance.setRange(0, 8);
    ASSERT_EQ(distance.text(), QStringLiteral("7.50"));
    for (int i = 0; i < 8; ++i) {
        undo(distance);
        double shown = 0;
        if (ParseNumber(distance.text(), shown)) {
            EXPECT_DOUBLE_EQ(shown, distance.value()) << distance.text().toStdString();
        }
        EXPECT_LE(distance.value(), 8.0) << distance.text().toStdString();
    }
    distance.end(false);
    QTest::keyClicks(&distance, QStringLiteral("99"));
    EXPECT_LE(distance.value(), 8.0) << distance.text().toStdString();
}

TEST_F(ControlsTest, DateFieldShowsAFourDigitYearAndSignalsChanges) {
    DateField date;
    EXPECT_TRUE(ShortDateFormat().contains(QLatin1String("yyyy")));
    EXPECT_FALSE(ShortDateFormat().contains(QLatin1String("yyyyy")));
    QSignalSpy spy(&date, &QDateEdit::dateChanged);
    date.setDate(QDate(2031, 2, 3));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(date.text().contains(QLatin1String("2031")));
}

TEST_F(ControlsTest, DateFieldTakesTheWheelOnlyWithTheFocus) {
    QWidget window;
    auto* date = new DateField(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    date->setDate(QDate(2031, 5, 10));
    window.show();
    QApplication::setActiveWindow(&window);
    auto turn = [&] {
        const QPointF at(date->width() / 2.0, date->height() / 2.0);
        QWheelEvent wheel(at, date->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(date, &wheel);
    };
    other->setFocus();
    turn();
    EXPECT_EQ(date->date(), QDate(2031, 5, 10));
    date->setFocus();
    turn();
    EXPECT_NE(date->date(), QDate(2031, 5, 10));
}

TEST_F(ControlsTest, ReportCellsBreakAtBlanksAndCutOnlyAWordWiderThanTheLine) {
    QFont font;
    font.setPointSizeF(8);
    const QFontMetricsF metrics(font);
    const QChar lineBreak(QChar::LineSeparator);
    // A unit stays whole on a line of its own.
    EXPECT_EQ(BrokenAtBlanks(QStringLiteral("Fx       (lbf)"), metrics,
                             metrics.horizontalAdvance(QStringLiteral("(lbf)"))),
              QStringLiteral("Fx") + lineBreak + QStringLiteral("(lbf)"));
    // Room for "Counterbal": the long word goes on in pieces that fit, none of it left out, and
    // the next word follows on the last piece's line when it fits there.
    const qreal width = metrics.horizontalAdvance(QStringLiteral("Counterbal"));
    EXPECT_EQ(BrokenAtBlanks(QStringLiteral("Gripper"), metrics, width), QStringLiteral("Gripper"));
    const QStringList lines =
        BrokenAtBlanks(QStringLiteral("Counterbalanceweights 2"), metrics, width).split(lineBreak);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Counterbal"));
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    EXPECT_EQ(lines.join(QString()), QStringLiteral("Counterbalanceweights 2"));
    EXPECT_TRUE(lines.last().endsWith(QLatin1String(" 2")));
}

TEST_F(ControlsTest, AReportCellPrintsEveryLetterOfItsWordsWhateverTheirWidth) {
    // Words from one letter to wider than the column, a letter at a time, so that every width
    // about the column's comes: none is shortened with an ellipsis, on screen or on paper.
    QStringList words;
    const QString letters = QStringLiteral("pneumatiquesWMabcdefghijklorvxyz");
    for (int n = 1; n <= letters.size(); ++n) words << letters.left(n);
    std::vector<QStringList> rows;
    for (const QString& w : words) rows.push_back({w});
    // The loads report's column widths.
    for (const int width : {700, 900, 1000, 1200}) {
        SCOPED_TRACE(width);
        ReportGrid grid;
        const int widths[] = {width};
        grid.setTable(widths, {QStringLiteral("Description")}, rows);
        grid.setFixedSize(grid.sizeHint().width(), grid.allRowsHeight());
        grid.show();
        QTemporaryDir folder;
        const QString text =
            veldrin::testing::WindowImagePdfText(grid, folder.filePath("grid.pdf"));
        EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        QString printed = text;
        printed.remove(QLatin1Char(' '));
        for (const QString& w : words) EXPECT_TRUE(printed.contains(w)) << w.toStdString();
    }
}

TEST_F(ControlsTest, ALineBreakingLabelTakesTheLinesItsWidthNeedsInALayout) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new LineBreakingLabel(&window);
    layout->addWidget(label);
    layout->addStretch(1);
    // Five words, each alone on a line one and a half words wide.
    const QString word = QStringLiteral("wwwwwwww");
    label->setText(QStringList(5, word).join(QLatin1Char(' ')));
    const QFontMetricsF metrics(label->font());
    const int room = static_cast<int>(1.5 * metrics.horizontalAdvance(word));
    const QMargins margins = layout->contentsMargins();
    window.setFixedWidth(room + margins.left() + margins.right());
    // A text wider than the window does not widen it.
    EXPECT_LT(window.minimumSizeHint().width(), metrics.horizontalAdvance(label->text()));
    window.show();
    layout->activate();
    EXPECT_EQ(label->lines(label->width()), QStringList(5, word));
    EXPECT_GE(label->height(), 4 * metrics.lineSpacing() + metrics.height());

    QTemporaryDir folder;
    const QString printed =
        veldrin::testing::WindowImagePdfText(window, folder.filePath("label.pdf"));
    EXPECT_EQ(printed.count(word), 5) << printed.toStdString();
}

TEST_F(ControlsTest, YesNoFieldReadsOneOrZero) {
    YesNoField field(QStringLiteral("Display Failed Actuators"));
    QSignalSpy spy(&field, &YesNoField::valueChanged);
    EXPECT_EQ(field.value(), 0);
    field.setValue(5);
    EXPECT_EQ(field.value(), 1);
    QTest::keyClick(&field, Qt::Key_Space);
    EXPECT_EQ(field.value(), 0);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 0);
    EXPECT_EQ(field.text(), QStringLiteral("Display Failed Actuators"));
}

TEST_F(ControlsTest, FilterEntriesBecomeNameFilters) {
    EXPECT_EQ(AllDialogs::NameFilters(
                  QStringLiteral("All Files (*.*) |*.*| Sizing Files (*.qyb) |*.qyb")),
              (QStringList{"All Files (*)", "Sizing Files (*.qyb)"}));
    EXPECT_EQ(AllDialogs::NameFilters(QStringLiteral("PDF Files (*.pdf)|*.pdf")),
              (QStringList{"PDF Files (*.pdf)"}));
    EXPECT_EQ(AllDialogs::NameFilters(QStringLiteral("Pictures|*.bmp;*.jpg")),
              (QStringList{"Pictures (*.bmp *.jpg)"}));
    EXPECT_TRUE(AllDialogs::NameFilters(QString()).isEmpty());
}

TEST_F(ControlsTest, SaveWithASuffixAsksBeforeReplacingTheNameWithItsSuffix) {
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("quote.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    AllDialogs dialogs;
    dialogs.setFileName(folder.filePath(QStringLiteral("report")));
    dialogs.setFilter(QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    dialogs.setDefaultSuffix(QStringLiteral("pdf"));

    // Type "quote" and save; answer the replace question No; then cancel the dialog.
    bool ownDialog = false;
    QString question;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (question.isEmpty()) {
                ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                    ->setText(QStringLiteral("quote"));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                dialog->reject();
            }
        }
    });
    timer.start();
    EXPECT_FALSE(dialogs.showSave());
    // The desktop's own dialog would ask about "quote", which does not exist.
    EXPECT_TRUE(ownDialog);
    EXPECT_TRUE(question.contains(QLatin1String("quote.pdf"))) << question.toStdString();
}

TEST_F(ControlsTest, DialogsKeepTheFileNameAndReportACancel) {
    AllDialogs dialogs;
    DialogScript script;
    dialogs.setFileName(QStringLiteral("/tmp/old.qyb"));
    dialogs.setFilter(QStringLiteral("All Files (*.*) |*.*| Sizing Files (*.qyb) |*.qyb"));
    dialogs.setFilterIndex(2);

    // Without the cancel error a cancel gives false and keeps the name.
    script.Answer(DialogAnswer::Cancelled());
    EXPECT_FALSE(dialogs.showOpen());
    EXPECT_EQ(dialogs.fileName(), QStringLiteral("/tmp/old.qyb"));

    // With it, a cancel throws.
    dialogs.setCancelError(true);
    script.Answer(DialogAnswer::Cancelled());
    EXPECT_THROW(dialogs.showSave(), DialogCancelled);
    EXPECT_EQ(dialogs.fileName(), QStringLiteral("/tmp/old.qyb"));

    // An accepted dialog puts its path into the file name, which stays for later uses.
    script.Answer(DialogAnswer::Choose(QStringLiteral("/tmp/new.qyb")));
    EXPECT_TRUE(dialogs.showSave());
    EXPECT_EQ(dialogs.fileName(), QStringLiteral("/tmp/new.qyb"));

    // The printer dialog leaves the file name alone.
    dialogs.setFlags(AllDialogs::PrintSetupFlag);
    script.Answer(DialogAnswer::Choose(QString()));
    EXPECT_TRUE(dialogs.showPrinter());
    EXPECT_EQ(dialogs.fileName(), QStringLiteral("/tmp/new.qyb"));

    ASSERT_EQ(script.Asked.size(), 4u);
    EXPECT_EQ(script.Asked[0].Type, DialogRequest::Open);
    EXPECT_EQ(script.Asked[0].FilterIndex, 2);
    EXPECT_FALSE(script.Asked[0].CancelError);
    EXPECT_EQ(script.Asked[1].Type, DialogRequest::Save);
    EXPECT_TRUE(script.Asked[1].CancelError);
    EXPECT_EQ(script.Asked[2].FileName, QStringLiteral("/tmp/old.qyb"));
    EXPECT_EQ(script.Asked[3].Type, DialogRequest::Printer);
    EXPECT_EQ(script.Asked[3].Flags, 64);
    EXPECT_EQ(script.Unexpected, 0);

    // A dialog nobody answers is a cancel, and counts.
    EXPECT_THROW(dialogs.showOpen(), DialogCancelled);
    EXPECT_EQ(script.Unexpected, 1);
}

// The print-setup form only sets the printer up: its button must not promise a print.
TEST_F(ControlsTest, ThePrintSetupFormsButtonSaysOk) {
    AllDialogs dialogs;
    dialogs.setFlags(AllDialogs::PrintSetupFlag);
    QString shown;
    veldrin::testing::ModalWatch<QPrintDialog> watch([&](QPrintDialog& dialog) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        if (QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr) {
            shown = ok->text();
        }
        dialog.reject();
    });
    EXPECT_FALSE(dialogs.showPrinter());
    EXPECT_EQ(watch.Count, 1);
    EXPECT_EQ(shown, QStringLiteral("OK"));
}

// The setup form gives the report printer its printer, paper and orientation only: copies or
// pages chosen there would multiply or drop the sheets of every later print run unseen.
TEST_F(ControlsTest, ThePrintSetupFormTakesNoCopiesOrPages) {
    QPrinter set(QPrinter::HighResolution);
    set.setOutputFileName(QStringLiteral("/tmp/setup.pdf"));
    set.setPageSize(QPageSize(QPageSize::Letter));
    set.setPageOrientation(QPageLayout::Landscape);
    set.setCopyCount(3);
    set.setPrintRange(QPrinter::PageRange);
    set.setFromTo(1, 1);
    QPrinter report(QPrinter::HighResolution);
    TakePrinterSetup(set, report);
    EXPECT_EQ(report.outputFileName(), QStringLiteral("/tmp/setup.pdf"));
    EXPECT_EQ(report.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(report.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(report.copyCount(), 1);
    EXPECT_EQ(report.printRange(), QPrinter::AllPages);
    EXPECT_EQ(report.fromPage(), 0);

    // Through the form itself: three copies and the first page only, then OK.
    AllDialogs dialogs;
    dialogs.setFlags(AllDialogs::PrintSetupFlag);
    bool found = false;
    veldrin::testing::ModalWatch<QPrintDialog> watch([&](QPrintDialog& dialog) {
        auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
        auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
        found = copies && from && to && range;
        if (found) {
            copies->setValue(3);
            range->setChecked(true);
            from->setValue(1);
            to->setValue(1);
        }
        dialog.accept();
    });
    EXPECT_TRUE(dialogs.showPrinter());
    ASSERT_TRUE(found);
    EXPECT_EQ(ReportPrinter().copyCount(), 1);
    EXPECT_EQ(ReportPrinter().printRange(), QPrinter::AllPages);
}

TEST_F(ControlsTest, MessageBoxesCarryTheProgramTitle) {
    MessageScript script;
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("Need to select an actuator")), QMessageBox::Ok);
    script.Answer(QMessageBox::Yes);
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("Save?"), QMessageBox::Yes | QMessageBox::No),
              QMessageBox::Yes);
    // Unanswered: the box's No.
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("Again?"), QMessageBox::Yes | QMessageBox::No),
              QMessageBox::No);
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("Sure?"), QMessageBox::Ok | QMessageBox::Cancel,
                          QMessageBox::Question, QStringLiteral("Other")),
              QMessageBox::Cancel);
    ASSERT_EQ(script.Asked.size(), 4u);
    EXPECT_EQ(script.Asked[0].Title, ProgramTitle());
    EXPECT_EQ(script.Asked[0].Text, QStringLiteral("Need to select an actuator"));
    EXPECT_EQ(script.Asked[3].Title, QStringLiteral("Other"));
    EXPECT_EQ(script.Unexpected, 2);
}

TEST_F(ControlsTest, AMessageShowsItsTextAsItStands) {
    // Messages come from the language file as well: a picture named in one is not loaded, which
    // would make the text 100 pixels tall.
    QTemporaryDir dir;
    const QString marked = veldrin::testing::MarkedText(dir.filePath("big.png"));
    QString text;
    int height = 0;
    veldrin::testing::ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        text = label->text();
        height = label->sizeHint().height();
        box.button(QMessageBox::Ok)->click();
    });
    ShowMessage(nullptr, marked);
    EXPECT_EQ(watch.Count, 1);
    EXPECT_EQ(text, marked);
    EXPECT_GT(height, 0);
    EXPECT_LT(height, 50);
}

TEST_F(ControlsTest, AYesNoQuestionTakesNeitherEscapeNorCloseAsAnAnswer) {
    struct Case {
        const char* name;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton afterEscape;  // NoButton: the box is still open
    };
    const Case cases[] = {
        {"YesNo", QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton},
        {"YesNoCancel", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel},
        {"OkCancel", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool stillOpen = false;
        veldrin::testing::ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
            QTest::keyClick(&box, Qt::Key_Escape);
            box.close();
            stillOpen = box.isVisible();
            // Still asking: the user answers Yes.
            if (stillOpen) box.button(QMessageBox::Yes)->click();
        });
        const QMessageBox::StandardButton answer =
            ShowMessage(nullptr, QStringLiteral("Do you want to save?"), c.buttons);
        EXPECT_EQ(watch.Count, 1);
        EXPECT_EQ(stillOpen, c.afterEscape == QMessageBox::NoButton);
        EXPECT_EQ(answer, stillOpen ? QMessageBox::Yes : c.afterEscape);
    }
}

namespace {

/// Counts the pixels near a colour in a picture of a widget.
int PixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (std::abs(p.red() - colour.red()) < 30 &&
                std::abs(p.green() - colour.green()) < 30 &&
                std::abs(p.blue() - colour.blue()) < 30) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

TEST_F(ControlsTest, XYChartPlotsTheSecondAndThirdColumns) {
    XYChart chart;
    EXPECT_EQ(chart.chart()->animationOptions(), QChart::NoAnimation);
    chart.setChartTitle(QStringLiteral("Motion"));
    chart.setAxisTitles(QStringLiteral("Time (s)"), QStringLiteral("Velocity (in/s)"));
    chart.setRows({{"Dummy", {0, 0}}, {"Dummy", {0.5, 10}}, {"Dummy", {1.25, 0}}});
    EXPECT_EQ(chart.rowCount(), 3);
    EXPECT_EQ(chart.columnCount(), 2);
    EXPECT_EQ(chart.chartTitle(), QStringLiteral("Motion"));
    ASSERT_EQ(chart.chart()->series().size(), 1);
    auto* line = qobject_cast<QLineSeries*>(chart.chart()->series().constFirst());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 3);
    EXPECT_EQ(line->at(1), QPointF(0.5, 10));
    ASSERT_EQ(chart.chart()->axes(Qt::Horizontal).size(), 1);
    EXPECT_EQ(chart.chart()->axes(Qt::Horizontal).constFirst()->titleText(),
              QStringLiteral("Time (s)"));
    // Titles replaced later reach the axes already drawn.
    chart.setAxisTitles(QStringLiteral("Temps (s)"), QStringLiteral("Vitesse"));
    EXPECT_EQ(chart.chart()->axes(Qt::Vertical).constFirst()->titleText(),
              QStringLiteral("Vitesse"));
    // A single point still draws.
    chart.setRows({{"Dummy", {0, 0}}});
    EXPECT_EQ(qobject_cast<QLineSeries*>(chart.chart()->series().constFirst())->count(), 1);
}

TEST_F(ControlsTest, XYChartDrawsOneSeriesPerColumnPairAndReportsClicks) {
    XYChart chart;
    chart.resize(500, 300);
    chart.show();
    // Series 1: (0, 0) (1, 10) (2, 0); series 3: (2, 0) (4, 0); the last pair is empty.
    chart.setRows({{"dummy", {0, 0, 2, 0, EmptyCell, EmptyCell}},
                   {"", {1, 10, 4, 0, EmptyCell, EmptyCell}},
                   {"", {2, 0, EmptyCell, EmptyCell, EmptyCell, EmptyCell}}});
    ASSERT_EQ(chart.seriesCount(), 3);
    auto line = [&](int index) {
        return qobject_cast<QLineSeries*>(chart.chart()->series()[index]);
    };
    EXPECT_EQ(line(0)->count(), 3);
    EXPECT_EQ(line(1)->points(), (QList<QPointF>{{2, 0}, {4, 0}}));
    EXPECT_EQ(line(2)->count(), 0);

    // Colours stay with their series number when the data are replaced.
    chart.setSeriesColour(1, Qt::red);
    chart.setSeriesColour(3, QColor(0, 255, 0));
    chart.setRows(chart.rows());
    EXPECT_EQ(line(0)->pen().color(), QColor(Qt::red));
    EXPECT_EQ(line(1)->pen().color(), QColor(0, 255, 0));
    EXPECT_EQ(chart.seriesColour(3), QColor(0, 255, 0));
    chart.setSelectedSeries(3);
    EXPECT_GT(line(1)->pen().width(), line(0)->pen().width());

    QSignalSpy series(&chart, &XYChart::seriesSelected);
    QSignalSpy points(&chart, &XYChart::pointSelected);
    QSignalSpy released(&chart, &XYChart::mouseReleased);
    // On a line between points, on a point, and away from every line.
    QTest::mouseClick(chart.viewport(), Qt::LeftButton, {}, chart.pointPosition(3, 3, 0));
    QTest::mouseClick(chart.viewport(), Qt::LeftButton, {}, chart.pointPosition(1, 1, 10));
    QTest::mouseClick(chart.viewport(), Qt::LeftButton, {}, chart.pointPosition(1, 3, 8));
    QTest::mouseClick(chart.viewport(), Qt::RightButton, {}, chart.pointPosition(1, 0.5, 5));
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series[0][0].toInt(), 3);
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0][0].toInt(), 1);
    EXPECT_EQ(points[0][1].toInt(), 1);
    ASSERT_EQ(released.size(), 4);
    EXPECT_EQ(released[3][0].value<Qt::MouseButton>(), Qt::RightButton);
}

TEST_F(ControlsTest, XYChartSelectsNoSeriesInNewData) {
    XYChart chart;
    // Series 1: (0, 0) (1, 10); series 3: (1, 0) (2, 0).
    chart.setRows({{"dummy", {0, 0, 1, 0}}, {"", {1, 10, 2, 0}}});
    chart.setSelectedSeries(3);
    chart.setSeriesColour(3, Qt::blue);
    EXPECT_EQ(chart.selectedSeries(), 3);
    chart.setRows(chart.rows());
    EXPECT_EQ(chart.selectedSeries(), 0);
    auto width = [&](int index) {
        return qobject_cast<QLineSeries*>(chart.chart()->series()[index])->pen().width();
    };
    EXPECT_EQ(width(1), width(0));
    chart.setSelectedSeries(1);
    chart.setRowCount(1);
    EXPECT_EQ(chart.selectedSeries(), 0);
}

TEST_F(ControlsTest, XYChartDrawsNoOldAxesBeforeTheEventLoopRunsAgain) {
    // As when a page rebuilds its chart and then shows a message box, whose loop does not drop
    // what the chart deletes later.
    XYChart chart;
    chart.resize(400, 300);
    chart.show();
    QCoreApplication::processEvents();
    auto visibleItems = [&] {
        int count = 0;
        for (const QGraphicsItem* item : chart.scene()->items()) {
            if (item->isVisible()) ++count;
        }
        return count;
    };
    chart.setRows({{"dummy", {0, 0}}, {"", {1, 10}}});
    const int drawn = visibleItems();
    chart.setRows({{"dummy", {0, 0}}, {"", {2, 20}}});
    EXPECT_EQ(visibleItems(), drawn);
}

TEST_F(ControlsTest, RatingBarChartDrawsRedAndGreenAndDropsRows) {
    RatingBarChart chart;
    chart.resize(400, 300);
    chart.setRows({{"Fz", {2, 4}}, {"Fy", {3, 5}}});
    ASSERT_EQ(chart.chart()->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(chart.chart()->series().constFirst());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->count(), 2);
    ASSERT_EQ(chart.barLabels().size(), 2u);  // only the first column's values
    EXPECT_EQ(chart.barLabels()[1]->text(), QStringLiteral("3"));

    const QImage picture = chart.grab().toImage();
    EXPECT_GT(PixelsNear(picture, RatingBarChart::SeriesColour(0)), 100);
    EXPECT_GT(PixelsNear(picture, RatingBarChart::SeriesColour(1)), 100);

    chart.setRowCount(1);
    EXPECT_EQ(chart.rowCount(), 1);
    EXPECT_EQ(chart.rows()[0].Label, QStringLiteral("Fz"));
    bars = qobject_cast<QBarSeries*>(chart.chart()->series().constFirst());
    EXPECT_EQ(bars->barSets()[0]->count(), 1);
}

TEST_F(ControlsTest, RatingBarChartLabelsEveryBarOfTheFirstColumnZeroIncluded) {
    // As the rating sheet shows a simple load: no Mx and no Mz, only My.
    RatingBarChart chart;
    chart.resize(400, 300);
    chart.setRows({{"Mx", {0, 100}}, {"My", {12, 200}}, {"Mz", {0, 300}}});
    chart.show();
    QCoreApplication::processEvents();
    QStringList texts;
    for (const QGraphicsSimpleTextItem* label : chart.barLabels()) {
        EXPECT_TRUE(label->isVisible());
        texts << label->text();
    }
    EXPECT_EQ(texts, (QStringList{"0", "12", "0"}));
    // Each label stands over its category, left of the category's middle (the red bar), and
    // just above the bar's end: the 12 higher than the two zeros, which sit on the axis.
    auto* bars = qobject_cast<QBarSeries*>(chart.chart()->series().constFirst());
    const auto& labels = chart.barLabels();
    for (int i = 0; i < 3; ++i) {
        const QRectF box = labels[i]->sceneBoundingRect();
        const QPointF middle = chart.chart()->mapToPosition(QPointF(i, 0), bars);
        EXPECT_LT(box.center().x(), middle.x()) << i;
        // A category is one unit wide; the red bar fills the quarter left of its middle.
        const double unit = middle.x() - chart.chart()->mapToPosition(QPointF(i - 1, 0), bars).x();
        EXPECT_GT(box.center().x(), middle.x() - 0.25 * unit) << i;
    }
    EXPECT_LT(labels[1]->sceneBoundingRect().bottom(), labels[0]->sceneBoundingRect().bottom());
    const double axis = chart.chart()->mapToPosition(QPointF(0, 0), bars).y();
    EXPECT_LE(labels[0]->sceneBoundingRect().bottom(), axis);
    EXPECT_GT(labels[0]->sceneBoundingRect().bottom(), axis - 6);
    // Resizing the chart moves the labels with their bars.
    const QPointF before = labels[1]->pos();
    chart.resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_NE(labels[1]->pos(), before);
}

TEST_F(ControlsTest, CenterFormPlacesADialogOnItsScreen) {
    QDialog dialog;
    dialog.resize(300, 200);
    CenterForm(dialog);
    const QRect screen = dialog.screen()->geometry();
    const FormPlacement expected =
        CenterFormPlacement(PixelsToTwips(screen.width()), PixelsToTwips(screen.height()),
                            PixelsToTwips(dialog.frameGeometry().width()),
                            PixelsToTwips(dialog.frameGeometry().height()));
    EXPECT_EQ(dialog.pos().x(), screen.left() + TwipsToPixels(expected.Left));
    EXPECT_EQ(dialog.pos().y(), screen.top() + TwipsToPixels(expected.Top));
}

TEST_F(ControlsTest, APictureTooLargeToReadWholeShowsReadAtItsBoxsSize) {
    // Qt refuses a picture that takes more memory than its limit when read whole. With the limit
    // at 1 MB, a 1000 x 1000 picture (4 MB read whole) stands in for a print-size logo.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1);
    const auto restore = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });
    QTemporaryDir dir;
    QImage big(1000, 1000, QImage::Format_RGB32);
    big.fill(Qt::darkBlue);
    for (const char* format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        const QString path = dir.filePath(QStringLiteral("logo.") + QLatin1String(format));
        ASSERT_TRUE(big.save(path, format));
        QLabel box;
        EXPECT_TRUE(ShowPictureFile(box, path, QSize(260, 96)));
        // Square, so the box's height sets both sides.
        EXPECT_EQ(box.pixmap().size(), QSize(96, 96));
    }
}

TEST_F(ControlsTest, APictureFileThatIsAPipeShowsNoPicture) {
    // The quote report loads its logo as the page loads: a pipe would hold the page for ever.
    QTemporaryDir dir;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    const test::NamedPipe pipe(dir.filePath(QStringLiteral("logo.png")), png);
    ASSERT_TRUE(pipe.made());
    QLabel box;
    EXPECT_FALSE(ShowPictureFile(box, dir.filePath(QStringLiteral("logo.png")), QSize(260, 96)));
    EXPECT_TRUE(box.pixmap().isNull());
}
