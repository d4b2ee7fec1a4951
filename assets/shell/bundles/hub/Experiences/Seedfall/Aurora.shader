// Curtains of light on a band round the horizon, green at the hem and violet above.
@name Aurora
@blend add
@depth test

vec4 shade() {
    float bearing = atan(vLocal.x, vLocal.z);
    float hem = -22.0 + 8.0 * sin(bearing * 7.0 + uTime * 0.2) + 3.0 * sin(bearing * 19.0 - uTime * 0.3);
    float height = (vLocal.y - hem) / 45.0;
    float rays = 0.7 + 0.3 * sin(bearing * 140.0 + 4.0 * sin(bearing * 31.0 + uTime * 0.5));
    float above = 1.0 - clamp(height, 0.0, 1.0);
    float light = smoothstep(-0.1, 0.08, height) * above * above * rays;
    return vec4(mix(vec3(0.45, 0.2, 0.8), vec3(0.1, 0.75, 0.5), above * above) * light * 0.65 * vColor.a, 0.0);
}
