// The camera's picture under a line of light, which leaves a fading lattice behind it.
@name Hub/Scan
@blend alpha
@depth test
@cull none
@float _Position 0 // The line's height, from 0 to 1.
@color _Light 0 0.64 0.88 1

vec4 shade() {
    float behind = _Position - vUv.y;
    float wake = behind > 0.0 ? max(1.0 - behind / 0.3, 0.0) : 0.0;
    float line = exp(-abs(behind) * 260.0);
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 cell = abs(fract(vUv * size / size.x * 24.0) - 0.5);
    float dots = 1.0 - smoothstep(0.04, 0.08, length(cell));
    vec3 picture = mainTexture(vUv).rgb * vec3(0.72, 0.8, 0.9);
    return vec4(picture + _Light.rgb * (wake * wake * (0.3 + dots * 1.5) + line) + line * 0.5, 1.0) * vColor;
}
