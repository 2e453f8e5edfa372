/*
 * Moves the line by Verlet integration: a point's speed is the gap between its current and
 * previous positions, not a stored value. In the late update, Simulate fits the number of points
 * to the length, lets them drift and fall, then restores their spacing; draw hands the positions
 * to the renderer. Point 0 is the rod's end and point _numPoints - 1 the far end. Entries beyond
 * that are not part of the line.
 */
#include "gameplay/line/fishing_line.h"

#include "engine/describe/describe.h"
#include "engine/math/rotation.h"
#include "engine/render/line_renderer.h"
#include "engine/runtime/frame_time.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tidelark {

DESCRIBE(FishingLine, Component) {
    FIELDS(_lineRenderer, _gravity, _drag, lineLength);
}

void FishingLine::onStart() {
    if (!_lineRenderer) _lineRenderer = getComponent<LineRenderer>();
    _lineRenderer->positions.reserve(LINE_SEGMENT_BUFFER_SIZE);
}

void FishingLine::onLateUpdate() {
    Simulate();
    if (_lineStartPoint && _numPoints > 0) draw();
}

Vector3 FishingLine::GetEndLinePosition() const {
    return _numPoints > 0 ? _lineSegments[_numPoints - 1].posNow : Vector3(0);
}

Vector3 FishingLine::GetEndLineDirection() const {
    return _numPoints < 2 ? -worldUp : _lineSegments[_numPoints - 2].posNow - GetEndLinePosition();
}

void FishingLine::Simulate() {
    if (!_lineStartPoint) return;
    // A length of 2.55 gives floor(25.5) + 1 = 26 points. A negative length gives none, and the
    // upper clamp stops at 249, within the buffer.
    const int wanted = clampTo(floorToInt(lineLength / DEFAULT_SEG_LENGTH), -1, LINE_SEGMENT_BUFFER_SIZE - 2) + 1;
    if (wanted != _numPoints) RefreshLine(wanted);
    if (_numPoints == 0) return;

    const Vector3 fall(0, -_gravity * Time::deltaTime(), 0);
    // Exponential, so that the loss over a second does not depend on the frame rate; zero drag
    // keeps all the speed.
    const float keptSpeed = std::exp(-_drag * Time::deltaTime());
    for (LineSegment& point : std::span(_lineSegments).first(_numPoints)) {
        const Vector3 velocity = point.posNow - point.posOld;
        point.posOld = point.posNow;
        point.posNow += velocity * keptSpeed + fall;
    }
    for (int pass = 0; pass < constraintPasses; ++pass) ApplyConstraints();
}

void FishingLine::ResetMovement() {
    Simulate();
    for (LineSegment& point : std::span(_lineSegments).first(_numPoints)) point.posOld = point.posNow;
}

void FishingLine::RefreshLine(int target) {
    // Line is wound in at the rod, so the far end keeps its shape.
    if (target < _numPoints) std::copy_n(_lineSegments.begin() + _numPoints - target, target, _lineSegments.begin());

    // Must be read before _numPoints changes, since an unpinned end is looked up by the old count.
    const Vector3 end = _lineEndPoint.value_or(GetEndLinePosition());
    for (int index = _numPoints; index < target; ++index) {
        const Vector3 position = lerp(*_lineStartPoint, end, float(index) / float(target));
        _lineSegments[index] = {position, position};
    }
    _numPoints = target;
}

void FishingLine::ApplyConstraints() {
    LineSegment* const points = _lineSegments.data();
    points[0].posNow = *_lineStartPoint;
    if (_lineEndPoint) points[_numPoints - 1].posNow = *_lineEndPoint;

    for (int index = 0; index + 1 < _numPoints; ++index) {
        Vector3& nearer = points[index].posNow;
        Vector3& farther = points[index + 1].posNow;
        const Vector3 gap = nearer - farther;
        const float distance = std::sqrt(glm::dot(gap, gap));
        // Points that coincide have no direction to part in, and the division below would fail.
        if (distance <= 1e-5f) continue;

        // Points 0.15 apart give a factor of 1/3, so a correction of 0.05, which inner neighbours
        // share equally. Point 0 is pinned, so its neighbour takes it all.
        const Vector3 correction = gap * (1 - DEFAULT_SEG_LENGTH / distance);
        if (index == 0) {
            farther += correction;
        } else {
            nearer -= correction * 0.5f;
            farther += correction * 0.5f;
        }
    }
}

void FishingLine::draw() {
    std::ranges::transform(std::span(_lineSegments).first(_numPoints), _linePositions.begin(), &LineSegment::posNow);
    // The last pass has pulled a stretched line a little off its pin.
    if (_lineEndPoint) _linePositions[_numPoints - 1] = *_lineEndPoint;
    _lineRenderer->setPositions(std::span(_linePositions).first(_numPoints));
}

} // namespace tidelark
