#pragma once
// What the orientation page's and the profile page's Next refuse, read from the application and
// its profile rather than from the pages' controls, so that the main window's Size Application,
// which sizes from any page, refuses the same with the same message. Each gives the message to
// show, or an empty text when the application may go on.

#include <QString>

namespace veldrin {

/// The refusals of the orientation page's Next.
inline const QString NoSeriesOrCarrierText =
    QStringLiteral("At least one actuator series needs to be selected and one carrier type");
inline const QString NoOrientationOrStrokeText =
    QStringLiteral("An orientation needs to be selected and stroke must be greater than 0");

/// The orientation page's Next: no series, or no carrier that a chosen series offers; then a
/// stroke of exactly 0 or no orientation.
QString OrientationRefusal();

/// The profile page's Next: no segment (message 37), a profile whose last build found an error
/// (`buildFoundErrors`: a velocity, stroke or invalid-move error, message 38), then cycles per
/// hour of 0 or less (message 65).
QString ProfileRefusal(bool buildFoundErrors);

/// Size Application: the refusal of the orientation page, else that of the profile page for the
/// profile built from the segments as the profile page builds it.
QString SizingRefusal();

}  // namespace veldrin
