#pragma once
// An application that asks the whole catalogue: every series and every carrier variant, English
// units, a 24 in stroke, and a profile of moves out and back with dwells between them, each
// segment with its loads. The sizing run's tests and the sizing benchmark size it.

#include <vector>

#include "core/Common.h"
#include "core/State.h"
#include "tests/core/ProfileBuilders.h"

namespace veldrin::fixture {

/// `segments` segments, moves and dwells in turn, with `loads` loads each.
inline void UseWholeCatalogueApplication(int segments, int loads) {
    Settings.UnitSystem = QStringLiteral("English");
    SetUnitLabels();
    NewApplication();
    AppData.SeriesSelected = {1, 1, 1, 1};
    AppData.CarrierSelected = {1, 1, 1, 1, 1};
    AppData.Orientation = 1;
    AppData.Stroke = 24;
    AppData.CyclesPerHour = 300;

    std::vector<ProfileSegment> profile;
    for (int s = 0; s < segments; ++s) {
        std::vector<LoadElement> elements;
        for (int l = 0; l < loads; ++l) {
            elements.push_back(Load(1.0f + l, 0.5f * l, 1.0f, 1.5f + l));
        }
        const float distance = s % 4 == 0 ? 12.0f : -12.0f;
        profile.push_back(With(s % 2 == 0 ? MoveByTime(distance, 0.8f, 80) : Dwell(0.5f, 80),
                               std::move(elements)));
    }
    Segments = std::move(profile);
    LastSegment = segments - 1;
}

}  // namespace veldrin::fixture
