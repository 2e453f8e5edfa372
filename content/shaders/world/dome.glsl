// Where a direction lies on the baked sky and water of a place; see DomeView in tools/art/scenery/view.h.
vec2 domeUv(float sineOfBearing, float slope) {
    return vec2(0.5 + 0.5 * sineOfBearing, 0.35 / (slope + 0.35));
}
