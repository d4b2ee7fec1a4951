// The ball of light round a warning lamp. It is at its full strength when the tint's alpha is 0.4.
@name Trainer/Flare
@blend add
@depth off
@color _TintColor 1 0.4 0 0.4

vec4 shade() {
    float facing = max(dot(normalize(vNormal), normalize(uEye - vWorld)), 1e-4);
    vec3 light = _TintColor.rgb * 1.5 * pow(facing, 4.0) + vec3(1.0, 0.85, 0.55) * 1.4 * pow(facing, 26.0);
    return vec4(light * _TintColor.a * 2.5, 0.0);
}
