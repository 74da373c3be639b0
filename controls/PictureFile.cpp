#include "controls/PictureFile.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace veldrin {

bool ShowPictureFile(QLabel& box, const QString& path, QSize room) {
    if (path.isEmpty()) return false;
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
