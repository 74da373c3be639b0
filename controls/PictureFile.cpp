#include "controls/PictureFile.h"

#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "core/FileItems.h"

namespace veldrin {

bool ShowPictureFile(QLabel& box, const QString& path, QSize room) {
    // A named pipe would hold the page's load until something writes to it.
    if (!IsPlainFile(path)) return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A picture larger than its box is read at the box's size where its format can, so that a
    // large logo takes no more memory than the box, which Qt's limit on the memory one picture
    // may take would otherwise refuse. Past 67 million pixels (8,192 squared), more than a camera
    // gives, it is read whole and that limit refuses it, as it refuses picture bombs.
    const QSize full = reader.size();
    constexpr qint64 MostPixelsScaled = qint64{8192} * 8192;
    if (full.isValid() && (full.width() > room.width() || full.height() > room.height()) &&
        qint64{full.width()} * full.height() <= MostPixelsScaled &&
        reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(full.scaled(room, Qt::KeepAspectRatio));
    }
    QImage picture = reader.read();
    if (picture.isNull()) return false;
    if (picture.width() > room.width() || picture.height() > room.height()) {
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    box.setPixmap(QPixmap::fromImage(picture));
    return true;
}

}  // namespace veldrin
