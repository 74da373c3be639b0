#include "profile/AllTestPrf.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/CenterForm.h"
#include "controls/FrenchCaptions.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/TextIds.h"

namespace veldrin {
namespace {

/// Where the carrier travels on the picture of the body, in its pixels: from the inner face of
/// one end cap to the other.
constexpr int TravelStart = 44;
constexpr int TravelEnd = 596;

/// How often a run moves the carrier and the time, ms.
constexpr int StepInterval = 10;

/// The largest slider value a stroke gives (a stroke of 10000 in is 100000 tenths).
constexpr double LargestSliderValue = 1e9;

int SliderValue(double value) {
    return static_cast<int>(std::clamp(Round(value), 0.0, LargestSliderValue));
}

/// The slider's own style with a thumb the size of a carrier.
class CarrierThumbStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SliderLength) return 30;
        if (metric == PM_SliderThickness) return 26;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

/// A time on the label: two decimals and the unit.
template <class Number>
QString SecondsText(Number seconds) {
    return FormatNumber(seconds, QStringLiteral("0.00")) + QStringLiteral(" s");
}

}  // namespace

AllTestPrf::AllTestPrf(QWidget* parent, AnimationClock* clock)
    : QDialog(parent), m_clock(clock ? clock : &m_steadyClock) {
    setObjectName(QStringLiteral("AllTestPrf"));
    setWindowTitle(QStringLiteral("Test Profile"));
    // No close box: Done closes the dialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    RodlessFrame = new QGroupBox(QStringLiteral("Frame1"), this);
    RodlessFrame->setObjectName(QStringLiteral("RodlessFrame"));
    RodlessPicture = new QLabel(RodlessFrame);
    RodlessPicture->setObjectName(QStringLiteral("RodlessPicture"));
    RodlessPicture->setPixmap(QPixmap(QStringLiteral(":/profile/icons/RodlessBody.svg")));
    Rodless = new QSlider(Qt::Horizontal, RodlessFrame);
    Rodless->setObjectName(QStringLiteral("Rodless"));
    Rodless->setMinimum(0);
    // The carrier only follows the profile: the user cannot move it.
    Rodless->setFocusPolicy(Qt::NoFocus);
    Rodless->installEventFilter(this);
    // The thumb is drawn as large as a carrier on the tube.
    auto* carrierStyle = new CarrierThumbStyle;
    carrierStyle->setParent(Rodless);
    Rodless->setStyle(carrierStyle);
    TickMessage = new QLabel(QStringLiteral("One tick is one inch"), RodlessFrame);
    TickMessage->setObjectName(QStringLiteral("TickMessage"));
    TickMessage->setTextFormat(Qt::PlainText);

    Elapsedlbl = new QLabel(QStringLiteral("Elapsed Time"), this);
    Elapsedlbl->setObjectName(QStringLiteral("Elapsedlbl"));
    Label2 = new QLabel(QStringLiteral("0 s"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Room for a long profile's time, so the buttons stay where they are while it counts.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("00000.00 s")));
    Begin = new QPushButton(QStringLiteral("Begin"), this);
    Begin->setObjectName(QStringLiteral("Begin"));
    Stopit = new QPushButton(QStringLiteral("Stop"), this);
    Stopit->setObjectName(QStringLiteral("Stopit"));
    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    for (QPushButton* b : {Begin, Stopit, Done}) b->setAutoDefault(false);

    // The slider's ends line up with the ends of the travel on the picture: the thumb's centre
    // runs over the groove less half a thumb at each end.
    const int thumb = Rodless->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, Rodless);
    Rodless->setFixedWidth(TravelEnd - TravelStart + thumb);
    auto* track = new QHBoxLayout;
    track->setContentsMargins(0, 0, 0, 0);
    track->addSpacing(TravelStart - thumb / 2);
    track->addWidget(Rodless);
    track->addStretch(1);
    auto* view = new QVBoxLayout(RodlessFrame);
    view->setSpacing(0);
    view->addWidget(RodlessPicture);
    view->addLayout(track);
    view->addSpacing(6);
    view->addWidget(TickMessage);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Elapsedlbl);
    bottom->addWidget(Label2);
    bottom->addStretch(1);
    bottom->addWidget(Begin);
    bottom->addWidget(Stopit);
    bottom->addWidget(Done);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(RodlessFrame);
    layout->addLayout(bottom);

    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(StepInterval);
    connect(&m_timer, &QTimer::timeout, this, &AllTestPrf::AnimateStep);
    connect(Begin, &QPushButton::clicked, this, &AllTestPrf::Begin_Click);
    connect(Stopit, &QPushButton::clicked, this, &AllTestPrf::Stopit_Click);
    connect(Done, &QPushButton::clicked, this, &AllTestPrf::Done_Click);

    Form_Load();
}

