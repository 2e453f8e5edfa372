// Moves a plant's vertex with the wind or the current. The generators put the reach of the movement in aUv.x.
vec3 swayed(vec3 world, float pace) {
    float phase = _Time * pace + world.x * 1.3 + world.z * 0.9 - world.y * 1.4;
    return world + vec3(sin(phase) + 0.35 * sin(phase * 2.3), 0.0, 0.4 * cos(phase * 0.8)) * aUv.x;
}
