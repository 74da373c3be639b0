#include "loads/AxisPicture.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace veldrin {
namespace {

const QColor XColour(0, 140, 0);
const QColor YColour(0, 70, 220);
const QColor ZColour(210, 0, 0);
const QColor Outline(60, 60, 60);

constexpr double Radians = std::numbers::pi / 180.0;

// ----- Painting in picture units, fitted to the widget -----

/// What a picture draws: filled outlines first, in order, then lines and arrows over them.
struct Polygon {
    QPolygonF Points;
    QColor Fill;
};

struct Stroke {
    QPointF From, To;
    QColor Colour;
    QString Label;
    bool Head = true;    // an arrow, labelled at its tip; otherwise a dashed distance line
    double Width = 1.6;  // pixels
};

struct Sketch {
    std::vector<Polygon> Polygons;
    std::vector<Stroke> Strokes;
    std::vector<QPointF> Dots;
    std::vector<std::pair<QPointF, QString>> Texts;  // free labels, centred on the point
};

/// Points are in picture units with y growing downwards; the sketch is scaled to fill the widget.
void Paint(QWidget& widget, const Sketch& sketch) {
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    auto include = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    };
    for (const Polygon& polygon : sketch.Polygons) {
        for (QPointF p : polygon.Points) include(p);
    }
    for (const Stroke& stroke : sketch.Strokes) {
        include(stroke.From);
        include(stroke.To);
    }
    for (QPointF p : sketch.Dots) include(p);
    for (const auto& text : sketch.Texts) include(text.first);
    const QRectF bounds(QPointF(left, top), QPointF(right, bottom));
    if (bounds.isEmpty()) return;

    const double margin = 20;  // room for the labels at the arrow tips
    const QRectF area = QRectF(widget.rect()).adjusted(margin, margin, -margin, -margin);
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    QTransform fit;
    fit.translate(area.center().x(), area.center().y());
    fit.scale(scale, scale);
    fit.translate(-bounds.center().x(), -bounds.center().y());

    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(widget.rect(), Qt::white);
    painter.setPen(QPen(Outline, 1));
    for (const Polygon& polygon : sketch.Polygons) {
        painter.setBrush(polygon.Fill);
        painter.drawPolygon(fit.map(polygon.Points));
    }

    QFont font = painter.font();
    font.setPointSizeF(8);
    font.setBold(true);
    painter.setFont(font);
    auto label = [&painter](QPointF at, const QString& text, const QColor& colour) {
        painter.setPen(colour);
        painter.drawText(QRectF(at.x() - 40, at.y() - 9, 80, 18), Qt::AlignCenter, text);
    };

