// The floor as a scan shows it: faint lines with bright crosses, lit by a wave that spreads from the user's feet.
@name FloorGrid
@blend alpha
@depth test
@cull none
@color _Color 0 0.64 0.88 1
@color _Crest 0.75 0.93 1 1
@float _Cell 0.25  // metres
@float _Reach 3.6

vec4 shade() {
    vec2 place = vWorld.xz / _Cell;
    vec2 offset = abs(fract(place + 0.5) - 0.5);
    vec2 pixel = fwidth(place);
    vec2 line = clamp((0.012 - offset) / pixel + 0.5, 0.0, 1.0);
    float onLine = max(line.x, line.y);
    float onCross = onLine * step(max(offset.x, offset.y), 0.11);

    float away = distance(vWorld.xz, uEye.xz) / _Reach;
    float wave = fract(away - uTime * 0.4);
    wave = pow(wave, 6.0) * (1.0 - smoothstep(0.97, 1.0, wave));

    vec4 light = premultiplied(_Color) * (0.1 + 0.2 * wave + onLine * (0.35 + 0.35 * wave));
    light = mix(light, premultiplied(_Crest), onCross * (0.7 + 0.3 * wave));
    return light * vColor * (1.0 - smoothstep(0.45, 1.0, away));
}
