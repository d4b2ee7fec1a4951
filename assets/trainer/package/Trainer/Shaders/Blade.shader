// The blade, drawn on a quad: a long leaf of glass with a bright edge, up which chevrons of light run.
@name Trainer/Blade
@blend alpha
@depth test
@cull none
@color _TintColor 0 1 0 1  // a side's tint, seen in the hue that SideHue.shader gives it

const float Length = 2.3;

vec4 shade() {
    vec3 hue = _TintColor.r * vec3(0.92, 0.36, 1.0) + _TintColor.g * vec3(0.2, 0.93, 0.84);
    float along = clamp(vLocal.y / Length, 0.0, 1.0);
    float across = abs(vLocal.x);
    float halfWidth = min(0.03 + 0.2 * along * (1.3 - along), 0.42 * (1.0 - along));
    float outside = max(across - halfWidth, max(-vLocal.y, vLocal.y - Length));

    float inside = 1.0 - smoothstep(-0.004, 0.004, outside);
    float edge = exp(-abs(outside) * 130.0);
    float spine = exp(-across * 170.0) * inside;
    float chevron = pow(fract((vLocal.y + across * 2.2) * 3.5 - uTime * 2.5), 3.0) * inside;
    float haze = exp(-max(outside, 0.0) * 14.0) * smoothstep(0.45, 0.25, across) * smoothstep(-0.1, 0.05, vLocal.y);

    vec3 light = hue * (0.4 * haze + 0.5 * chevron + 0.6 * edge) + vec3(0.45 * edge + 0.35 * spine);
    return vec4(light, 0.45 * inside) * _TintColor.a;
}