AllTestPrf::~AllTestPrf() = default;

void AllTestPrf::Form_Load() {
    CenterForm(*this);
    const bool english = Settings.UnitSystem == QLatin1String("English");
    if (!english) TickMessage->setText(QStringLiteral("One Tick is 100 mm"));

    // English: tenths of an inch, a tick every inch; otherwise millimetres, a tick every 100 mm.
    m_sliderScale = english ? 10.0f : 1.0f;
    Rodless->setMaximum(SliderValue(AppData.Stroke * m_sliderScale));
    Rodless->setTickInterval(english ? 10 : 100);
    // The longest stroke the orientation page takes, 10,000 inches, gives 10,000 ticks. A longer
    // one from a file would give ticks closer than the slider's pixels, each drawn again at every
    // step of the run until a step takes seconds: such a scale shows none.
    constexpr int MostTicks = 10000;
    Rodless->setTickPosition(Rodless->maximum() / Rodless->tickInterval() > MostTicks
                                 ? QSlider::NoTicks
                                 : QSlider::TicksBelow);

    if (FrenchLanguage()) {
        FrenchTexts french;
        ApplyFrenchCaptions(*this, AllTestPrfTexts, french);
        TickMessage->setText(french.Text(AllTestPrfTickText) +
                             (english ? QStringLiteral(" 1 inch") : QStringLiteral(" 100 mm")));
    }
}

bool AllTestPrf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Rodless) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::KeyPress:
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AllTestPrf::Begin_Click() { AnimateRodless(); }

void AllTestPrf::Stopit_Click() { StopRequested = true; }

void AllTestPrf::Done_Click() {
    m_timer.stop();
    accept();
}

void AllTestPrf::reject() { Done_Click(); }

void AllTestPrf::AnimateRodless() {
    StopRequested = false;
    Rodless->update();
    // The table as it stands now; its row count is read once.
    m_table = CandidateCurves.empty() ? CandidateCurve{} : CandidateCurves.front();
    m_lastRow = m_table.RowCount;
    Begin->setEnabled(false);
    StartRow(1, m_clock->Seconds());
}

void AllTestPrf::StartRow(int row, double now) {
    for (; row <= m_lastRow; ++row) {
        const double duration = double{RowTime(row)} - double{RowTime(row - 1)};
        // A row of no duration (or a table whose time runs back) has nothing to show.
        if (duration > 0) {
            m_row = row;
            m_rowStart = now;
            m_rowDuration = duration;
            if (!m_timer.isActive()) m_timer.start();
            return;
        }
    }
    FinishRun(std::max(m_lastRow, 0));
}

void AllTestPrf::AnimateStep() {
    const double now = m_clock->Seconds();
    const double t = now - m_rowStart;
    const double from = RowPosition(m_row - 1);
    const double to = RowPosition(m_row);
    ShowPosition(from + (to - from) * t / m_rowDuration);
    Label2->setText(SecondsText(double{RowTime(m_row - 1)} + t));
    if (t <= m_rowDuration) return;

    // The row is over: the next one starts from its exact end, from now on the clock.
    if (StopRequested || m_row >= m_lastRow) {
        FinishRun(m_row);
    } else {
        StartRow(m_row + 1, now);
    }
}

void AllTestPrf::FinishRun(int lastRow) {
    m_timer.stop();
    ShowPosition(RowPosition(lastRow));
    Label2->setText(SecondsText(RowTime(lastRow)));
    Begin->setEnabled(true);
}

void AllTestPrf::ShowPosition(double position) {
    // A position off the scale (a profile beyond the stroke, the last moment of a row) is shown
    // at the nearer end. The position is scaled in single precision, as the stroke is for the
    // slider's maximum, so that a carrier at the full stroke of, say, 27.55 in (275.5 tenths, to
    // the even 276) stands at the end of the track and not one step short of it.
    const float scaled = static_cast<float>(position) * m_sliderScale;
    Rodless->setValue(std::min(SliderValue(scaled), Rodless->maximum()));
}

float AllTestPrf::RowTime(int row) const {
    // A table never built has no rows at all: its start is time 0.
    const auto i = static_cast<std::size_t>(row);
    return row >= 0 && i < m_table.Time.size() ? m_table.Time[i] : 0.0f;
}

float AllTestPrf::RowPosition(int row) const {
    const auto i = static_cast<std::size_t>(row);
    return row >= 0 && i < m_table.Position.size() ? m_table.Position[i] : 0.0f;
}

}  // namespace veldrin
