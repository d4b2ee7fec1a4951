// Night water that mirrors the horizon, the moon and, by the red of the tint, the beacon.
@name Sea
@cull none
@vector _Beacon 0 6 0 0
@vector _Moon 0 0.1 1 0  // the direction to it

vec2 swell(vec2 place, vec2 along, float pace) { return along * cos(dot(place, along) + uTime * pace) / dot(along, along); }

float glint(vec3 mirrored, vec3 toLight, float tightness) {
    vec3 off = (mirrored - toLight) * vec3(1.0, 0.22, 1.0);
    float near = 1.0 / (1.0 + dot(off, off) * tightness);
    return near * near;
}

vec4 shade() {
    vec3 toHere = vWorld - uEye;
    float range = length(toHere);
    vec2 place = vWorld.xz + 0.6 * sin(vWorld.zx * vec2(0.53, 0.71));
    vec2 slope = 0.5 * swell(place, vec2(0.3, 0.9), 0.9) + swell(place, vec2(-1.1, 2.3), 1.4) +
                 2.0 * swell(place, vec2(2.1, 4.7), 2.1) + 2.5 * swell(place, vec2(-3.7, 8.3), 2.9);
    slope *= 0.05 / (1.0 + range * range * 0.0004);
    vec3 mirrored = reflect(toHere / range, normalize(vec3(slope.x, 1.0, slope.y)));

    float haze = 1.0 / (1.0 + 5.0 * abs(mirrored.y));
    vec3 color = mix(vec3(0.008, 0.03, 0.075), vec3(0.03, 0.16, 0.29), haze * sqrt(haze));
    color += vec3(0.35, 0.55, 0.8) * 0.7 * glint(mirrored, normalize(_Moon.xyz), 900.0);
    vec3 toBeacon = _Beacon.xyz - vWorld;
    color += vec3(1.0, 0.6, 0.18) * vColor.r *
             (0.8 * glint(mirrored, normalize(toBeacon), 60.0) +
              max(slope.y, 0.0) * 160.0 / (40.0 + dot(toBeacon, toBeacon)));
    return vec4(color, 1.0);
}
