#include "controls/PictureFile.h"

#include <QImage>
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
    QImage picture = reader.read();
    if (picture.isNull()) return false;
    if (picture.width() > room.width() || picture.height() > room.height()) {
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    box.setPixmap(QPixmap::fromImage(picture));
    return true;
}

}  // namespace veldrin
