// Dust that has been raked into rings round a bed. Light spreads along the furrows as the alpha of the tint rises.
@name Furrows
@cull none
@vector _Bed 0 0 0 0

vec4 shade() {
    vec2 place = vWorld.xz - _Bed.xz;
    float radius = length(place);
    float rings = radius * 1.3 + 0.25 * sin(place.x * 0.5) * sin(place.y * 0.4);
    float sharp = clamp(1.0 - 2.5 * fwidth(rings), 0.0, 1.0);
    float ridge = abs(fract(rings) - 0.5) * 2.0;
    vec3 color = vec3(0.06, 0.075, 0.16) * (1.0 + (ridge - 0.5) * 0.6 * sharp) + lampLight(vec3(0.0, 1.0, 0.0)) * 0.1;

    float reach = vColor.a * 100.0;
    float alive = 1.0 - smoothstep(reach * 0.5, reach, radius);
    float furrow = mix(0.12, smoothstep(0.8, 1.0, 1.0 - ridge), sharp);
    float pulse = 0.65 + 0.35 * sin(radius * 0.9 - uTime * 1.6);
    color += vec3(0.12, 0.8, 0.55) * alive * (0.04 + furrow * pulse * 0.75 * smoothstep(-9.0, -1.0, place.y));

    float range = distance(vWorld, uEye);
    return vec4(mix(vec3(0.035, 0.15, 0.28), color, 1.0 / (1.0 + range * range * 0.00025)), 1.0);
}
