#pragma once
// Showing a picture file in a label, as a picture box loads one: the distributor's logo on the
// quote report and in the report setup dialog.
//
//   if (!ShowPictureFile(*DistLogo, Settings.LogoFile, QSize(260, 96))) DistLogo->clear();

#include <QSize>
#include <QString>

class QLabel;

namespace veldrin {

/// Reads the picture file `path` (turned upright by its orientation tag) and shows it in `box`,
/// scaled down to fit `room` when it is larger. False, with `box` unchanged, when the file is
/// missing or cannot be read as a picture.
bool ShowPictureFile(QLabel& box, const QString& path, QSize room);

}  // namespace veldrin