    for (const Stroke& stroke : sketch.Strokes) {
        const QPointF from = fit.map(stroke.From);
        const QPointF to = fit.map(stroke.To);
        const QPointF along = to - from;
        const double length = std::hypot(along.x(), along.y());
        if (length < 1e-9) continue;
        const QPointF unit = along / length;
        painter.setPen(QPen(stroke.Colour, stroke.Width, stroke.Head ? Qt::SolidLine : Qt::DashLine,
                            Qt::RoundCap));
        painter.drawLine(from, to);
        if (stroke.Head) {
            const QPointF across(-unit.y(), unit.x());
            painter.setBrush(stroke.Colour);
            painter.setPen(QPen(stroke.Colour, 1));
            painter.drawPolygon(
                QPolygonF{to, to - unit * 8 + across * 3.5, to - unit * 8 - across * 3.5});
            label(to + unit * 11, stroke.Label, stroke.Colour);
        } else {
            // Beside the middle of the line, on its upper side.
            QPointF side(unit.y(), -unit.x());
            if (side.y() > 0 || (side.y() == 0 && side.x() > 0)) side = -side;
            label((from + to) / 2 + side * 10, stroke.Label, stroke.Colour);
        }
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    for (QPointF p : sketch.Dots) painter.drawEllipse(fit.map(p), 3.5, 3.5);
    for (const auto& [at, text] : sketch.Texts) label(fit.map(at), text, Qt::black);
}

// ----- The element editors' pictures: the actuator in three dimensions -----

struct Vec3 {
    double x = 0, y = 0, z = 0;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The world has x to the right, y up and z towards the viewer. Depth is drawn at half length,
// rising to the right, so the front, the top and the right-hand faces of a block are seen.
constexpr double DepthScale = 0.5;
constexpr double DepthAngle = 35 * Radians;
const Vec3 TowardsViewer{DepthScale * std::cos(DepthAngle), DepthScale* std::sin(DepthAngle), 1};

QPointF Project(Vec3 p) {
    return {p.x - DepthScale * std::cos(DepthAngle) * p.z,
            -(p.y - DepthScale * std::sin(DepthAngle) * p.z)};
}

/// The actuator's axes in the world: X along the stroke, Y across the carrier, Z out of the
/// carrier's outer face.
struct Axes {
    Vec3 X, Y, Z;
    Vec3 operator()(Vec3 a) const { return a.x * X + a.y * Y + a.z * Z; }
};

Axes AxesOf(Mounting mounting) {
    switch (mounting) {
        case Mounting::CarrierUp:
            return {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}};
        case Mounting::CarrierDown:
            return {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
        case Mounting::Side:
            return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        case Mounting::Vertical:
            break;
    }
    return {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
}

/// A block of the actuator between two corners, in actuator coordinates.
struct Block {
    Vec3 Low, High;
    QColor Colour;
};

// The tube with its end caps below the carrier; the carrier's outer face is at z = 0.
const std::array<Block, 4> ActuatorBlocks = {{
    {{-6.0, -1.2, -2.4}, {6.0, 1.2, -0.6}, QColor(205, 210, 215)},
    {{-6.6, -1.35, -2.55}, {-6.0, 1.35, -0.5}, QColor(150, 155, 165)},
    {{6.0, -1.35, -2.55}, {6.6, 1.35, -0.5}, QColor(150, 155, 165)},
    {{-1.8, -1.4, -0.6}, {1.8, 1.4, 0.0}, QColor(120, 155, 200)},
}};

/// The faces of the blocks that face the viewer, farthest first.
void AddBlocks(Sketch& sketch, const Axes& axes) {
    struct Face {
        QPolygonF Points;
        QColor Fill;
        double Depth;
    };
    std::vector<Face> faces;
    const Vec3 light{0.35, 0.85, 0.4};
    for (const Block& block : ActuatorBlocks) {
        const std::array<double, 3> low{block.Low.x, block.Low.y, block.Low.z};
        const std::array<double, 3> high{block.High.x, block.High.y, block.High.z};
        for (int axis = 0; axis < 3; ++axis) {
            for (int side = 0; side < 2; ++side) {
                Vec3 normal;
                (axis == 0 ? normal.x : axis == 1 ? normal.y : normal.z) = side ? 1 : -1;
                normal = axes(normal);
                if (Dot(normal, TowardsViewer) <= 1e-9) continue;
                const int u = (axis + 1) % 3;
                const int v = (axis + 2) % 3;
                Face face{{}, {}, 0};
                Vec3 centre;
                const std::array<std::pair<int, int>, 4> corners = {
                    {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
                for (const auto& [cu, cv] : corners) {
                    std::array<double, 3> c{};
                    c[axis] = side ? high[axis] : low[axis];
                    c[u] = cu ? high[u] : low[u];
                    c[v] = cv ? high[v] : low[v];
                    const Vec3 world = axes({c[0], c[1], c[2]});
                    face.Points << Project(world);
                    centre = centre + 0.25 * world;
                }
                face.Depth = Dot(centre, TowardsViewer);
                face.Fill = block.Colour.lighter(
                    80 + static_cast<int>(40 * std::max(0.0, Dot(normal, light))));
                faces.push_back(std::move(face));
            }
        }
    }
    std::sort(faces.begin(), faces.end(),
              [](const Face& a, const Face& b) { return a.Depth < b.Depth; });
    for (Face& face : faces) sketch.Polygons.push_back({std::move(face.Points), face.Fill});
}

/// The length along an actuator axis that is drawn `drawn` units long.
double AlongAxis(Vec3 axis, double drawn) {
    const QPointF p = Project(axis);
    return drawn / std::hypot(p.x(), p.y());
}

Sketch EditorSketch(Mounting mounting, const QStringList& arrowLabels) {
    Sketch sketch;
    const Axes axes = AxesOf(mounting);
    AddBlocks(sketch, axes);

    const auto at = [&axes](double x, double y, double z) { return Project(axes({x, y, z})); };
    const double axisX = AlongAxis(axes.X, 7.6);
    const double axisY = AlongAxis(axes.Y, 3.2);
    const double axisZ = AlongAxis(axes.Z, 3.2);
    sketch.Strokes.push_back({at(0, 0, 0), at(axisX, 0, 0), XColour, QStringLiteral("X")});
    sketch.Strokes.push_back({at(0, 0, 0), at(0, axisY, 0), YColour, QStringLiteral("Y")});
    sketch.Strokes.push_back({at(0, 0, 0), at(0, 0, axisZ), ZColour, QStringLiteral("Z")});

    // The point, reached by the three distances in turn; their drawn lengths are chosen so that
    // the point stands clear of the carrier in each view.
    const Vec3 drawn = mounting == Mounting::Side       ? Vec3{5.0, 3.0, 1.4}
                       : mounting == Mounting::Vertical ? Vec3{2.6, 1.6, 4.4}
                                                        : Vec3{3.2, 2.0, 2.8};
    const double px = AlongAxis(axes.X, drawn.x);
    const double py = AlongAxis(axes.Y, drawn.y);
    const double pz = AlongAxis(axes.Z, drawn.z);
    sketch.Strokes.push_back(
        {at(0, 0, 0), at(px, 0, 0), XColour, QStringLiteral("Dist X"), false, 1.2});
    sketch.Strokes.push_back(
        {at(px, 0, 0), at(px, py, 0), YColour, QStringLiteral("Dist Y"), false, 1.2});
    sketch.Strokes.push_back(
        {at(px, py, 0), at(px, py, pz), ZColour, QStringLiteral("Dist Z"), false, 1.2});
    const Vec3 point = axes({px, py, pz});
    sketch.Dots.push_back(Project(point));

    if (arrowLabels.size() == 3) {
        const std::array<Vec3, 3> directions = {axes.X, axes.Y, axes.Z};
        const std::array<QColor, 3> colours = {XColour, YColour, ZColour};
        for (int i = 0; i < 3; ++i) {
            const Vec3 tip = point + AlongAxis(directions[i], 2.2) * directions[i];
            sketch.Strokes.push_back(
                {Project(point), Project(tip), colours[i], arrowLabels[i], true, 2.4});
        }
    } else if (arrowLabels.size() == 1) {
        // The weight acts along the axis that points up in this mounting.
        const QColor colour = mounting == Mounting::Vertical ? XColour
                              : mounting == Mounting::Side   ? YColour
                                                             : ZColour;
        const Vec3 tip = point + Vec3{0, -2.6, 0};
        sketch.Strokes.push_back({Project(point), Project(tip), colour, arrowLabels[0], true, 2.4});
    }
    return sketch;
}

// ----- The angle pictures: flat drawings, y up in the drawing -----

QPointF Up(double x, double y) { return {x, -y}; }

Sketch AngleSketch(AnglePicture::Angle angle) {
    Sketch sketch;
    const bool incline = angle == AnglePicture::Angle::Incline;
    const double a = (incline ? 30 : 20) * Radians;
    const QPointF u(std::cos(a), std::sin(a));   // along the actuator (incline) or its base (tilt)
    const QPointF n(-std::sin(a), std::cos(a));  // at right angles, away from the ground
    const auto p = [&](double s, double t) {
        const QPointF q = s * u + t * n;
        return Up(q.x(), q.y());
    };
    const auto box = [&](double s0, double s1, double t0, double t1) {
        return QPolygonF{p(s0, t0), p(s1, t0), p(s1, t1), p(s0, t1)};
    };
    const QColor ground(170, 150, 120);

    if (incline) {
        sketch.Polygons.push_back(
            {QPolygonF{Up(0, 0), Up(9.5 * u.x(), 0), Up(9.5 * u.x(), 9.5 * u.y())}, ground});
        sketch.Polygons.push_back({box(0.8, 8.8, 0, 1.1), QColor(205, 210, 215)});
        sketch.Polygons.push_back({box(3.6, 5.6, 1.1, 1.6), QColor(120, 155, 200)});
        const QPointF origin = p(4.6, 1.6);
        sketch.Strokes.push_back({origin, p(7.8, 1.6), XColour, QStringLiteral("X")});
        sketch.Strokes.push_back({origin, p(4.6, 4.0), ZColour, QStringLiteral("Z")});
        // The weight stands along X from the centre of the carrier.
        sketch.Strokes.push_back(
            {p(4.6, 1.6), p(6.4, 1.6), XColour, QStringLiteral("Dist X"), false, 1.2});
        const QPointF weight = p(6.4, 2.6);
        sketch.Strokes.push_back({p(6.4, 1.6), weight, Outline, QString(), false, 1.0});
        sketch.Dots.push_back(weight);
        sketch.Strokes.push_back(
            {weight, weight + Up(0, -2.4), Qt::black, QStringLiteral("W"), true, 2.4});
    } else {
        sketch.Polygons.push_back(
            {QPolygonF{Up(-1, 0), Up(6, 0), Up(6, -0.4), Up(-1, -0.4)}, ground});
        sketch.Polygons.push_back({box(0, 3.2, 0, 2.2), QColor(205, 210, 215)});
        sketch.Polygons.push_back({box(0.5, 2.7, 2.2, 2.8), QColor(120, 155, 200)});
        const QPointF origin = p(1.6, 2.8);
        sketch.Strokes.push_back({origin, p(4.0, 2.8), YColour, QStringLiteral("Y")});
        sketch.Strokes.push_back({origin, p(1.6, 5.2), ZColour, QStringLiteral("Z")});
        const QPointF weight = p(1.6, 2.8) + Up(-0.2, 1.4);
        sketch.Dots.push_back(weight);
        sketch.Strokes.push_back(
            {weight, weight + Up(0, -2.4), Qt::black, QStringLiteral("W"), true, 2.4});
    }

    // The angle, between the ground and the actuator.
    const double radius = incline ? 2.6 : 2.0;
    QPolygonF arc;
    for (int i = 0; i <= 16; ++i) {
        const double t = a * i / 16;
        arc << Up(radius * std::cos(t), radius * std::sin(t));
    }
    for (int i = 0; i + 1 < arc.size(); ++i) {
        sketch.Strokes.push_back({arc[i], arc[i + 1], Outline, QString(), false, 1.0});
    }
    const double mid = a / 2;
    sketch.Texts.push_back({Up((radius + 0.7) * std::cos(mid), (radius + 0.7) * std::sin(mid)),
                            incline ? QStringLiteral("\u03b1") : QStringLiteral("\u03b2")});
    return sketch;
}

}  // namespace

AxisPicture::AxisPicture(Mounting mounting, QStringList arrowLabels, QWidget* parent)
    : QWidget(parent), m_mounting(mounting), m_arrowLabels(std::move(arrowLabels)) {
    setMinimumSize(sizeHint());
}

AxisPicture::~AxisPicture() = default;

QSize AxisPicture::sizeHint() const { return {300, 230}; }

void AxisPicture::paintEvent(QPaintEvent*) {
    Paint(*this, EditorSketch(m_mounting, m_arrowLabels));
}

AnglePicture::AnglePicture(Angle angle, QWidget* parent) : QWidget(parent), m_angle(angle) {
    setMinimumSize(sizeHint());
}

AnglePicture::~AnglePicture() = default;

QSize AnglePicture::sizeHint() const { return {200, 130}; }

void AnglePicture::paintEvent(QPaintEvent*) { Paint(*this, AngleSketch(m_angle)); }

}  // namespace veldrin
