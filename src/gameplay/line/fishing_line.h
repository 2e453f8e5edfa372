// The fishing line: a chain of points that fall, swing and are pulled back to a fixed spacing. Whoever holds it pins
// its ends and sets its length; it moves and is drawn after the updates. It allocates nothing while it runs.
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>

namespace tidelark {

class LineRenderer;

class FishingLine : public Component {
public:
    /// The difference between the two is the point's velocity per frame.
    struct LineSegment {
        Vector3 posNow{0};
        Vector3 posOld{0};
    };

    static constexpr int LINE_SEGMENT_BUFFER_SIZE = 250;
    static constexpr float DEFAULT_SEG_LENGTH = 0.1f;

    float lineLength = 1;

    /// Without a start there is no line.
    void SetLineStartPoint(std::optional<Vector3> point) { _lineStartPoint = point; }
    /// Without an end it hangs free.
    void SetLineEndPoint(std::optional<Vector3> point) { _lineEndPoint = point; }

    Vector3 GetEndLinePosition() const;
    /// From the end back up the line; not normalised.
    Vector3 GetEndLineDirection() const;

    void Simulate();
    /// One step, after which the line is at rest.
    void ResetMovement();

    void onStart() override;
    void onLateUpdate() override;

private:
    DESCRIBED;
    static constexpr int constraintPasses = 50;

    void RefreshLine(int target);
    void ApplyConstraints();
    void draw();

    Handle<LineRenderer> _lineRenderer;
    float _gravity = 0.6f;
    /// How quickly a swing dies away, per second.
    float _drag = 0;

    std::array<LineSegment, LINE_SEGMENT_BUFFER_SIZE> _lineSegments;
    std::array<Vector3, LINE_SEGMENT_BUFFER_SIZE> _linePositions;
    std::optional<Vector3> _lineStartPoint, _lineEndPoint;
    int _numPoints = 0;
};

} // namespace tidelark
