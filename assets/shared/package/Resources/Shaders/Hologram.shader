// A figure of light: bright at its outline, with fine lines that drift upwards.
@name Hologram
// The first pass only writes depth, so that the figure's inside does not show through.
@blend add
vec4 shade() { return vec4(0.0); }

@pass
@blend alpha
@depth test
@color _Color 0 0.64 0.88 1
@float _Fill 0.25   // the brightness of faces seen head-on
@float _Lines 40    // to the metre

vec4 shade() {
    vec3 normal = normalize(vNormal);
    float grazing = 1.0 - abs(dot(normal, normalize(uEye - vWorld)));
    float phase = vWorld.y * _Lines - uTime * 1.5;
    float stripe = (abs(fract(phase) - 0.5) - 0.25) * clamp(1.0 - 2.0 * fwidth(phase), 0.0, 1.0);
    float form = 0.75 + 0.5 * dot(normal, uToKey);
    float light = (_Fill * form + 1.2 * grazing * grazing) * (1.0 + 1.4 * stripe) + vUv1.x;
    vec3 color = _Color.rgb * light + max(light - 0.6, 0.0) * 0.6;
    return vec4(color * mix(vec3(vColor.a), vColor.rgb, 0.4), 0.45 * vColor.a) * _Color.a;
}
