#pragma once
// The texts of the motion and loads reports' tables, worked out without their windows: the
// column headers of the current unit system and one row of cell texts per table row, which the
// report grid shows as they are (controls/ReportGrid.h).
//
// Values are shown as the application holds them, in its own unit system; only the headers'
// unit suffixes follow the unit system: "English" takes the inch-pound ones, any other value the
// Metric ones.

#include <QStringList>
#include <vector>

#include "core/RezurStruct.h"

namespace veldrin {

/// The motion report's seven headers: each of the seven column titles followed directly by its
/// unit suffix ("Acceleration" + "        (in/s^2)", "Time" + "         (s)").
QStringList MotionReportHeaders(const QStringList& titles, const QString& unitSystem);

/// The motion report's rows, one per row 1 to RowCount of the motion table (as far as its lists
/// hold rows), each row's duration t and end velocity v after the previous row's velocity p:
/// the row number, the acceleration (v - p) / t ("0.00"; empty for a row of no duration), v
/// ("0.00"), t ("0.0#"), the distance moved 0.5 t (p + v) ("0.0#"), the absolute distance and
/// the absolute time at the row's end ("0.00"; both summed in single precision).
std::vector<QStringList> MotionReportRows(const CandidateCurve& curve);

/// The loads report's ten headers. `titles` are the titles of columns 0, 1, 2 and 9 ("Profile #",
/// "Segments", "Load", "Description"); the load's title takes its unit, columns 3 to 8 are the
/// force components and the centre of gravity with theirs ("Fx       (lbf)", "CA X     (in)").
QStringList LoadsReportHeaders(const QStringList& titles, const QString& unitSystem);

/// The loads report's rows: one per load or force element of each segment 0 to lastSegment, in
/// order, each with the segment's number counted from 1, the motion-table rows of the segment
/// ("1 2 3 ", row 0 never listed), the element's Load ("0.00"), Fx ("0.0"), Fy and Fz ("0.0#"),
/// CGX, CGY, CGZ ("0.0") and its description. Only segments and elements the lists hold are read.
std::vector<QStringList> LoadsReportRows(const std::vector<ProfileSegment>& segments,
                                         int lastSegment, const CandidateCurve& curve);

}  // namespace veldrin
