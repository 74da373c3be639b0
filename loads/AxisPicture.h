#pragma once
// The pictures of the loads windows, painted for this program.
//
// AxisPicture: an element editor's picture. The actuator in its mounting, the axes X (green),
// Y (blue) and Z (red) from the centre of the carrier's outer face, the point of application of
// a force or the centre of gravity of a load (a dot) reached by the distances Dist X, Dist Y and
// Dist Z, and at that point either the three force arrows along +X, +Y, +Z or the weight arrow
// pointing straight down. Every arrow points the positive way.
//
// AnglePicture: the two pictures of the "Other" mounting on the loads list: the actuator rising
// on a slope (incline) and the actuator seen end-on, tilted on the ground (tilt).

#include <QStringList>
#include <QWidget>

namespace veldrin {

/// How the actuator lies in an editor's picture.
enum class Mounting {
    CarrierUp,    // horizontal, carrier on top: Z up
    CarrierDown,  // horizontal, carrier underneath: Z down
    Side,         // horizontal, carrier on a side face: Y up, Z out of the face
    Vertical,     // upright: X up along the stroke, Z out of the carrier face
};

class AxisPicture final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AxisPicture)
public:
    /// Three labels: force arrows along +X, +Y and +Z. One label: a weight arrow pointing down.
    AxisPicture(Mounting mounting, QStringList arrowLabels, QWidget* parent = nullptr);
    ~AxisPicture() override;

    Mounting mounting() const { return m_mounting; }
    const QStringList& arrowLabels() const { return m_arrowLabels; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Mounting m_mounting;
    QStringList m_arrowLabels;
};

class AnglePicture final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AnglePicture)
public:
    enum class Angle {
        Incline,  // side view: X along the stroke, Z at right angles, weight W along X
        Tilt,     // end view: Y across the carrier face, Z at right angles, W straight down
    };

    explicit AnglePicture(Angle angle, QWidget* parent = nullptr);
    ~AnglePicture() override;

    Angle angle() const { return m_angle; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Angle m_angle;
};

}  // namespace veldrin
